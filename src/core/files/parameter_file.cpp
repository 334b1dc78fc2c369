#include "files/parameter_file.hpp"

#include "files/profile_file.hpp"

#include <string>

namespace velmor {

namespace {
std::string sectionOf(int block) {
    return block == 0 ? "Master" : "Sensor" + std::to_string(block);
}

template <typename Visit> void forEachKey(Visit&& visit) {
    for (int block = 0; block < kHeaderBlocks; ++block) {
        const std::string section = sectionOf(block);
        for (int f = 0; f < kFieldsPerBlock; ++f)
            visit(section, std::to_string(f + 1), block, f);
    }
}
} // namespace

void writeParameters(ProfileFile& profile, const HeaderValues& header) {
    forEachKey([&](const std::string& section, const std::string& key, int block, int f) {
        profile.setValue(section, key, header.field(block, f));
    });
}

void readParameters(const ProfileFile& profile, HeaderValues& header) {
    forEachKey([&](const std::string& section, const std::string& key, int block, int f) {
        header.field(block, f) = profile.value(section, key, "0");
    });
}

void saveParameterFile(const std::filesystem::path& file, const HeaderValues& header) {
    ProfileFile profile = ProfileFile::load(file);
    writeParameters(profile, header);
    profile.save(file);
}

void loadParameterFile(const std::filesystem::path& file, HeaderValues& header) {
    readParameters(ProfileFile::load(file), header);
}

} // namespace velmor
