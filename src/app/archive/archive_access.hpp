// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The archive as the main window reaches it: the "Archive" window (made on first use, for the archive
// [ARCHIVE] Url of velmor.ini names, else the default file), "Add to Archive" for the opened data, and the
// reading that "Read All Data" adds unless [ARCHIVE] AddReadings=0.

#include "app/archive/archive_window.hpp"
#include "app/base/program_directory.hpp"

#include <QObject>

namespace velmor {

class ArchiveAccess : public QObject {
    Q_OBJECT

public:
    ArchiveAccess(ProgramFiles files, QWidget* parent);

    void showWindow();
    // The working copy of the opened data, listed under the name the user opened.
    void addOpenedData(const std::filesystem::path& workingFile, const QString& shownName);
    void addReading(const std::filesystem::path& workingFile);
    ArchiveWindow& window();

Q_SIGNALS:
    void openRequested(const QString& file);

private:
    void addWorkingCopy(const std::filesystem::path& workingFile, const QString& storedName);

    ProgramFiles files_;
    QWidget* parent_;
    ArchiveWindow* window_ = nullptr;
};

} // namespace velmor
