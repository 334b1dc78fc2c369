// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/parameter_dialog.hpp"
#include "app/base/wait_cursor.hpp"

#include "app/config/configuration_bits_page.hpp"
#include "app/config/master_comments_page.hpp"
#include "app/config/master_general_page.hpp"
#include "app/config/master_measurements_page.hpp"
#include "app/config/sensor_general_page.hpp"
#include "app/config/sensor_humidity_page.hpp"
#include "app/config/sensor_pressure_page.hpp"
#include "app/config/sensor_radon_page.hpp"
#include "app/config/sensor_temperature_page.hpp"
#include "app/base/paths.hpp"
#include "base/errors.hpp"
#include "data/labels.hpp"
#include "files/parameter_file.hpp"
#include "operations/parameter_set_check.hpp"
#include "files/settings.hpp"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmor {

namespace {

// Draws a sunken vertical line between button groups; setMode hides both separators, together with
// the probe and file buttons, in every mode but configuration.
QFrame* makeSeparator(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

// The dialog edits the caller's header in place through header_. chooser_ points at
// platformChooser_, whose file dialogs have this dialog as parent, until setFileChooser replaces
// it; platformChooser_ is declared before chooser_, so its address is valid here.
ParameterDialog::ParameterDialog(HeaderValues& header, UserInterface& ui, std::filesystem::path settingsFile,
                                 QWidget* parent)
    : QDialog(parent), header_(header), errors_(ui), settingsFile_(std::move(settingsFile)),
      platformChooser_(this), chooser_(&platformChooser_) {
    setWindowTitle(tr("Probe Parameters"));
    setWindowModality(Qt::ApplicationModal);

    // Row n of tab t's list shows pages_[t][n], so the order of each vector must match the order
    // of the captions given to makeList below. The general and measurement pages are also kept by
    // type, for setProbeFigures and measurementsPage().
    generalPage_ = new MasterGeneralPage;
    measurementsPage_ = new MasterMeasurementsPage;
    pages_[0] = {generalPage_, measurementsPage_, new MasterConfigurationPage, new MasterCommentsPage};
    pages_[1] = {new SensorGeneralPage,  new SensorRadonPage,    new SensorTemperaturePage,
                 new SensorHumidityPage, new SensorPressurePage, new SensorConfigurationPage};

    tabs_ = new QTabWidget(this);
    // The tab number given to makeList must equal the index addTab gives its list, because
    // choosePage makes tab `tab` current for a page of pages_[tab].
    tabs_->addTab(makeList(0, {tr("General"), tr("Measurement"), tr("Configuration"), tr("Comments")}),
                  tr("  Master  "));
    tabs_->addTab(makeList(1, {tr("General"), tr("Radon"), tr("Temperature"), tr("Humidity"), tr("Pressure"),
                               tr("Configuration")}),
                  tr("  Sensors   "));
    // As wide as its tab bar or its longest item, whichever is wider.
    int itemsWidth = 0;
    // Each list needs its widest item plus both frames plus 16 pixels. For example, a column hint
    // of 90 and a frame of 1 give 108, so the tabs are 120 wide unless the tab bar's hint plus 8
    // is larger.
    for (QListWidget* list : lists_)
        itemsWidth = std::max(itemsWidth, list->sizeHintForColumn(0) + 2 * list->frameWidth() + 16);
    tabs_->setFixedWidth(std::max(tabs_->tabBar()->sizeHint().width() + 8, itemsWidth + 12));
    // Switching tabs stores the page shown and empties the panel, so no page of the other tab
    // stays shown until a row is picked.
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { storeAndClearPanel(); });

    panel_ = new QStackedWidget(this);
    // The blank page stands for "no page shown": shownPage() returns nullptr while it is current.
    emptyPanel_ = new QWidget(panel_);
    panel_->addWidget(emptyPanel_);
    for (const auto& tabPages : pages_)
        for (ParameterPage* page : tabPages) {
            // Errors raised by a page's own focus-leave actions are reported through the dialog's
            // handler.
            page->setErrorHandler(&errors_);
            panel_->addWidget(page);
        }
    auto* panelFrame = new QFrame(this);
    panelFrame->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panelFrame);
    panelLayout->setContentsMargins(4, 4, 4, 4);
    panelLayout->addWidget(panel_);

