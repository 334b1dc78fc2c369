// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter dialog: its pages' showValues and storeValues, the configuration bits, the alarm grid, the
// computed fields, the modes and the parameter files.
#include "app/config/configuration_bits_page.hpp"
#include "app/config/master_comments_page.hpp"
#include "app/config/master_measurements_page.hpp"
#include "app/config/parameter_dialog.hpp"
#include "app/config/sensor_radon_page.hpp"
#include "app_support.hpp"
#include "files/parameter_file.hpp"
#include "files/profile_file.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// Stands in for the file dialogs: each call returns whatever the test last put in loadAnswer or
// saveAnswer. An empty answer is what a cancelled dialog gives, which the Load File test relies
// on.
class ScriptedParameterFiles : public ParameterFileChooser {
public:
    QString chooseFileToLoad(const QString&) override { return loadAnswer; }
    QString chooseFileToSave(const QString&) override { return saveAnswer; }
    QString loadAnswer, saveAnswer;
};

// A probe's header as it comes from a probe: every field the pages show, with values that are easy to
// disturb (a coefficient longer than its field's typing limit, a comment of two lines, the buzzer bit).
HeaderValues realisticHeader() {
    HeaderValues header;
    // One entry per master field, in field order. Field f is written to the file under key f + 1,
    // so "15" (index 4) comes back as key 5 and the comment (index 31) as key 32. Because the
    // comment holds a tab, the pages must turn it into a line break and back without loss.
    const char* masterFields[32] = {
        "R1042",   "3", "4544", "1",         "15",  "12/12/26", "10:30", "01/2025",
        "01/2027", "2", "36",   "25",        "118", "300",      "600",   "1000",
        "0",       "0", "0",    "134546177", "1",   "1.02",     "1",     "0",
        "0",       "0", "0",    "0",         "0",   "0",        "0",     "Cellar\tnear the boiler"};
    for (int f = 0; f < kFieldsPerBlock; ++f)
        header.masterField(f) = masterFields[f];
    // Sensor 1 gets a different value in each field (0.100000, 0.100007, 0.100014, ...). A page
    // that shows or stores one field in another field's place then changes the header, and the
    // first test sees it.
    for (int f = 0; f < kFieldsPerBlock; ++f)
        header.field(1, f) = "0." + std::to_string(100000 + f * 7);
    header.field(1, sensor::kSensorNumber) = "S0042";
    header.field(1, sensor::kSensorType) = "2";
    header.field(1, sensor::kConfiguration) = "95";
    header.field(1, sensor::kBusAddress) = "1";
    header.field(1, sensor::kBackgroundCountTime) = "24";
    header.field(1, sensor::kPressureOffset) = "1013";
    header.field(1, sensor::kPressureA0) = "-1.23456789012345678e-05"; // longer than the 15 one may type
    // Sensor 2 is never shown on a page that edits this field. Its text must survive every store
    // unchanged.
    header.field(2, 4) = "untouched sensor 2";
    return header;
}

// The members are built in declaration order, and the dialog comes last. So the directory, ui, the
// file chooser and the header exist before the dialog takes them, and the dialog is destroyed
// first.
class ParameterDialogTest : public ::testing::Test {
protected:
    ParameterDialogTest() {
        dialog.setFileChooser(files);
        // Every dialog here gets the same chooser and probe figures before any page is shown.
        dialog.setProbeFigures({"V2.14", 2880, 15234});
    }
    fs::path settings() const { return directory / "velmor.ini"; }
    // Shows the page at tab and row and checks that it really became the shown page. The cast is
    // not checked: the caller must name the page class that sits at that place.
    template <typename Page> Page& page(int tab, int row) {
        dialog.choosePage(tab, row);
        EXPECT_EQ(dialog.shownPage(), dialog.page(tab, row));
        return *static_cast<Page*>(dialog.page(tab, row));
    }
    MasterMeasurementsPage& measurements() { return page<MasterMeasurementsPage>(0, 1); }

