// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/display_config.hpp"

#include "base/numbers.hpp"
#include "files/profile_file.hpp"

namespace velmor {

namespace {
// Joins the stem and the number, e.g. ("courbe4", 2) gives "courbe42".
std::string indexed(const char* stem, int number) {
    return stem + formatInt(number);
}
} // namespace

bool hasDisplayConfig(const SettingsFile& settings) {
    const ProfileFile profile = ProfileFile::load(settings.path());
    // A single key that profile.value finds is enough to count as a display configuration.
    for (const char* key : {"window1", "window2", "window3", "window4", "courbe1", "courbe2", "courbe3", "courbe41",
                            "courbe42", "courbe43", "color1", "color2", "color3", "color41", "color42", "color43",
                            "lissage1", "lissage2", "lissage3", "cumul", "gsmfilter"})
        if (profile.value(kDisplaySection, key))
            return true;
    return false;
}

// Colours, smoothing, cumulation and peak filter keep DisplayConfig's member defaults.
DisplayConfig firstStartDisplayConfig() {
    DisplayConfig config;
    config.windows = {true, true, true, true};
    config.curves = {0, 1, 2};
    config.stripCurves = {0, 1, 2};
    return config;
}

DisplayConfig readDisplayConfig(const SettingsFile& settings) {
    // Without any display key the first-start choices apply. Otherwise the file is loaded again
    // for the reads below.
    if (!hasDisplayConfig(settings))
        return firstStartDisplayConfig();
    const ProfileFile profile = ProfileFile::load(settings.path());
    DisplayConfig config;
    // A missing key or a text that is not a whole number gives no value, so the value_or defaults
    // below apply.
    auto integer = [&](const std::string& key) { return tryParseInt(profile.value(kDisplaySection, key, "")); };
    auto text = [&](const std::string& key, std::string& target) {
        if (auto value = profile.value(kDisplaySection, key))
            target = *value;
    };
    // A colour that is missing, not a number or outside 0 to 0xFFFFFF leaves the member default.
    auto colour = [&](const std::string& key, std::uint32_t& target) {
        if (auto value = integer(key); value && *value >= 0 && *value <= 0xFFFFFF)
            target = static_cast<std::uint32_t>(*value);
    };
    for (int n = 1; n <= 3; ++n) {
        // When the section exists, a missing list key gives position 0, not the first-start 0, 1,
        // 2.
        config.curves[n - 1] = integer(indexed("courbe", n)).value_or(0);
        config.stripCurves[n - 1] = integer(indexed("courbe4", n)).value_or(0);
    }
    for (int n = 1; n <= 4; ++n)
        config.windows[n - 1] = integer(indexed("window", n)).value_or(0) != 0;
    for (int n = 1; n <= 3; ++n) {
        colour(indexed("color", n), config.colours[n - 1]);
        colour(indexed("color4", n), config.stripColours[n - 1]);
        // Smoothing and cumulation are copied as text, with no clamping here.
        text(indexed("lissage", n), config.smoothing[n - 1]);
    }
    text("cumul", config.cumulation);
    // A missing or unreadable "gsmfilter" leaves the peak filter on.
    config.peakFilter = integer("gsmfilter").value_or(1) != 0;
    return config;
}

void writeDisplayConfig(const SettingsFile& settings, const DisplayConfig& config) {
    // Starts from the file's current contents, so setValue only replaces the "DISPLAY" keys
    // written here.
    ProfileFile profile = ProfileFile::load(settings.path());
    auto set = [&](const std::string& key, const std::string& value) {
        profile.setValue(kDisplaySection, key, value);
    };
    for (int n = 1; n <= 4; ++n)
        set(indexed("window", n), config.windows[n - 1] ? "1" : "0");
    for (int n = 1; n <= 3; ++n)
        set(indexed("courbe", n), formatInt(config.curves[n - 1]));
    for (int n = 1; n <= 3; ++n)
        set(indexed("courbe4", n), formatInt(config.stripCurves[n - 1]));
    // Colours are written as decimal integers, e.g. 4227327.
    for (int n = 1; n <= 3; ++n)
        set(indexed("color", n), formatInt(config.colours[n - 1]));
    for (int n = 1; n <= 3; ++n)
        set(indexed("color4", n), formatInt(config.stripColours[n - 1]));
    for (int n = 1; n <= 3; ++n)
        set(indexed("lissage", n), config.smoothing[n - 1]);
    set("cumul", config.cumulation);
    set("gsmfilter", config.peakFilter ? "1" : "0");
    // The file is saved once, after every key is set.
    profile.save(settings.path());
}

} // namespace velmor
