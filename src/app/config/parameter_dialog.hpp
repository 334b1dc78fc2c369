// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe parameters dialog: two tabs listing the pages of the master and of sensor 1, a panel showing one
// page at a time, the buttons of the mode the opening command chose, a progress bar and a status line. The
// dialog never talks to the probe: the probe workflows connect to its signals and report through
// setStatusText and setProgress.

#include "app/config/parameter_file_chooser.hpp"
#include "app/config/parameter_page.hpp"
#include "app/base/error_handler.hpp"
#include "data/header_values.hpp"

#include <QDialog>
#include <array>
#include <filesystem>
#include <vector>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace velmor {

class MasterGeneralPage;
class MasterMeasurementsPage;

enum class ParameterDialogMode { Initialization, Configuration, Consultation };

class ParameterDialog : public QDialog {
    Q_OBJECT
public:
    // `header` is the header the pages show and edit; `settingsFile` (velmor.ini) keeps it whenever the
    // dialog closes. `ui` shows the messages of the general error handler.
    ParameterDialog(HeaderValues& header, UserInterface& ui, std::filesystem::path settingsFile,
                    QWidget* parent = nullptr);

    // The buttons, caption and editing of that mode; consultation shows values without editing.
    void setMode(ParameterDialogMode mode);
    ParameterDialogMode mode() const { return mode_; }
    // Administrator fields and configuration bit groups writable.
    void setAdministratorMode(bool unlocked);

    // showValues of the page shown, again: after a workflow changed the header.
    void showHeader();
    // storeValues of the page shown, storing its fields into the header; the page stays shown. False when a
    // field is not a number: the error has been shown and the header is as it was.
    bool storeShownPage();
    // Takes the page shown out of the panel (storing its fields) and clears the lists' selection. False, and
    // the page still shown, when a field is not a number.
    bool storeAndClearPanel();

    void setStatusText(const QString& text);
    void setProgress(int percent);
    // While a probe workflow runs on its worker thread, it owns the header: the pages, the buttons and
    // closing the dialog wait; the status line and the bar go on showing its progress.
    void setWorkflowRunning(bool running);
    bool workflowRunning() const { return workflowRunning_; }

    HeaderValues& header() { return header_; }
    // The firmware, records and operating hours the general page shows.
    void setProbeFigures(const ProbeFigures& figures);
    // The last parameter set kept in the settings file (a missing key reads "0"); the pages show it next.
    void loadSavedParameters();
    void setFileChooser(ParameterFileChooser& chooser) { chooser_ = &chooser; }

    // Navigation: tab 0 the master's pages, tab 1 the sensor's, row in the tab's list.
    void choosePage(int tab, int row);
    ParameterPage* page(int tab, int row) const;
    // The measurement page, whose period and threshold fields the initialisation checks before storing them.
    MasterMeasurementsPage& measurementsPage() const { return *measurementsPage_; }
    ParameterPage* shownPage() const;
    QString statusText() const;
    int progress() const;
    QPushButton* button(const QString& caption) const;

Q_SIGNALS:
    void initializeRequested();
    void readProbeRequested();
    void writeProbeRequested();

public:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QListWidget* makeList(int tab, const QStringList& items);
    void showPage(ParameterPage* page);
    void selectShownPage();
    void loadFile();
    void saveFile();
    QString fileDirectory() const;

    HeaderValues& header_;
    ErrorHandler errors_;
    std::filesystem::path settingsFile_;
    PlatformParameterFileChooser platformChooser_;
    ParameterFileChooser* chooser_;
    ParameterDialogMode mode_ = ParameterDialogMode::Configuration;

    QTabWidget* tabs_;
    std::array<QListWidget*, 2> lists_{};
    std::array<std::vector<ParameterPage*>, 2> pages_;
    MasterGeneralPage* generalPage_ = nullptr;
    MasterMeasurementsPage* measurementsPage_ = nullptr;
    QStackedWidget* panel_;
    QWidget* emptyPanel_;
    QPushButton* readProbe_;
    QPushButton* writeProbe_;
    QPushButton* loadFile_;
    QPushButton* saveFile_;
    QPushButton* initialize_;
    QPushButton* close_;
    QWidget* probeSeparator_;
    QWidget* fileSeparator_;
    QProgressBar* progress_;
    QLabel* status_;
    bool workflowRunning_ = false;
};

} // namespace velmor
