// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the menu, the title, the start screen, the life of the loaded data (open, close, save as,
// exit, file drop, the file named on the command line) and "Read All Data".

#include "app/config/access_state.hpp"
#include "app/config/maintenance_access.hpp"
#include "app/config/parameter_dialog.hpp"
#include "app/operations/calculation_window.hpp"
#include "app/operations/probe_access.hpp"
#include "app/operations/probe_configuration.hpp"
#include "app/operations/reading_window.hpp"
#include "app/base/command_line.hpp"
#include "app/base/error_handler.hpp"
#include "app/shell/file_dialogs.hpp"
#include "app/shell/language.hpp"
#include "app/shell/main_menu.hpp"
#include "app/shell/measurement_session.hpp"
#include "app/shell/recent_folders.hpp"
#include "app/base/program_directory.hpp"
#include "app/shell/restart.hpp"
#include "app/shell/working_folder.hpp"
#include "files/settings.hpp"
#include "link/probe_link.hpp"

#include <QMainWindow>

class QStackedWidget;

namespace velmor {

class ChartArea;
class DisplayDialog;
class ActivityDialog;
class ReportDialog;
class ScaleDialog;
class WindowPrinter;
class StartScreen;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Reads the settings file of the program directory and makes this run's working folder there (FileError
    // when it cannot). `ui`, `dialogs` and the probe's clock must outlive the window.
    MainWindow(ProgramFiles files, CommandLine commandLine, UserInterface& ui, FileDialogs& dialogs,
               ProbeAccess probe);
    ~MainWindow() override;

    // How a change of language restarts the program; without it the run only ends.
    void setRestart(Restart restart) { restart_ = std::move(restart); }

    // Sizes and places the window from the settings on a screen of that size; a position of 0 centres.
    void placeOnScreen(const QSize& screen);

    // "Open" after the file was chosen, a drop and the command line: reads and checks the file first; once
    // it is loaded it replaces the current data, while a file refused leaves them open and drawn, with a
    // message that names the file and says why.
    void openFile(const QString& name);
    // Opens the first name if it ends in ".mra" (exactly); ignores the drop otherwise.
    void dropFiles(const QStringList& names);

    SessionState sessionState() const { return session_.state(); }
    const MeasurementSession& session() const { return session_; }
    const MainMenu& menu() const { return menu_; }
    QString defaultDirectory() const { return defaultDirectory_; }
    CalculationWindow& calculationWindow() { return calculation_; }
    ReadingWindow& readingWindow() { return reading_; }
    bool startScreenShown() const;
    ChartArea& chartArea() { return *charts_; }
    DisplayDialog& displayDialog() { return *display_; }
    ActivityDialog& activityDialog() { return *activity_; }
    ReportDialog& reportDialog() { return *report_; }
    ScaleDialog& scaleDialog() { return *scale_; }
    WindowPrinter& windowPrinter() { return *printer_; }
    // The parameter dialog and the header it edits (the probe's parameter set, apart from the loaded data's).
    ParameterDialog& parameterDialog() { return *parameterDialog_; }
    AccessState& access() { return access_; }
    MaintenanceAccess& maintenance() { return *maintenance_; }
    ProbeConfiguration& probeConfiguration() { return *configuration_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void closeSession();
    void updateMenus();
    void showLoadedData();
    void tellLoadNotice();
    bool mayClose();
    bool saveWorkingFileAs(const QString& name);
    // "results_" and the probe number with the extension.
    QString proposeSaveName(FileKind kind, const std::string& extension = ".mra") const;
    void writeGeometry();

    ProbeLink& probeLink();
    void menuRead();
    void menuOpen();
    void menuSaveAs();
    void menuExit();
    void menuDefaultDirectory();
    void menuWhat();
    void menuLanguage(Language language);
    void menuExport();
    void menuVolumicActivity();
    void menuReport();
    void menuPrint();
    void menuScreenshot();
    void menuConfiguration();
    void menuParameters();
    void menuDisplay();
    void connectMenu(QAction* action, void (MainWindow::*handler)());
    void connectMenu(QAction* action, std::function<void()> handler);

    ProgramFiles files_;
    UserInterface& ui_;
    FileDialogs& dialogs_;
    ErrorHandler errors_;
    SettingsFile settings_;
    RecentFolders recent_;
    WorkingFolder working_;
    MeasurementSession session_;
    NoEventPump pump_; // the probe workflows run on a worker thread (WorkflowRunner)
    ProbeAccess probe_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<ProbeLink> link_;
    ProbeConfiguration* configuration_ = nullptr;
    CalculationWindow calculation_;
    ReadingWindow reading_;
    MainMenu menu_;
    QStackedWidget* centre_;
    StartScreen* startScreen_;
    ChartArea* charts_;
    DisplayDialog* display_;
    ActivityDialog* activity_;
    ReportDialog* report_;
    ScaleDialog* scale_;
    std::unique_ptr<WindowPrinter> printer_;
    QString defaultDirectory_;
    WindowGeometry geometry_;
    QString lastSaveName_;
    // The file the data shown come from (opened or saved as), beside which the report's fields are kept and
    // under whose name the archive lists them; empty for none (a reading).
    QString shownFile_;
    bool pending_;
    QString pendingName_;
    bool busy_ = false;
    Restart restart_;
    bool ending_ = false; // the run ends for a restart: no question, no geometry
    HeaderValues parameterHeader_;
    AccessState access_;
    ParameterDialog* parameterDialog_;
    MaintenanceAccess* maintenance_;
    class ArchiveAccess* archive_;
};

} // namespace velmor
