// SPDX-License-Identifier: GPL-3.0-or-later
// Maintenance access: the identification dialog's passwords, the administration dialog, the "Access" setting,
// and the parameter dialog's menu entries.
#include "access/temporary_code.hpp"
#include "app/config/parameter_dialog.hpp"
#include "app_support.hpp"
#include "files/parameter_file.hpp"
#include "files/profile_file.hpp"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

constexpr DateTime kToday = 46'003.6; // 12 December 2025, in the afternoon
// The whole-day part of kToday. Codes are made from a day number, so the cases below take today's,
// a later and an earlier day's code from this value, while the dialog's clock returns kToday with
// its fraction of a day.
constexpr DateTime kTodayDay = 46'003;

// Returns a new QSettings in user scope on the same organisation and application names each time,
// so a test can remove, set or read the "Access" key around the windows it builds.
QSettings userSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("Trevon"), QStringLiteral("Velmor"));
}

// The temporary code of one day. value() throws std::bad_optional_access if encodePassword gives
// nothing, which fails the test instead of comparing against an empty text.
std::string codeFor(DateTime day) {
    return encodePassword(day).value();
}

// Each case types a text and presses Enter, then checks three things: whether the dialog closed,
// which verdict it kept, and whether "Wrong Password !" was shown. Codes for today and for 30 days
// ahead pass, and yesterday's is refused. An upper-cased password, a code cut to 6 characters and
// a code with one extra digit are also refused.
TEST(IdentificationDialog, AcceptsThePasswordsAndTheCodesOfTodayOnward) {
    struct Case {
        std::string text;
        bool accepted;
        PasswordVerdict verdict;
    };
    const Case cases[] = {
        {"mirtal52", true, PasswordVerdict::Maintenance},
        {"mirtal52873", true, PasswordVerdict::Administrator},
        {codeFor(kTodayDay), true, PasswordVerdict::TemporaryCode},
        {codeFor(kTodayDay + 30), true, PasswordVerdict::TemporaryCode},
        {codeFor(kTodayDay - 1), false, PasswordVerdict::Wrong},
        {"MIRTAL52", false, PasswordVerdict::Wrong},
        {codeFor(kTodayDay).substr(0, 6), false, PasswordVerdict::Wrong},
        {codeFor(kTodayDay) + "0", false, PasswordVerdict::Wrong},
        {"", false, PasswordVerdict::Wrong},
    };
    RecordingUserInterface ui;
    IdentificationDialog dialog(ui, [] { return kToday; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared on each case, so the one-message check on a refusal counts only this case's
        // message.
        ui.messages.clear();
        // The same dialog is reopened for every case. The next line checks that opening empties
        // the field; otherwise keyClicks would append to the last case's text.
        dialog.open();
        EXPECT_TRUE(dialog.passwordField()->text().isEmpty()) << "showing clears the field";
        QTest::keyClicks(dialog.passwordField(), QString::fromStdString(c.text));
        QTest::keyClick(dialog.passwordField(), Qt::Key_Return); // Enter presses "OK"
        EXPECT_EQ(dialog.isVisible(), !c.accepted);
        EXPECT_EQ(dialog.verdict(), c.verdict);
        if (c.accepted) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_TRUE(ui.messages.empty());
        } else {
            // ASSERT, so front() below is never read on an empty list.
            ASSERT_EQ(ui.texts(), std::vector<std::string>{"Wrong Password !"});
            EXPECT_EQ(ui.messages.front().kind, MessageKind::Information);
            // A refused password leaves the dialog open. It is closed here before the next case
            // opens it again.
            dialog.reject();
        }
    }
}

