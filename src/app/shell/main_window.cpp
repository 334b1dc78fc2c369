// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/main_window.hpp"
#include "app/archive/archive_access.hpp"
#include "app/base/wait_cursor.hpp"

#include "app/display/activity_dialog.hpp"
#include "app/report/report_dialog.hpp"
#include "app/display/chart_area.hpp"
#include "app/display/saved_images.hpp"
#include "app/display/scale_dialog.hpp"
#include "app/display/window_printer.hpp"
#include "app/display/display_dialog.hpp"
#include "app/operations/load_with_progress.hpp"
#include "app/operations/relayed_windows.hpp"
#include "app/operations/workflow_runner.hpp"
#include "app/shell/about_dialog.hpp"
#include "app/shell/directory_dialog.hpp"
#include "app/shell/load_notice.hpp"
#include "app/shell/refused_file.hpp"
#include "base/errors.hpp"
#include "app/base/user_texts.hpp"
#include "app/base/paths.hpp"
#include "app/shell/start_screen.hpp"
#include "app/base/version.hpp"
#include "app/base/display_labels.hpp"
#include "app/base/window_caption.hpp"
#include "files/export.hpp"
#include "files/open_export.hpp"
#include "operations/read_probe.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QStackedWidget>
#include <QUrl>

namespace velmor {

namespace {

// Marks the window busy for a scope: it then refuses to close and to take drops, and its menu and workspace
// take no input while the operation lets events through.
class BusyScope {
public:
    BusyScope(bool& busy, QMainWindow& window) : busy_(busy), window_(window) { setBusy(true); }
    ~BusyScope() { setBusy(false); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    void setBusy(bool busy) {
        busy_ = busy;
        window_.menuBar()->setEnabled(!busy);
        window_.centralWidget()->setEnabled(!busy);
    }
    bool& busy_;
    QMainWindow& window_;
};

QString plainTitle() {
    return windowCaption();
}

QString titleWith(const QString& name) {
    return windowCaption(name);
}

} // namespace

MainWindow::MainWindow(ProgramFiles files, CommandLine commandLine, UserInterface& ui, FileDialogs& dialogs,
                       ProbeAccess probe)
    : files_(std::move(files)), ui_(ui), dialogs_(dialogs), errors_(ui), settings_(files_.settings()),
      recent_(files_.settings()),
      working_(files_.directory), session_(working_.path() / kWorkingFileName), probe_(std::move(probe)),
      calculation_(files_.animation(), this), reading_(files_.animation(), this),
      pending_(!commandLine.pendingFile.isEmpty()),
      pendingName_(commandLine.pendingFile) {
    setMinimumSize(800, 580);
    setAcceptDrops(true);
    menu_ = buildMainMenu(*menuBar());

    const bool english = languageOfSetting(settings_.language()) == Language::English;
    menu_.english->setChecked(english);
    menu_.french->setChecked(!english);

    setWindowTitle(plainTitle());
    defaultDirectory_ = toQString(settings_.defaultDirectory());
    geometry_ = settings_.windowGeometry();

    centre_ = new QStackedWidget(this);
    startScreen_ = new StartScreen(centre_);
    charts_ = new ChartArea(centre_);
    charts_->setData(&session_.data());
    centre_->addWidget(startScreen_);
    centre_->addWidget(charts_);
    setCentralWidget(centre_);
    display_ = new DisplayDialog(*charts_, settings_, errors_, this);
    connect(charts_, &ChartArea::outputEnabledChanged, this, &MainWindow::updateMenus);
    activity_ = new ActivityDialog(*charts_, errors_, ui_, this);
    report_ = new ReportDialog(errors_, this);
    scale_ = new ScaleDialog(this);
    printer_ = std::make_unique<WindowPrinter>(this);
    connect(charts_, &ChartArea::axisClicked, this,
            [this](int window) { errors_.run([&] { scale_->editScale(*charts_, window, ui_); }); });

    connectMenu(menu_.read, &MainWindow::menuRead);
    connectMenu(menu_.open, &MainWindow::menuOpen);
    connectMenu(menu_.close, &MainWindow::closeSession);
    connectMenu(menu_.saveAs, &MainWindow::menuSaveAs);
    connectMenu(menu_.exit, &MainWindow::menuExit);
    connectMenu(menu_.defaultDirectory, &MainWindow::menuDefaultDirectory);
    connectMenu(menu_.what, &MainWindow::menuWhat);
    connectMenu(menu_.english, [this] { menuLanguage(Language::English); });
    connectMenu(menu_.french, [this] { menuLanguage(Language::French); });
    connectMenu(menu_.exportData, &MainWindow::menuExport);
    connectMenu(menu_.volumicActivity, &MainWindow::menuVolumicActivity);
    connectMenu(menu_.report, &MainWindow::menuReport);
    connectMenu(menu_.print, &MainWindow::menuPrint);
    connectMenu(menu_.screenshot, &MainWindow::menuScreenshot);
    archive_ = new ArchiveAccess(files_, this);
    connect(archive_, &ArchiveAccess::openRequested, this, [this](const QString& file) {
        if (!busy_)
            errors_.run([&] { openFile(file); });
    });
    connectMenu(menu_.archive, [this] { archive_->showWindow(); });
    connectMenu(menu_.addToArchive, [this] {
        archive_->addOpenedData(session_.workingFile(), QFileInfo(shownFile_).fileName());
    });

    parameterDialog_ = new ParameterDialog(parameterHeader_, ui_, files_.settings(), this);
    maintenance_ = new MaintenanceAccess(access_, ui_, findDataFile(files_.directory, "constrct.gif"), this);
    connect(&access_, &AccessState::unlocked, this, [this] {
        menu_.configuration->setEnabled(true);
        parameterDialog_->setAdministratorMode(true);
    });
    maintenance_->unlockIfAutomatic();
    connectMenu(menu_.configuration, &MainWindow::menuConfiguration);
    connectMenu(menu_.parameters, &MainWindow::menuParameters);
    connectMenu(menu_.maintenance, [this] { maintenance_->identify(); });
    connectMenu(menu_.display, &MainWindow::menuDisplay);

    configuration_ = new ProbeConfiguration({*this, [this] { setWindowTitle(plainTitle()); },
                                             [this]() -> ProbeLink& { return probeLink(); }, probe_.clock, ui_,
                                             errors_, *parameterDialog_, parameterHeader_});
    configuration_->setParent(this);
    connectMenu(menu_.initialization, [this] {
        BusyScope busy(busy_, *this);
        configuration_->initialization();
    });
    connectMenu(menu_.stop, [this] {
        BusyScope busy(busy_, *this);
        configuration_->stop();
    });
    connectMenu(menu_.test, [this] { configuration_->test(); });
}

MainWindow::~MainWindow() = default;

void MainWindow::connectMenu(QAction* action, void (MainWindow::*handler)()) {
    connectMenu(action, [this, handler] { (this->*handler)(); });
}

void MainWindow::connectMenu(QAction* action, std::function<void()> handler) {
    connect(action, &QAction::triggered, this, [this, handler] { errors_.run(handler); });
}

void MainWindow::placeOnScreen(const QSize& screen) {
    // A hand-edited velmor.ini may ask for any size or place: the window stays on the screen.
    const WindowGeometry fitted = fitToScreen(geometry_, screen.width(), screen.height());
    resize(fitted.width, fitted.height);
    const int x = fitted.x != 0 ? fitted.x : (screen.width() - width()) / 2;
    const int y = fitted.y != 0 ? fitted.y : (screen.height() - height()) / 2;
    move(x, y);
}

bool MainWindow::startScreenShown() const {
    return centre_->currentWidget() == startScreen_;
}

bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && pending_ && !pendingName_.isEmpty()) {
        pending_ = false;
        const QString name = std::exchange(pendingName_, QString());
        // Opened once the activation is over, not inside it.
        QMetaObject::invokeMethod(
            this, [this, name] { errors_.run([&] { openFile(name); }); }, Qt::QueuedConnection);
    }
    return QMainWindow::event(event);
}

