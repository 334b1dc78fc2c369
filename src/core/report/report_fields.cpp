// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_fields.hpp"

#include "files/profile_file.hpp"

#include <array>
#include <charconv>
#include <cstdio>

namespace velmor {

namespace {

// The one settings-file section that all five fields are stored under, for both loading and
// saving.
constexpr std::string_view kSection = "Report";

// Pairs a key of the settings file with the ReportFields member it holds. Loading and saving walk
// the same table, so the two always agree on the names.
struct FieldKey {
    std::string_view key;
    std::string ReportFields::*member;
};
const std::array<FieldKey, 5> kKeys = {{{"Site", &ReportFields::site},
                                        {"Address", &ReportFields::address},
                                        {"Customer", &ReportFields::customer},
                                        {"Operator", &ReportFields::operatorName},
                                        {"Remarks", &ReportFields::remarks}}};

} // namespace

// replace_extension swaps only the last extension, or appends when there is none: "site.a.mra"
// gives "site.a.report.ini", and "demo" gives "demo.report.ini".
std::filesystem::path reportFieldsFile(const std::filesystem::path& measurementFile) {
    std::filesystem::path file = measurementFile;
    file.replace_extension(".report.ini");
    return file;
}

std::string escapeFieldText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A blank at either end is escaped so that the settings file cannot trim it; a lone blank
        // counts as both ends, so " " becomes "\x20".
        const bool edge = i == 0 || i + 1 == text.size();
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x21 && c < 0x7f && c != '"') {
            out += static_cast<char>(c);
        } else if (c == ' ' && !edge) {
            out += ' ';
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

std::string unescapeFieldText(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash that ends the text is kept as a literal character.
        if (text[i] != '\\' || i + 1 >= text.size()) {
            out += text[i];
        } else if (text[i + 1] == '\\') {
            out += '\\';
            ++i;
        } else if (text[i + 1] == 'x' && i + 3 < text.size()) {
            unsigned value = 0;
            const auto [end, error] = std::from_chars(text.data() + i + 2, text.data() + i + 4, value, 16);
            if (error == std::errc() && end == text.data() + i + 4) {
                out += static_cast<char>(value);
                i += 3;
            } else {
                out += text[i];
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

ReportFields loadReportFields(const std::filesystem::path& file) {
    const ProfileFile profile = ProfileFile::load(file);
    ReportFields fields;
    for (const FieldKey& key : kKeys)
        fields.*key.member = unescapeFieldText(profile.value(kSection, key.key, ""));
    return fields;
}

void saveReportFields(const std::filesystem::path& file, const ReportFields& fields) {
    // Starts from what the file already holds and sets only the five keys, rather than writing a
    // fresh profile.
    ProfileFile profile = ProfileFile::load(file);
    for (const FieldKey& key : kKeys)
        profile.setValue(kSection, key.key, escapeFieldText(fields.*key.member));
    profile.save(file);
}

} // namespace velmor