    auto* body = new QHBoxLayout;
    body->addWidget(tabs_);
    body->addWidget(panelFrame, 1);

    readProbe_ = new QPushButton(tr("Read Probe"), this);
    writeProbe_ = new QPushButton(tr("Write Probe"), this);
    loadFile_ = new QPushButton(tr("Load File"), this);
    saveFile_ = new QPushButton(tr("Save File"), this);
    initialize_ = new QPushButton(tr("Initialize"), this);
    close_ = new QPushButton(tr("Close"), this);
    probeSeparator_ = makeSeparator(this);
    fileSeparator_ = makeSeparator(this);
    for (QPushButton* button : {readProbe_, writeProbe_, loadFile_, saveFile_, initialize_, close_})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(readProbe_);
    buttons->addWidget(writeProbe_);
    buttons->addWidget(probeSeparator_);
    buttons->addWidget(loadFile_);
    buttons->addWidget(saveFile_);
    buttons->addWidget(fileSeparator_);
    buttons->addWidget(initialize_);
    buttons->addStretch(1);
    buttons->addWidget(close_);

    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setMinimumHeight(status_->fontMetrics().height() + 6);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    layout->addWidget(progress_);
    layout->addWidget(status_);

    // The probe buttons only emit signals; the workflows connected to them do the work and report
    // back through setStatusText and setProgress.
    connect(readProbe_, &QPushButton::clicked, this, &ParameterDialog::readProbeRequested);
    connect(writeProbe_, &QPushButton::clicked, this, &ParameterDialog::writeProbeRequested);
    connect(initialize_, &QPushButton::clicked, this, &ParameterDialog::initializeRequested);
    connect(loadFile_, &QPushButton::clicked, this, [this] { loadFile(); });
    connect(saveFile_, &QPushButton::clicked, this, [this] { saveFile(); });
    // reject goes through done(), which stores the page shown and saves the header even when the
    // dialog is closed this way.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);

    // This call comes last because setMode touches the buttons and the panel created above.
    setMode(ParameterDialogMode::Configuration);
    // The dialog opens at least 760 by 500, or at the layout's minimum size if that is larger.
    resize(minimumSizeHint().expandedTo(QSize(760, 500)));
}

QListWidget* ParameterDialog::makeList(int tab, const QStringList& items) {
    auto* list = new QListWidget(this);
    list->addItems(items);
    lists_[tab] = list;
    connect(list, &QListWidget::currentRowChanged, this, [this, tab](int row) {
        // Row -1 means the selection was cleared, for example by selectShownPage; no page is
        // chosen for it.
        if (row >= 0)
            choosePage(tab, row);
    });
    return list;
}

void ParameterDialog::setMode(ParameterDialogMode mode) {
    mode_ = mode;
    const bool initialization = mode == ParameterDialogMode::Initialization;
    const bool configuration = mode == ParameterDialogMode::Configuration;
    // Configuration shows the probe and file buttons, initialization shows only Initialize, and
    // consultation shows neither; Close is visible in every mode.
    setWindowTitle(initialization ? tr("Initialisation") : tr("Parameters"));
    for (QWidget* widget : {static_cast<QWidget*>(readProbe_), static_cast<QWidget*>(writeProbe_),
                            static_cast<QWidget*>(loadFile_), static_cast<QWidget*>(saveFile_),
                            probeSeparator_, fileSeparator_})
        widget->setVisible(configuration);
    initialize_->setVisible(initialization);
    // Consultation disables the pages but keeps their texts as dark as in the other modes, to be read.
    const bool consultation = mode == ParameterDialogMode::Consultation;
    // The dialog's palette is reapplied in every mode, so leaving consultation drops the copied
    // disabled colours.
    QPalette palette = this->palette();
    if (consultation)
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    panel_->setPalette(palette);
    panel_->setEnabled(!consultation);
}