TEST(IdentificationDialog, MasksTheFieldAndLimitsItTo16Characters) {
    RecordingUserInterface ui;
    IdentificationDialog dialog(ui, [] { return kToday; });
    EXPECT_EQ(dialog.passwordField()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.passwordField()->maxLength(), 16);
    // The cancel button is taken as the second QPushButton child, so this depends on the order in
    // which the dialog creates its buttons.
    auto* cancel = dialog.findChildren<QPushButton*>().at(1);
    EXPECT_EQ(cancel->text(), "Annuler");
    dialog.open();
    cancel->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(AdministrationDialog, CreatesAndChecksTemporaryCodes) {
    RecordingUserInterface ui;
    AdministrationDialog dialog(ui);
    EXPECT_EQ(dialog.codeOut()->text(), "0000000");
    EXPECT_EQ(dialog.dateIn()->text(), "01/01/00");

    // The date is typed with a two-digit year. The expected code comes from the same day parsed
    // with a four-digit year, so "26" must be read as 2026.
    dialog.dateIn()->setText("25/12/26");
    dialog.createButton()->click();
    const QString code = dialog.codeOut()->text();
    EXPECT_EQ(code.size(), 7);
    EXPECT_EQ(code.toStdString(), codeFor(*parseDateTime("25/12/2026", kDatePattern)));
    dialog.codeIn()->setText(code);
    dialog.checkButton()->click();
    EXPECT_EQ(dialog.dateOut()->text(), "25/12/26");
    EXPECT_TRUE(ui.messages.empty());

    // A code that does not decode gets the same message as a wrong password and leaves the last
    // decoded date shown.
    dialog.codeIn()->setText("1234567");
    dialog.checkButton()->click();
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Wrong Password !"});
    EXPECT_EQ(dialog.dateOut()->text(), "25/12/26");

    // 31 February does not exist. Creating reports an Error that names the typed text, and the
    // code created before stays in codeOut.
    dialog.dateIn()->setText("31/02/26");
    dialog.createButton()->click();
    // Two messages: the refused code's above and this error.
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages.back().kind, MessageKind::Error);
    EXPECT_NE(ui.messages.back().text.find("31/02/26"), std::string::npos);
    EXPECT_EQ(dialog.codeOut()->text(), code);
}

// Removes the "Access" setting before and after each test, so no test starts up with another's
// choice. Also copies the animation into the program directory as constrct.gif, the picture the
// administration dialog shows.
class Access : public ProgramFixture {
protected:
    Access() {
        userSettings().remove(QStringLiteral("Access"));
        fs::copy_file(VELMOR_ANIMATION, directory / "constrct.gif");
    }
    ~Access() override { userSettings().remove(QStringLiteral("Access")); }

    // The Maintenance entry must show the identification dialog before the password is typed. An
    // ASSERT failing in this void helper returns only from the helper, so the test goes on.
    void identify(MainWindow& w, const QString& password) {
        w.menu().maintenance->trigger();
        IdentificationDialog& dialog = w.maintenance().identificationDialog();
        ASSERT_TRUE(dialog.isVisible());
        QTest::keyClicks(dialog.passwordField(), password);
        QTest::keyClick(dialog.passwordField(), Qt::Key_Return);
    }
    // Uses the read-only state of the first QLineEdit on the parameter dialog's first page to
    // stand for whether the administrator's fields can be edited.
    bool administratorFieldsWritable(MainWindow& w) {
        return !w.parameterDialog().page(0, 0)->findChild<QLineEdit*>()->isReadOnly();
    }
};

TEST_F(Access, MaintenancePasswordUnlocksConfigurationForTheRun) {
    MainWindow& w = makeWindow();
    EXPECT_FALSE(w.menu().configuration->isEnabled());
    EXPECT_FALSE(administratorFieldsWritable(w));

    identify(w, "wrong");
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Wrong Password !"});
    EXPECT_FALSE(w.access().configurationUnlocked());
    // Closes the dialog that the refused password left open.
    w.maintenance().identificationDialog().reject();

    identify(w, "mirtal52");
    EXPECT_TRUE(w.access().configurationUnlocked());
    EXPECT_TRUE(w.menu().configuration->isEnabled());
    EXPECT_TRUE(administratorFieldsWritable(w));
    // The maintenance password unlocks configuration without opening the administration dialog.
    EXPECT_FALSE(w.maintenance().administrationDialog().isVisible());
}

