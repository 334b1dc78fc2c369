// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Parameter sets: the working header (blocks 0 to 15) as 16 sections of 32 keys, "Master" and "Sensor1" to
// "Sensor15", key k holding field k - 1. The settings file keeps the last set in the same layout.

#include "data/header_values.hpp"

#include <filesystem>

namespace velmor {

class ProfileFile;

// Writes the 512 keys, keeping every other section and key of the file; replaces the file atomically.
void saveParameterFile(const std::filesystem::path& file, const HeaderValues& header);
// Reads the 512 keys into elements 0 to 511; a missing key or file reads "0". For the settings file, whose
// other sections are not the parameters'.
void loadParameterFile(const std::filesystem::path& file, HeaderValues& header);

// A parameter file the user chose, read strictly: FileError when it cannot be read, FileContentError naming
// the line for a repeated section or a line that is neither a section, a key nor a comment, and for a file
// without the sensor count in its [Master] section. A UTF-8 byte-order mark at the start is taken as saying
// the file is UTF-8. Keys the file lacks read "0", as in loadParameterFile.
HeaderValues readParameterFile(const std::filesystem::path& file);

void writeParameters(ProfileFile& profile, const HeaderValues& header);
void readParameters(const ProfileFile& profile, HeaderValues& header);

} // namespace velmor