    TempDir directory;
    RecordingUserInterface ui;
    ScriptedParameterFiles files;
    HeaderValues header = realisticHeader();
    ParameterDialog dialog{header, ui, directory / "velmor.ini"};
};

// With administrator mode on, every field is editable and gets stored. Showing each of the 4 + 6
// pages and storing them untouched must give back every header element byte for byte. That covers
// the coefficient longer than the typing limit and the tab in the comment.
TEST_F(ParameterDialogTest, EveryPageShownThenHiddenLeavesTheHeaderAsItWas) {
    const HeaderValues before = header;
    dialog.setAdministratorMode(true);
    for (int tab = 0; tab < 2; ++tab)
        for (int row = 0; row < (tab == 0 ? 4 : 6); ++row) {
            SCOPED_TRACE(dialog.page(tab, row)->caption().toStdString());
            dialog.choosePage(tab, row);
            ASSERT_EQ(dialog.shownPage(), dialog.page(tab, row));
            ASSERT_TRUE(dialog.storeAndClearPanel());
            for (int e = 0; e < kHeaderElements; ++e)
                ASSERT_EQ(header[e], before[e]) << "element " << e;
        }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ParameterDialogTest, AlarmBitsEnableTheThresholdsAndTheirRows) {
    // 448 and 4544 both enable all three thresholds and the first three outputs of every zone.
    // Only 4544, which adds 4096, enables the fourth (buzzer) column.
    for (const char* configuration : {"448", "4544"}) {
        SCOPED_TRACE(configuration);
        const bool buzzer = std::string(configuration) == "4544";
        header.masterField(master::kConfiguration) = configuration;
        // Taking the page away makes the next measurements() show it again, so the configuration
        // just written into the header is read afresh.
        dialog.storeAndClearPanel();
        MasterMeasurementsPage& page = measurements();
        for (int alarm = 1; alarm <= 3; ++alarm)
            EXPECT_TRUE(page.thresholdField(alarm)->isEnabled());
        for (int zone = 0; zone < kAlarmZones; ++zone) {
            for (int output = 0; output < 3; ++output)
                EXPECT_TRUE(page.alarmBox(zone, output)->isEnabled()) << zone << output;
            EXPECT_EQ(page.alarmBox(zone, 3)->isEnabled(), buzzer) << zone;
        }
    }
    // With 64 set, alarm 1 alone is on. Threshold 2 and zone 2 are disabled, while zone 1 stays
    // enabled.
    header.masterField(master::kConfiguration) = "64"; // alarm 1 only
    dialog.storeAndClearPanel();
    MasterMeasurementsPage& page = measurements();
    EXPECT_TRUE(page.thresholdField(1)->isEnabled());
    EXPECT_FALSE(page.thresholdField(2)->isEnabled());
    EXPECT_TRUE(page.alarmBox(1, 0)->isEnabled());
    EXPECT_FALSE(page.alarmBox(2, 0)->isEnabled());
}

TEST_F(ParameterDialogTest, BuzzerBitOfADisabledBuzzerIsClearedOnHide) {
    header.masterField(master::kConfiguration) = "448";
    // Each zone has 8 bits, and the output is the bit within them. Zone 3, output 2 is bit 26 and
    // output 3 (the buzzer) is bit 27, so the stored word starts as 201326592.
    const std::uint32_t redAboveT3 = 1u << (3 * 8 + 2), buzzerAboveT3 = 1u << (3 * 8 + 3);
    header.masterField(master::kAlarmConfig) = std::to_string(redAboveT3 | buzzerAboveT3);
    MasterMeasurementsPage& page = measurements();
    EXPECT_TRUE(page.alarmBox(3, 2)->isChecked());
    // Under 448 the buzzer column is disabled and shows unchecked even though bit 27 is set.
    // Storing then writes the word without it, which is 67108864.
    EXPECT_FALSE(page.alarmBox(3, 3)->isChecked());
    ASSERT_TRUE(dialog.storeAndClearPanel());
    EXPECT_EQ(header.masterField(master::kAlarmConfig), std::to_string(redAboveT3));
}

