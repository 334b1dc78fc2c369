// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/base/program_directory.hpp"

#include "app/base/paths.hpp"
#include "files/settings.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace velmor {

namespace fs = std::filesystem;

// The error_code overload makes is_directory answer false for a missing or unreadable path instead
// of throwing, so an empty or stale setting falls through to the user folder. From the build tree,
// `configured` goes to resolveProgramDirectory whether or not it names a directory.
fs::path chooseProgramDirectory(const fs::path& configured, ProgramRun run, const fs::path& userFolder) {
    std::error_code error;
    if (run == ProgramRun::FromBuildTree || fs::is_directory(configured, error))
        return fs::absolute(resolveProgramDirectory(configured));
    // Nothing is reported when the folder cannot be made: the first file written there names the problem.
    fs::create_directories(userFolder, error);
    return fs::absolute(userFolder);
}

namespace {

ProgramRun currentRun() {
    // Both paths are made canonical so that a symbolic link or ".." in either still matches. A
    // build folder that no longer exists gives an empty name, and the copy then counts as
    // installed.
    const QString program = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    const QString built = QFileInfo(QStringLiteral(VELMOR_BUILD_PROGRAM_DIR)).canonicalFilePath();
    return !built.isEmpty() && program == built ? ProgramRun::FromBuildTree : ProgramRun::Installed;
}

fs::path userDataFolder() {
    return toPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)) / "velmor";
}

} // namespace

fs::path locateProgramDirectory() {
    const QSettings system(QSettings::SystemScope, QStringLiteral("Trevon"), QStringLiteral("Velmor"));
    const QString configured = system.value(QStringLiteral("Settings/Path")).toString();
    return chooseProgramDirectory(toPath(configured), currentRun(), userDataFolder());
}

fs::path programDataFolder() {
    return toPath(QDir::cleanPath(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELMOR_DATA_FROM_PROGRAM))));
}

fs::path findDataFile(const fs::path& programDirectory, const std::string& name) {
    std::error_code error;
    const fs::path own = programDirectory / name;
    // When existence cannot be checked, the error_code makes the program's own data folder the
    // answer.
    return fs::exists(own, error) ? own : programDataFolder() / name;
}

} // namespace velmor
