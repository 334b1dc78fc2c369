/*
 * Finds the program directory from a system-wide setting, passes it through
 * resolveProgramDirectory and makes the result absolute against the current directory.
 */
#include "app/shell/program_directory.hpp"

#include "files/settings.hpp"

#include <QFile>
#include <QSettings>

namespace velmor {

std::filesystem::path locateProgramDirectory() {
    const QSettings system(QSettings::SystemScope, QStringLiteral("Trevon"), QStringLiteral("Velmor"));
    const QString configured = system.value(QStringLiteral("Settings/Path")).toString();
    return std::filesystem::absolute(resolveProgramDirectory(QFile::encodeName(configured).toStdString()));
}

} // namespace velmor