TEST_F(ParameterDialogTest, ReadOnlyDialogKeepsTheAlarmWord) {
    // In Consultation the whole page is disabled (see the modes test). Unlike the disabled buzzer
    // column above, that must not clear any alarm bit.
    dialog.setMode(ParameterDialogMode::Consultation);
    const std::string word = header.masterField(master::kAlarmConfig);
    measurements();
    ASSERT_TRUE(dialog.storeAndClearPanel());
    EXPECT_EQ(header.masterField(master::kAlarmConfig), word) << "disabled widgets are not disabled boxes";
}

TEST_F(ParameterDialogTest, LeftmostBoxOfEachGroupIsItsHighestBit) {
    dialog.setAdministratorMode(true);
    // The mouse click needs the boxes on a shown window.
    dialog.show();
    struct Case {
        bool msb;
        const char* master;
    };
    // Each group has 8 boxes. Box 0 of the low group is bit 7 (128) and box 0 of the high group is
    // bit 15 (32768). The decimal field follows the click at once, and storing writes the same
    // number.
    for (const Case& c : {Case{false, "128"}, Case{true, "32768"}}) {
        // The store at the end of the previous pass took the page away, so this configuration of 0
        // is what the page shows next.
        header.masterField(master::kConfiguration) = "0";
        auto& page = this->page<MasterConfigurationPage>(0, 2);
        QCheckBox* box = c.msb ? page.msbBox(0) : page.lsbBox(0);
        ASSERT_TRUE(box->isEnabled());
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(page.decimalField()->text(), c.master);
        ASSERT_TRUE(dialog.storeAndClearPanel());
        EXPECT_EQ(header.masterField(master::kConfiguration), c.master);
    }
}

TEST_F(ParameterDialogTest, BitGroupsAndAdministratorFieldsWaitForAdministratorMode) {
    auto& configuration = page<SensorConfigurationPage>(1, 5);
    EXPECT_FALSE(configuration.lsbBox(0)->isEnabled());
    // The general page's first line edit holds the instrument number. It is looked up before its
    // page is chosen and still checked after the mode changes.
    auto* instrument = dialog.page(0, 0)->findChild<QLineEdit*>();
    dialog.choosePage(0, 0);
    EXPECT_TRUE(instrument->isReadOnly());
    EXPECT_EQ(instrument->text(), "R1042");
    // Switching the mode changes widgets on pages that are already built: neither page is chosen
    // again.
    dialog.setAdministratorMode(true);
    EXPECT_FALSE(instrument->isReadOnly());
    EXPECT_TRUE(configuration.lsbBox(0)->isEnabled());
}

TEST_F(ParameterDialogTest, PeriodAbove240IsCutWhenTheFieldIsLeft) {
    // The period is cut to 240 when focus leaves the field, not while typing. The cut value is
    // then the one stored.
    QLineEdit* period = measurements().periodField();
    period->setText("500");
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(period, &leave);
    EXPECT_EQ(period->text(), "240");
    ASSERT_TRUE(dialog.storeAndClearPanel());
    EXPECT_EQ(header.masterField(master::kIntegrationTime), "240");
}

TEST_F(ParameterDialogTest, NextMaintenanceFollowsLastMaintenanceAndInterval) {
    dialog.setAdministratorMode(true);
    dialog.choosePage(0, 0);
    // These fields have no names to look them up by, so each is found by the text it shows.
    const auto fields = dialog.page(0, 0)->findChildren<QLineEdit*>();
    auto field = [&](const char* text) {
        for (QLineEdit* f : fields)
            if (f->text() == text)
                return f;
        ADD_FAILURE() << text;
        // Returns some field after the failure so that the rest of the test can still run.
        return fields.front();
    };
    QLineEdit* last = field("01/2025");
    QLineEdit* interval = field("2");
    // Next maintenance is last maintenance plus the interval in years. 03/2015 plus 1 gives
    // 03/2016, just as the header's 01/2025 plus 2 gave 01/2027.
    last->setText("03/2015");
    interval->setText("1");
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(interval, &leave);
    ASSERT_TRUE(dialog.storeAndClearPanel());
    EXPECT_EQ(header.masterField(master::kNextMaintenance), "03/2016");

    // A month that cannot be read: the general error handler's message, nothing computed.
    dialog.choosePage(0, 0);
    // Month 13 cannot be read. Leaving the field reports one error naming the text, and nothing is
    // computed.
    field("03/2015")->setText("13/2015");
    QApplication::sendEvent(field("13/2015"), &leave);
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages.front().kind, MessageKind::Error);
    EXPECT_NE(ui.messages.front().text.find("13/2015"), std::string::npos);
}

