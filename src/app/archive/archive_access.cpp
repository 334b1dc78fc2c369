#include "app/archive/archive_access.hpp"

#include "app/base/paths.hpp"
#include "archive/archive_location.hpp"
#include "files/settings.hpp"

#include <QDateTime>

namespace velmor {

ArchiveAccess::ArchiveAccess(ProgramFiles files, QWidget* parent)
    : QObject(parent), files_(std::move(files)), parent_(parent) {}

ArchiveWindow& ArchiveAccess::window() {
    if (!window_) {
        window_ = new ArchiveWindow(archive::chooseArchiveUrl(std::nullopt, files_.settings()), files_.directory,
                                    parent_);
        connect(window_, &ArchiveWindow::openRequested, this, &ArchiveAccess::openRequested);
    }
    return *window_;
}

void ArchiveAccess::showWindow() {
    window().showArchive();
}

void ArchiveAccess::addOpenedData(const std::filesystem::path& workingFile, const QString& shownName) {
    window().showArchive();
    window().addFiles({toQString(workingFile)}, shownName);
}

void ArchiveAccess::addReading(const std::filesystem::path& workingFile) {
    if (SettingsFile(files_.settings()).readInt(archive::kArchiveSection, "AddReadings", 1) == 0)
        return;
    window().addFiles({toQString(workingFile)},
                      QStringLiteral("reading ") + QDateTime::currentDateTime().toString(Qt::ISODate) +
                          QStringLiteral(".mra"));
}

} // namespace velmor