void MainWindow::openFile(const QString& name) {
    BusyScope busy(busy_, *this);
    std::optional<std::string> refusal;
    try {
        // Messages about the content name the file the user chose, not its copy. The load runs off the
        // window's thread, into a data set of its own.
        refusal = session_.open(toPath(name), [&](const std::filesystem::path& copy, MeasurementData& data) {
            bool loaded = false;
            WorkflowRunner runner;
            RelayedInterface ui(ui_, runner);
            RelayedProgress calculation(calculation_, runner);
            runner.run([&] { loaded = loadWithProgress(copy, data, calculation, ui, toPath(name)); });
            return loaded;
        });
    } catch (const Error& error) {
        ui_.warn(refusedFileText(wordUserText(error.text())).toStdString());
        return;
    }
    if (refusal) {
        ui_.warn(refusedFileText(QString::fromStdString(*refusal)).toStdString());
        return;
    }
    charts_->clear();
    session_.setState(SessionState::Loaded);
    shownFile_ = name;
    updateMenus();
    setWindowTitle(titleWith(name));
    showLoadedData();
    tellLoadNotice();
}

// Once after a load, over the display dialog and without holding it up.
void MainWindow::tellLoadNotice() {
    const QString text = loadNoticeText(session_.data().loadReport);
    if (!text.isEmpty())
        ui_.notice(text.toStdString());
}