TEST_F(ParameterDialogTest, CommentOfTwoLinesComesBackAsTwoLines) {
    dialog.show();
    auto& comments = page<MasterCommentsPage>(0, 3);
    // A line break and a semicolon both become a tab in the header: "a\nb;c" is stored as
    // "a\tb\tc".
    comments.commentField()->setPlainText("a\nb;c");
    // Accepting stores the shown page and also writes the header into the settings file, which
    // loadParameterFile reads back below.
    dialog.done(QDialog::Accepted);
    EXPECT_EQ(header.masterField(master::kComment), "a\tb\tc");
    HeaderValues kept;
    loadParameterFile(settings(), kept);
    EXPECT_EQ(kept.masterField(master::kComment), "a\tb\tc");

    dialog.show();
    dialog.choosePage(0, 3);
    // When shown again, each tab becomes a line break, so the semicolon comes back as a line break
    // as well.
    EXPECT_EQ(comments.commentField()->toPlainText(), "a\nb\nc");
    dialog.done(QDialog::Rejected);
}

TEST_F(ParameterDialogTest, CommentTypingStopsAt240Characters) {
    auto& comments = page<MasterCommentsPage>(0, 3);
    // 239 characters leave room for one more. Of "yz" only "y" is taken, which puts the limit at
    // 240.
    comments.commentField()->setPlainText(QString(239, QLatin1Char('x')));
    comments.commentField()->moveCursor(QTextCursor::End);
    QTest::keyClicks(comments.commentField(), "yz");
    EXPECT_EQ(comments.commentField()->toPlainText(), QString(239, QLatin1Char('x')) + "y");
}

TEST_F(ParameterDialogTest, RadonCoefficientFollowsMasterBit9WhoeverTheUserIs) {
    struct Case {
        const char* configuration;
        bool administrator;
        bool readOnly;
    };
    // The coefficient is editable exactly when master bit 9 (512) is clear. 4544 (4096 + 256 + 128
    // + 64) leaves it clear and 512 sets it. The administrator flag makes no difference in either
    // case.
    for (const Case& c : {Case{"4544", false, false}, Case{"512", false, true}, Case{"512", true, true},
                          Case{"4544", true, false}}) {
        SCOPED_TRACE(c.configuration);
        header.masterField(master::kConfiguration) = c.configuration;
        dialog.setAdministratorMode(c.administrator);
        dialog.storeAndClearPanel();
        EXPECT_EQ(page<SensorRadonPage>(1, 1).radonCoefficientField()->isReadOnly(), c.readOnly);
    }
}

TEST_F(ParameterDialogTest, FieldThatIsNotANumberIsReportedAndChangesNothing) {
    // Shown: a battery voltage that is not a number shows no page.
    header.masterField(master::kMinimumBattery) = "3.6V";
    dialog.choosePage(0, 1);
    EXPECT_EQ(dialog.shownPage(), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages.back().text.find("3.6V"), std::string::npos);

    // Hidden: a comma typed as separator keeps the page and the header as they were.
    header.masterField(master::kMinimumBattery) = "36";
    dialog.setAdministratorMode(true);
    MasterMeasurementsPage& page = measurements();
    // The period is valid, yet it must not be stored either. Storing is all or nothing, so one bad
    // field keeps every field of the page out of the header.
    page.periodField()->setText("20");
    page.findChildren<QLineEdit*>().at(1)->setText("3,6");
    const HeaderValues before = header;
    // Leaving the page with "3,6" in its second field is refused. The page stays shown and a
    // second message is added.
    dialog.choosePage(0, 0);
    EXPECT_EQ(dialog.shownPage(), &page);
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(header.masterField(master::kIntegrationTime), before.masterField(master::kIntegrationTime));
    // Closing is refused too, because the page cannot be stored.
    dialog.done(QDialog::Rejected);
    EXPECT_TRUE(dialog.shownPage() == &page) << "the dialog stays open with the page";
}

