// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/recent_folders.hpp"

#include "app/base/paths.hpp"
#include "files/profile_file.hpp"

#include <QDir>
#include <QFileInfo>

namespace velmor {

namespace {
constexpr const char* kSection = "DIRECTORY";

// An unknown kind gives an empty key.
const char* keyOf(FileKind kind) {
    switch (kind) {
    case FileKind::Measurements:
        return "Measurements";
    case FileKind::Exports:
        return "Exports";
    case FileKind::Pictures:
        return "Pictures";
    }
    return "";
}
} // namespace

QString RecentFolders::folder(FileKind kind) const {
    // The settings file is read afresh on every call, so a folder just remembered is seen at once.
    const auto kept = ProfileFile::load(settings_).value(kSection, keyOf(kind));
    if (!kept)
        return {};
    const QString folder = toQString(std::filesystem::path(*kept));
    return QDir(folder).exists() ? folder : QString();
}

void RecentFolders::remember(FileKind kind, const QString& file) const {
    const QString folder = QFileInfo(file).absolutePath();
    // folder() is empty when the kept folder is gone, so a vanished folder is written again, while
    // the same folder that still exists saves a write.
    if (folder == this->folder(kind))
        return;
    // The whole profile is loaded, changed in one key and saved back, keeping its other sections.
    ProfileFile profile = ProfileFile::load(settings_);
    profile.setValue(kSection, keyOf(kind), toPath(folder).string());
    profile.save(settings_);
}

} // namespace velmor