void ParameterDialog::setAdministratorMode(bool unlocked) {
    for (const auto& tabPages : pages_)
        for (ParameterPage* page : tabPages)
            page->setAdministratorMode(unlocked);
}

void ParameterDialog::setProbeFigures(const ProbeFigures& figures) {
    generalPage_->setProbeFigures(figures);
}

ParameterPage* ParameterDialog::page(int tab, int row) const {
    // at() throws std::out_of_range for a tab other than 0 or 1, or for a row past that tab's
    // pages.
    return pages_.at(static_cast<std::size_t>(tab)).at(static_cast<std::size_t>(row));
}

ParameterPage* ParameterDialog::shownPage() const {
    // The cast holds because every widget in the panel other than emptyPanel_ was added as a
    // ParameterPage.
    return panel_->currentWidget() == emptyPanel_ ? nullptr
                                                  : static_cast<ParameterPage*>(panel_->currentWidget());
}

bool ParameterDialog::storeShownPage() {
    ParameterPage* shown = shownPage();
    if (!shown)
        return true;
    // On a copy, so that a field that is not a number leaves the header as it was.
    HeaderValues edited = header_;
    // run returns false when storeValues threw; the error has been shown and `edited` is dropped.
    if (!errors_.run([&] { shown->storeValues(edited); }))
        return false;
    header_ = std::move(edited);
    return true;
}

void ParameterDialog::showPage(ParameterPage* page) {
    // If showValues throws, the panel goes blank rather than showing a half-filled page.
    if (errors_.run([&] { page->showValues(header_); }))
        panel_->setCurrentWidget(page);
    else
        panel_->setCurrentWidget(emptyPanel_); // a page that could not show its values shows nothing
    selectShownPage();
}

// The list's selection follows the page shown, without running the navigation again.
void ParameterDialog::selectShownPage() {
    // Only the tab that holds the shown page gets a selected row; the other list, or both when
    // nothing is shown, gets -1. The blocker keeps currentRowChanged from calling choosePage
    // again.
    for (int tab = 0; tab < 2; ++tab) {
        const QSignalBlocker blocker(lists_[tab]);
        const auto& tabPages = pages_[tab];
        const auto found = std::find(tabPages.begin(), tabPages.end(), shownPage());
        lists_[tab]->setCurrentRow(found == tabPages.end() ? -1 : static_cast<int>(found - tabPages.begin()));
    }
}

void ParameterDialog::choosePage(int tab, int row) {
    ParameterPage* chosen = page(tab, row);
    // Choosing the page already shown does nothing, so its unstored edits are not stored and
    // reloaded.
    if (chosen == shownPage())
        return;
    // The old page is stored first. If it cannot be stored, it stays shown and its row is selected
    // again.
    if (!storeShownPage()) {
        selectShownPage();
        return;
    }
    if (tabs_->currentIndex() != tab) {
        // The blocker stops currentChanged from running storeAndClearPanel, which would store the
        // page a second time and clear the panel.
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(tab);
    }
    showPage(chosen);
}

bool ParameterDialog::storeAndClearPanel() {
    if (!storeShownPage()) {
        selectShownPage();
        return false;
    }
    panel_->setCurrentWidget(emptyPanel_);
    selectShownPage();
    return true;
}

void ParameterDialog::showHeader() {
    // When nothing is shown there is nothing to refresh; the next page chosen reads the header
    // anyway.
    if (ParameterPage* shown = shownPage())
        showPage(shown);
}

void ParameterDialog::loadSavedParameters() {
    // The loaded values go straight into header_; the page shown keeps its old texts until
    // showHeader runs or another page is chosen.
    loadParameterFile(settingsFile_, header_);
}