TEST_F(ParameterDialogTest, ModeNamingNoItemIsKeptUnlessChosen) {
    // 7 names no item of the mode list. Storing the page untouched keeps 7; only choosing an item
    // writes that item's index, here 1.
    header.masterField(master::kOperatingMode) = "7";
    dialog.choosePage(0, 0);
    ASSERT_TRUE(dialog.storeAndClearPanel());
    EXPECT_EQ(header.masterField(master::kOperatingMode), "7");
    dialog.choosePage(0, 0);
    dialog.page(0, 0)->findChild<QComboBox*>()->setCurrentIndex(1);
    ASSERT_TRUE(dialog.storeAndClearPanel());
    EXPECT_EQ(header.masterField(master::kOperatingMode), "1");
}

TEST_F(ParameterDialogTest, ModesShowTheirButtonsAndConsultationEditsNothing) {
    struct Case {
        ParameterDialogMode mode;
        QString caption;
        std::vector<QString> visible;
    };
    // All six captions are checked in every mode. A button must be visible exactly when it is
    // listed for that mode.
    const std::vector<QString> all = {"Read Probe", "Write Probe", "Load File",
                                      "Save File",  "Initialize",  "Close"};
    for (const Case& c :
         {Case{ParameterDialogMode::Initialization, "Initialisation", {"Initialize", "Close"}},
          Case{ParameterDialogMode::Configuration,
               "Parameters",
               {"Read Probe", "Write Probe", "Load File", "Save File", "Close"}},
          Case{ParameterDialogMode::Consultation, "Parameters", {"Close"}}}) {
        dialog.setMode(c.mode);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), c.caption);
        for (const QString& caption : all)
            EXPECT_EQ(dialog.button(caption)->isVisible(),
                      std::find(c.visible.begin(), c.visible.end(), caption) != c.visible.end())
                << caption.toStdString();
        EXPECT_EQ(dialog.shownPage(), dialog.page(0, 0)) << "showing starts on the general page";
        // Consultation shows the same pages but disables them. That is why nothing can be edited.
        EXPECT_EQ(dialog.shownPage()->isEnabled(), c.mode != ParameterDialogMode::Consultation);
        dialog.done(QDialog::Rejected);
    }
}

