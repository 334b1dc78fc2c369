// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/archive/archive_access.hpp"

#include "app/base/paths.hpp"
#include "archive/archive_location.hpp"
#include "files/settings.hpp"

#include <QDateTime>
#include <QMessageBox>

namespace velmor {

// parent_ is kept as the parent of the window and of the message boxes.
ArchiveAccess::ArchiveAccess(ProgramFiles files, QWidget* parent)
    : QObject(parent), files_(std::move(files)), parent_(parent) {}

ArchiveWindow& ArchiveAccess::window() {
    // The window is made on the first call, for the archive URL chosen from the settings file with
    // no override. Its parent is parent_, so Qt deletes it with the parent. Its openRequested is
    // forwarded as this object's signal.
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

void ArchiveAccess::addWorkingCopy(const std::filesystem::path& workingFile, const QString& storedName) {
    // The window runs one import at a time, and addFiles would refuse a second one, so the user is
    // told to retry instead.
    if (window().importRunning()) {
        QMessageBox::information(parent_, window().windowTitle(),
                                 tr("The archive is busy with an import. Add these data later with "
                                    "File > Add to Archive."));
        return;
    }
    // The import reads a copy of its own: opening another file meanwhile replaces the working file.
    const std::filesystem::path copy = files_.directory / "archive_import.mra";
    try {
        // The fixed copy name is reused. Overwriting it is possible only because the busy check
        // above returned, so no import is reading the previous copy.
        std::filesystem::copy_file(workingFile, copy, std::filesystem::copy_options::overwrite_existing);
    } catch (const std::filesystem::filesystem_error& error) {
        // A failed copy is reported, and nothing is queued for import.
        QMessageBox::warning(parent_, window().windowTitle(), QString::fromLocal8Bit(error.what()));
        return;
    }
    window().addFiles({toQString(copy)}, storedName);
}

void ArchiveAccess::addOpenedData(const std::filesystem::path& workingFile, const QString& shownName) {
    // The window is shown first, so the import's progress bar and summary are visible.
    window().showArchive();
    addWorkingCopy(workingFile, shownName);
}

void ArchiveAccess::addReading(const std::filesystem::path& workingFile) {
    // The setting is read on every reading, with default 1. Readings are archived unless the key
    // is explicitly 0.
    if (SettingsFile(files_.settings()).readInt(archive::kArchiveSection, "AddReadings", 1) == 0)
        return;
    // The stored name is "reading ", then the local date and time in ISO 8601 form, then ".mra".
    addWorkingCopy(workingFile, QStringLiteral("reading ") + QDateTime::currentDateTime().toString(Qt::ISODate) +
                                    QStringLiteral(".mra"));
}

} // namespace velmor