void MainWindow::closeSession() {
    session_.close();
    shownFile_.clear();
    setWindowTitle(plainTitle());
    charts_->clear();
    centre_->setCurrentWidget(startScreen_);
    updateMenus();
}

// The chart area replaces the start screen; its windows appear when the display dialog's "OK" lays them out.
void MainWindow::showLoadedData() {
    centre_->setCurrentWidget(charts_);
    display_->fillLists(session_.data(), displayLabels());
    menuDisplay();
}

void MainWindow::menuDisplay() {
    charts_->deleteCursors();
    display_->showFor(session_.data());
}

void MainWindow::updateMenus() {
    const bool haveData = session_.state() != SessionState::Empty;
    for (QAction* item : menu_.dataActions())
        item->setEnabled(haveData);
    menu_.addToArchive->setEnabled(haveData);
    // Output needs a shown measurement window once the windows are laid out.
    if (haveData && charts_->laidOut())
        for (QAction* item : {menu_.screenshot, menu_.print, menu_.exportData})
            item->setEnabled(charts_->outputEnabled());
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    charts_->setFrameSize(size());
    if (session_.state() == SessionState::Empty || display_->isVisible())
        return;
    charts_->deleteCursors();
    charts_->layOut();
}

void MainWindow::dropFiles(const QStringList& names) {
    if (busy_ || names.isEmpty() || !names.constFirst().endsWith(QLatin1String(".mra"), Qt::CaseSensitive))
        return;
    errors_.run([&] { openFile(names.constFirst()); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    QStringList names;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            names << url.toLocalFile();
    event->acceptProposedAction();
    dropFiles(names);
}

ProbeLink& MainWindow::probeLink() {
    if (!link_) {
        transport_ = probe_.makeTransport(probe_.clock);
        link_ = std::make_unique<ProbeLink>(*transport_, probe_.clock, pump_);
    }
    return *link_;
}

void MainWindow::menuRead() {
    BusyScope busy(busy_, *this);
    setWindowTitle(plainTitle());
    WaitCursor wait(*this);
    ProbeLink& link = probeLink();
    // The reading fills a copy while the windows go on painting the loaded data. Once it is over, a reading
    // that reached the working file replaces them; otherwise (memory empty, nothing kept after Cancel, an
    // error) only what was read before the records is taken, and the series stay as they were.
    ReadProbeResult result;
    {
        MeasurementData reading = session_.data();
        struct TakeReading {
            MeasurementData& reading;
            MeasurementData& data;
            const ReadProbeResult& result;
            ~TakeReading() {
                if (result.sessionLoaded) {
                    data = std::move(reading);
                    return;
                }
                data.header = std::move(reading.header);
                data.picVersion = std::move(reading.picVersion);
                data.operatingHours = reading.operatingHours;
            }
        } takeReading{reading, session_.data(), result};
        WorkflowRunner runner;
        RelayedInterface ui(ui_, runner);
        RelayedReading readingWindow(reading_, runner);
        RelayedProgress calculation(calculation_, runner);
        runner.run([&] {
            result = readAllData(
                {link, working_.path(), reading, Labels::english(), ui, readingWindow, &calculation});
        });
    }
    if (result.sessionLoaded) {
        charts_->clear();
        shownFile_.clear();
        session_.setState(SessionState::Loaded);
        updateMenus();
        archive_->addReading(session_.workingFile());
    }
    if (result.openDisplay)
        showLoadedData();
    if (result.sessionLoaded)
        tellLoadNotice();
}

void MainWindow::menuOpen() {
    const QString recent = recent_.folder(FileKind::Measurements);
    const QString name = dialogs_.chooseFileToOpen(recent.isEmpty() ? defaultDirectory_ : recent);
    if (name.isEmpty())
        return;
    openFile(name);
    recent_.remember(FileKind::Measurements, name);
}

// In the folder last used for that kind of file (kept from one run to the next), else in that of the last
// "Save As", else in the default directory.
QString MainWindow::proposeSaveName(FileKind kind, const std::string& extension) const {
    const QString recent = recent_.folder(kind);
    const std::filesystem::path previous =
        !recent.isEmpty() && (kind != FileKind::Measurements || lastSaveName_.isEmpty())
            ? toPath(recent) / "previous"
            : toPath(lastSaveName_);
    const std::filesystem::path proposed = session_.proposedSaveName(previous, extension);
    return toQString(proposed.has_parent_path() ? proposed : toPath(defaultDirectory_) / proposed);
}

bool MainWindow::saveWorkingFileAs(const QString& name) {
    return errors_.run([&] {
        session_.copyWorkingFileTo(toPath(name));
        lastSaveName_ = name;
        recent_.remember(FileKind::Measurements, name);
    });
}

void MainWindow::menuSaveAs() {
    const QString name = dialogs_.chooseSaveName(proposeSaveName(FileKind::Measurements));
    if (name.isEmpty() || !saveWorkingFileAs(name))
        return;
    session_.setState(SessionState::Saved);
    shownFile_ = name;
    updateMenus();
    setWindowTitle(titleWith(name));
}

void MainWindow::menuExit() {
    if (ui_.showMessage({MessageKind::Confirmation, QT_TRANSLATE_NOOP("velmor", "Exit Velmor ?"),
                         Button::Ok | Button::Cancel}) == Button::Ok)
        close();
}

// Freshly loaded data that was never copied out: ask before it is left behind. A save that fails keeps the
// program open, so nothing is lost without the user knowing.
bool MainWindow::mayClose() {
    if (session_.state() != SessionState::Loaded)
        return true;
    const Button answer =
        ui_.showMessage({MessageKind::Information,
                         QT_TRANSLATE_NOOP("velmor", "Current data have not been saved ! Save before exit ?"),
                         Button::Yes | Button::No | static_cast<Buttons>(Button::Cancel)});
    if (answer == Button::Cancel)
        return false;
    if (answer == Button::Yes) {
        // Cancelling the save dialog goes back to the program: the answer was to keep the data.
        const QString name = dialogs_.chooseSaveName(proposeSaveName(FileKind::Measurements));
        return !name.isEmpty() && saveWorkingFileAs(name);
    }
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    if (busy_ || !mayClose()) {
        event->ignore();
        return;
    }
    writeGeometry();
    event->accept();
}

void MainWindow::writeGeometry() {
    errors_.run([&] { settings_.writeWindowGeometry({width(), height(), x(), y()}); });
}

void MainWindow::menuDefaultDirectory() {
    DirectoryDialog dialog(this);
    dialog.setDirectory(defaultDirectory_);
    if (dialog.exec() != QDialog::Accepted || dialog.directory().isEmpty())
        return;
    defaultDirectory_ = dialog.directory();
    QDir::setCurrent(defaultDirectory_);
    settings_.writeDefaultDirectory(toPath(defaultDirectory_));
}

void MainWindow::menuExport() {
    const QString name = dialogs_.chooseExportName(proposeSaveName(FileKind::Exports, ".xls"));
    if (name.isEmpty())
        return;
    WaitCursor wait(*this);
    // The export reads the working file; it fills a data set of its own, the loaded one stays as it is.
    MeasurementData exported;
    long written = 0;
    if (name.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        exportOpenData(session_.workingFile(), toPath(name), OpenFormat::Csv,
                       utcOffsetWhenWritten(session_.workingFile()), written);
    else
        exportMeasurements(session_.workingFile(), toPath(name), exported, Labels::english());
    session_.setState(SessionState::Saved);
    updateMenus();
    recent_.remember(FileKind::Exports, name);
}

void MainWindow::menuVolumicActivity() {
    activity_->openFor(session_.data());
}

// The activity's period when one was applied, else the whole file.
void MainWindow::menuReport() {
    const MeasurementData& data = session_.data();
    const DisplayState& state = charts_->displayState();
    const bool activity = state.activityEnd > state.activityStart && !data.activityReset;
    report_->openFor(data, activity ? state.activityStart : data.series.firstMeasurementTime,
                     activity ? state.activityEnd : data.series.lastMeasurementTime, session_.workingFile(),
                     shownFile_.isEmpty() ? session_.workingFile() : toPath(shownFile_));
}

void MainWindow::menuPrint() {
    printer_->print(*charts_, windowTitle(), ui_);
}

void MainWindow::menuScreenshot() {
    const QString name = dialogs_.chooseScreenshotName(proposeSaveName(FileKind::Pictures, ".bmp"));
    if (name.isEmpty())
        return;
    saveScreenshot(*charts_, toPath(name));
    recent_.remember(FileKind::Pictures, name);
}

namespace {
ProbeFigures figuresOf(const MeasurementData& data) {
    return {data.picVersion, data.measurementCount, data.operatingHours};
}
} // namespace

// The last parameter set kept in the settings file, to read from or write to a probe.
void MainWindow::menuConfiguration() {
    parameterDialog_->loadSavedParameters();
    parameterDialog_->setProbeFigures(figuresOf(session_.data()));
    parameterDialog_->setMode(ParameterDialogMode::Configuration);
    parameterDialog_->open();
}

// The header of the loaded data, to look at; the dialog works on a copy, so the data keep their own header.
void MainWindow::menuParameters() {
    parameterHeader_ = session_.data().header;
    parameterDialog_->setProbeFigures(figuresOf(session_.data()));
    parameterDialog_->setMode(ParameterDialogMode::Consultation);
    parameterDialog_->open();
}

void MainWindow::menuWhat() {
    AboutDialog about(this);
    about.exec();
}

// The language takes effect at the next start, which happens at once and opens the file shown. Data that
// are in no file (a probe reading not saved) would be lost with this run's working files: the exit question
// is asked for them first. The run ends without writing its geometry; a choice that cannot be written
// starts nothing.
void MainWindow::menuLanguage(Language language) {
    if (shownFile_.isEmpty() && !mayClose())
        return;
    settings_.writeLanguage(settingOfLanguage(language));
    ending_ = true;
    ProgramStart next = restart_.program;
    next.arguments.removeIf([](const QString& argument) { return !argument.startsWith(QLatin1Char('-')); });
    if (!shownFile_.isEmpty())
        next.arguments << shownFile_;
    if (restart_.launch)
        restart_.launch(next);
    if (restart_.endRun)
        restart_.endRun();
}

} // namespace velmor