void ParameterDialog::setStatusText(const QString& text) {
    status_->setText(text);
}

QString ParameterDialog::statusText() const {
    return status_->text();
}

void ParameterDialog::setProgress(int percent) {
    // Out-of-range values are clamped: 130 shows as 100 and -5 as 0.
    progress_->setValue(std::clamp(percent, 0, 100));
}

int ParameterDialog::progress() const {
    return progress_->value();
}

void ParameterDialog::setWorkflowRunning(bool running) {
    workflowRunning_ = running;
    for (QWidget* control : std::initializer_list<QWidget*>{tabs_, readProbe_, writeProbe_, loadFile_, saveFile_,
                                                            initialize_, close_})
        control->setEnabled(!running);
    // The panel comes back enabled only outside consultation, so a workflow that ends during
    // consultation leaves the pages read-only, as setMode set them.
    panel_->setEnabled(!running && mode_ != ParameterDialogMode::Consultation);
}

QPushButton* ParameterDialog::button(const QString& caption) const {
    // Matches the visible, translated caption. Hidden buttons are found too, and nullptr is
    // returned when no caption matches.
    for (QPushButton* button : {readProbe_, writeProbe_, loadFile_, saveFile_, initialize_, close_})
        if (button->text() == caption)
            return button;
    return nullptr;
}

void ParameterDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each time the dialog is shown, the bar restarts at 0 and the master's General page opens.
    // Selecting tab 0 is blocked so that storeAndClearPanel runs only once.
    setProgress(0);
    {
        const QSignalBlocker blocker(tabs_);
        tabs_->setCurrentIndex(0);
    }
    if (storeAndClearPanel())
        showPage(page(0, 0));
}

void ParameterDialog::done(int result) {
    // While a workflow runs, every way of closing the dialog, including Close and Escape, which
    // come through reject, is ignored.
    if (workflowRunning_)
        return;
    // The page shown keeps its edits in the header; one that cannot be stored keeps the dialog open.
    if (!storeAndClearPanel())
        return;
    QDialog::done(result);
    // The header is saved after the dialog has been hidden; a failure to save is reported through
    // the error handler.
    errors_.run([&] { saveParameterFile(settingsFile_, header_); });
}

QString ParameterDialog::fileDirectory() const {
    // Both file choosers start in the default directory recorded in the settings file.
    return toQString(SettingsFile(settingsFile_).defaultDirectory());
}

void ParameterDialog::loadFile() {
    if (!storeAndClearPanel())
        return;
    // The page shown is stored and the panel emptied before choosing, so after a load no page
    // shows old values; the loaded ones appear when a page is chosen.
    const QString name = chooser_->chooseFileToLoad(fileDirectory());
    if (name.isEmpty())
        return;
    WaitCursor wait(*loadFile_);
    // Read and checked whole first: a file that is not a usable parameter set changes nothing.
    errors_.run([&] {
        const std::filesystem::path file = toPath(name);
        const HeaderValues loaded = readParameterFile(file);
        // A refused parameter set throws before any field is copied, so header_ stays as it was.
        if (const auto refusal = parameterSetRefusal(loaded, Labels::english()))
            throw FileContentError(file, 0, *refusal);
        // The fields are copied one by one over the kHeaderBlocks by kFieldsPerBlock grid rather
        // than by assigning the whole header.
        for (int block = 0; block < kHeaderBlocks; ++block)
            for (int field = 0; field < kFieldsPerBlock; ++field)
                header_.field(block, field) = loaded.field(block, field);
    });
}

// The page shown is not stored first: a parameter file holds the header as the pages last stored it.
void ParameterDialog::saveFile() {
    const QString name = chooser_->chooseFileToSave(fileDirectory());
    // An empty name means the user cancelled.
    if (name.isEmpty())
        return;
    WaitCursor wait(*saveFile_);
    errors_.run([&] { saveParameterFile(toPath(name), header_); });
}

} // namespace velmor
