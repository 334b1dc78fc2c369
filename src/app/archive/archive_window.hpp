// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Archive" window: the probes kept, the campaigns of the one chosen (start, end, records, mean radon)
// and its conflicts, with a filter. A campaign, or a period of one probe, opens as a file opens; files are
// added off the window's thread, with progress and a Cancel that stops after the file being imported
// (each file is one transaction, so the archive never holds half of one).

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;

namespace velmor {

namespace archive {
class Archive;
}

class ArchiveWindow : public QDialog {
    Q_OBJECT

public:
    // `url` names the archive; what is opened is built in `workingFolder` (the program directory).
    ArchiveWindow(std::string url, std::filesystem::path workingFolder, QWidget* parent = nullptr);
    ~ArchiveWindow() override;

    // Shows the window with the archive's present content.
    void showArchive();
    // Imports the files off the window's thread; false when an import already runs. `storedName` names a
    // single file in the archive (the working copy of an opened file or of a reading).
    bool addFiles(const QStringList& files, const QString& storedName = {});
    bool importRunning() const;
    const QString& lastSummary() const { return summary_; }

Q_SIGNALS:
    // A measurement file built from the archive, to be opened as any file is.
    void openRequested(const QString& file);
    void importFinished();

private:
    void refresh();
    void showProbe();
    void openCampaign();
    void openRange();
    void chooseFiles();
    void open(std::int64_t from, std::int64_t to);
    bool connectArchive();
    void importDone(const QString& summary);

    std::string url_;
    std::filesystem::path workingFolder_;
    std::unique_ptr<archive::Archive> archive_;
    QLineEdit* filter_;
    QTableWidget* probes_;
    QTableWidget* campaigns_;
    QTableWidget* conflicts_;
    QDateTimeEdit* from_;
    QDateTimeEdit* to_;
    QPushButton* openCampaign_;
    QPushButton* openRange_;
    QPushButton* add_;
    QPushButton* cancel_;
    QProgressBar* progress_;
    QLabel* status_;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    QString summary_;
};

} // namespace velmor