TEST_F(ParameterDialogTest, ProbeButtonsOnlySignal) {
    int reads = 0, writes = 0, initializations = 0;
    QObject::connect(&dialog, &ParameterDialog::readProbeRequested, [&] { ++reads; });
    QObject::connect(&dialog, &ParameterDialog::writeProbeRequested, [&] { ++writes; });
    QObject::connect(&dialog, &ParameterDialog::initializeRequested, [&] { ++initializations; });
    // The probe buttons only emit their signals: nothing here reaches a probe, and each signal
    // fires once.
    dialog.button("Read Probe")->click();
    dialog.button("Write Probe")->click();
    dialog.button("Initialize")->click();
    EXPECT_EQ(std::tie(reads, writes, initializations), std::make_tuple(1, 1, 1));
    // While a workflow fills the header, nothing in the dialog can touch it, closing included.
    dialog.show();
    // While a workflow runs, the buttons are disabled and done() is ignored, so the dialog stays
    // open.
    dialog.setWorkflowRunning(true);
    for (const char* caption : {"Read Probe", "Write Probe", "Load File", "Close"})
        EXPECT_FALSE(dialog.button(caption)->isEnabled()) << caption;
    dialog.done(QDialog::Accepted);
    EXPECT_TRUE(dialog.isVisible());
    dialog.setStatusText("Reading Parameters...");
    // The progress is kept within 100: 140 is read back as 100.
    dialog.setProgress(140);
    EXPECT_EQ(dialog.statusText(), "Reading Parameters...");
    EXPECT_EQ(dialog.progress(), 100);
    dialog.setWorkflowRunning(false);
    EXPECT_TRUE(dialog.button("Read Probe")->isEnabled());
    dialog.done(QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// What the probe workflows rely on: storing the page shown without taking it away, and showing the header
// again once they changed it.
TEST_F(ParameterDialogTest, WorkflowsStoreAndRefreshThePageShown) {
    // measurementsPage() is the same object the dialog shows at tab 0, row 1.
    MasterMeasurementsPage& page = measurements();
    EXPECT_EQ(&dialog.measurementsPage(), &page);
    page.periodField()->setText("60");
    // Unlike storeAndClearPanel, storeShownPage leaves the page on screen.
    ASSERT_TRUE(dialog.storeShownPage());
    EXPECT_EQ(header.masterField(master::kIntegrationTime), "60");
    EXPECT_EQ(dialog.shownPage(), &page);

    header.masterField(master::kIntegrationTime) = "5"; // as read from a probe
    // showHeader shows the header again on the page already shown, so a value a workflow put in
    // appears.
    dialog.showHeader();
    EXPECT_EQ(page.periodField()->text(), "5");

    // With an emptied threshold and "x" in the second field, the store fails. Threshold 1 keeps
    // its 300 in the header, since nothing of the page is stored.
    page.thresholdField(1)->setText("");
    page.findChildren<QLineEdit*>().at(1)->setText("x");
    EXPECT_FALSE(dialog.storeShownPage());
    EXPECT_EQ(header.masterField(master::kRadonAlarm1), "300");
}

TEST_F(ParameterDialogTest, ClosingStoresThePageShownAndKeepsTheHeaderInTheSettings) {
    // Keys outside the parameter sections must survive the dialog writing the header into the same
    // file.
    writeBytes(settings(), "[SETTINGS]\r\nWidth=900\r\n");
    dialog.show();
    MasterMeasurementsPage& page = measurements();
    page.periodField()->setText("30");
    // Even a rejected close stores the shown page, here the period 30, and writes the header to
    // the settings file.
    dialog.done(QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(header.masterField(master::kIntegrationTime), "30");
    HeaderValues kept;
    loadParameterFile(settings(), kept);
    for (int e = 0; e < kWorkingElements; ++e)
        ASSERT_EQ(kept[e], header[e]) << e;
    EXPECT_EQ(readProfileString(settings(), "SETTINGS", "Width", ""), "900");
}

TEST_F(ParameterDialogTest, SavedParameterFileLoadsBackIdentical) {
    const fs::path file = directory / "probe.par";
    files.saveAnswer = toQString(file);
    // UTF-8 in the header is written in the file as one byte per accented letter, 0xE9 for "é".
    // Loading turns it back into the same UTF-8.
    header.masterField(master::kComment) = "Cave \xC3\xA9t\xC3\xA9"; // "été": one byte each in the file
    dialog.button("Save File")->click();
    const std::string bytes = readBytes(file);
    // The file starts with the Master section and its key 1, with CRLF line ends.
    EXPECT_EQ(bytes.substr(0, 12), "[Master]\r\n1=");
    EXPECT_NE(bytes.find("32=Cave \xE9t\xE9\r\n"), std::string::npos);

    const HeaderValues saved = header;
    for (int e = 0; e < kWorkingElements; ++e)
        header[e] = "changed";
    files.loadAnswer = toQString(file);
    dialog.button("Load File")->click();
    for (int e = 0; e < kWorkingElements; ++e)
        ASSERT_EQ(header[e], saved[e]) << e;
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ParameterDialogTest, SaveFileDoesNotStoreThePageShownButLoadFileDoes) {
    const fs::path file = directory / "probe.par";
    files.saveAnswer = toQString(file);
    measurements().periodField()->setText("30");
    dialog.button("Save File")->click();
    // Saving writes the header as it is, so key 5 (the period) still reads 15 although the page
    // shows 30. The page stays shown.
    EXPECT_EQ(readProfileString(file, "Master", "5", ""), "15") << "the edit was not stored yet";
    EXPECT_EQ(dialog.shownPage(), dialog.page(0, 1));

    // Load File stores the shown page and takes it away even when no file is chosen.
    files.loadAnswer.clear(); // cancelled: the page is stored all the same, nothing loaded
    dialog.button("Load File")->click();
    EXPECT_EQ(header.masterField(master::kIntegrationTime), "30");
    EXPECT_EQ(dialog.shownPage(), nullptr);
}

TEST_F(ParameterDialogTest, LoadFileTakesOnlyAFileItCanUseWhole) {
    const fs::path file = directory / "set.par";
    const HeaderValues before = header;
    // Each file is either taken whole or refused whole with one message. A refused file leaves
    // every working element as it was before the test.
    struct Case {
        const char* bytes;
        const char* message; // nullptr: loaded
    } cases[] = {
        {"[Master]\r\n1=R7\r\n5=20\r\n", "no sensor count"},
        {"[Master]\r\n1=R7\r\n4=1\r\n5=20\r\n[Master]\r\n1=R8\r\n", "line 5: \"[Master]\" repeats a section"},
        {"[Master]\r\n1=R7\r\n[\r\n4=1\r\n", "line 3: \"[\" is not a section line"},
        {"[Master]\r\n1=R7\r\nstray text\r\n", "line 3: \"stray text\" is neither a section nor a key"},
        {"[Master]\r\n1=R7\r\n4=1\r\n5=abc\r\n", "\"abc\", is not whole minutes"},
        {"[Master]\r\n1=R7\r\n4=9\r\n5=20\r\n", "is not a sensor count from 0 to 4"},
        {"\xEF\xBB\xBF[Master]\r\n1=R\xC3\xA9\r\n4=0\r\n5=20\r\n", nullptr}, // UTF-8 with its mark
    };
    for (const Case& c : cases) {
        writeBytes(file, c.bytes);
        files.loadAnswer = toQString(file);
        ui.messages.clear();
        dialog.button("Load File")->click();
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u) << c.bytes;
            EXPECT_NE(ui.messages[0].text.find(c.message), std::string::npos) << ui.messages[0].text;
            for (std::size_t element = 0; element < std::size_t(kWorkingElements); ++element)
                ASSERT_EQ(header[element], before[element]) << "nothing taken from a refused file";
        } else {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_EQ(header.masterField(master::kProbeNumber), "R\u00E9");
            EXPECT_EQ(header.masterField(master::kIntegrationTime), "20");
            // A key the file lacks is not kept from the header: it becomes "0".
            EXPECT_EQ(header.field(1, 0), "0") << "keys the file lacks read 0";
        }
    }
}

TEST_F(ParameterDialogTest, ParameterFileThatCannotBeWrittenOrReadIsNamedAndChangesNothing) {
    const HeaderValues before = header;
    // Saving into a folder that does not exist fails with one message naming the path.
    files.saveAnswer = toQString(directory / "no such folder" / "p.par");
    dialog.button("Save File")->click();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages.back().text.find("no such folder"), std::string::npos);

    const fs::path unreadable = directory / "folder.par";
    // A directory cannot be read as a file. Loading it fails with a message naming it, and the
    // header stays whole.
    fs::create_directory(unreadable);
    files.loadAnswer = toQString(unreadable);
    dialog.button("Load File")->click();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_NE(ui.messages.back().text.find("folder.par"), std::string::npos);
    for (int e = 0; e < kHeaderElements; ++e)
        ASSERT_EQ(header[e], before[e]) << e;
}

} // namespace
} // namespace velmor::test