TEST_F(Access, AdministratorPasswordOpensAdministrationWhoseBoxIsKeptAsTheAccessSetting) {
    MainWindow& w = makeWindow();
    identify(w, "mirtal52873");
    AdministrationDialog& administration = w.maintenance().administrationDialog();
    ASSERT_TRUE(administration.isVisible());
    EXPECT_FALSE(administration.picture()->pixmap().isNull()) << "constrct.gif of the program directory";
    EXPECT_TRUE(w.menu().configuration->isEnabled());
    EXPECT_FALSE(administration.automaticUnlock());
    EXPECT_FALSE(userSettings().contains("Access")) << "written only when the dialog closes";
    administration.reject();
    // Cancelling writes the setting too; with the box unchecked the value is "Manuel".
    EXPECT_EQ(userSettings().value("Access").toString(), "Manuel");

    identify(w, "mirtal52873");
    administration.setAutomaticUnlock(true);
    administration.accept();
    EXPECT_EQ(userSettings().value("Access").toString(), "Auto");
}

TEST_F(Access, AutoUnlocksAtStartUp) {
    // Only the exact text "Auto" unlocks. "auto" shows that the comparison is case-sensitive, and
    // "Manuel" that the other stored value keeps things locked.
    for (const char* setting : {"Auto", "Manuel", "auto"}) {
        SCOPED_TRACE(setting);
        userSettings().setValue("Access", setting);
        // Destroys the previous window, so makeWindow builds a new one that reads the setting at
        // start-up.
        window.reset();
        MainWindow& w = makeWindow();
        const bool automatic = std::string(setting) == "Auto";
        EXPECT_EQ(w.menu().configuration->isEnabled(), automatic);
        EXPECT_EQ(administratorFieldsWritable(w), automatic);
        EXPECT_EQ(w.maintenance().administrationDialog().automaticUnlock(), automatic);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST_F(Access, ParametersShowTheLoadedHeaderAndConfigurationTheKeptSet) {
    // Automatic access, so the Configuration entry can be triggered later without a password.
    userSettings().setValue("Access", "Auto");
    MainWindow& w = makeWindow();
    // Parameters stays disabled until a file is loaded.
    EXPECT_FALSE(w.menu().parameters->isEnabled());
    const fs::path file = directory / "probe.mra";
    fs::copy_file(testData("small.mra"), file);
    w.openFile(toQString(file));
    ASSERT_TRUE(w.menu().parameters->isEnabled());

    w.menu().parameters->trigger();
    ParameterDialog& dialog = w.parameterDialog();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.mode(), ParameterDialogMode::Consultation);
    EXPECT_EQ(dialog.header().masterField(master::kProbeNumber), "R 0042");
    dialog.done(QDialog::Rejected);
    HeaderValues kept;
    // Reads the program directory's velmor.ini back to see what closing the consultation dialog
    // kept there.
    loadParameterFile(directory / "velmor.ini", kept);
    EXPECT_EQ(kept.masterField(master::kProbeNumber), "R 0042") << "closing keeps the header shown";

    // Changes the kept probe number in velmor.ini directly. Configuration must show this set, not
    // the header of the loaded file.
    writeProfileString(directory / "velmor.ini", "Master", "1", "R9");
    w.menu().configuration->trigger();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.mode(), ParameterDialogMode::Configuration);
    EXPECT_EQ(dialog.header().masterField(master::kProbeNumber), "R9");
    dialog.done(QDialog::Rejected);
    EXPECT_EQ(w.session().data().header.masterField(master::kProbeNumber), "R 0042")
        << "configuring a probe leaves the loaded data's header alone";
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace velmor::test
