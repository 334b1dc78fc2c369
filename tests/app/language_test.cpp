// SPDX-License-Identifier: GPL-3.0-or-later
// The language: chosen by "Langue" at start-up from the satellite files beside the program, and changed from
// the menu by restarting the program.
#include "app/shell/language.hpp"
#include "app_support.hpp"
#include "files/settings.hpp"

#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QMenuBar>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

QString fileMenuCaption(const MainWindow& w) {
    return w.menuBar()->actions().constFirst()->text().remove(QLatin1Char('&'));
}

// Every item of the bar and its menus has a mnemonic of its own among its neighbours.
void expectMnemonics(const QList<QAction*>& items) {
    QString taken;
    for (const QAction* item : items) {
        // "?" has no letter to take: F1 reaches it.
        if (item->isSeparator() || !item->text().contains(QRegularExpression(QStringLiteral("\\w"))))
            continue;
        const qsizetype at = item->text().indexOf(QLatin1Char('&'));
        ASSERT_GE(at, 0) << item->text().toStdString();
        const QChar letter = item->text().at(at + 1).toLower();
        EXPECT_FALSE(taken.contains(letter)) << item->text().toStdString();
        taken += letter;
        if (item->menu())
            expectMnemonics(item->menu()->actions());
    }
}

using LanguageAtStartup = ProgramFixture;

TEST_F(LanguageAtStartup, TheSettingChoosesTheSatelliteFile) {
    struct Case {
        const char* name;
        const char* ini; // nullptr: no settings file
        std::vector<std::string> satellites; // "bin/..." beside the program, "share/..." in the data folder
        std::vector<std::string> damaged;    // present, but not translation files
        const char* used;                    // "" for the built-in texts
        bool frenchChecked;
    };
    // clang-format off
    const Case cases[] = {
        {"French, three-letter file", "Francais", {"bin/velmor.fra", "bin/velmor.fr"}, {}, "bin/velmor.fra", true},
        {"French, two-letter file only", "Francais", {"bin/velmor.fr"}, {}, "bin/velmor.fr", true},
        {"French, three-letter file unreadable", "Francais", {"bin/velmor.fr"}, {"bin/velmor.fra"}, "bin/velmor.fr", true},
        {"French, installed in the data folder", "Francais", {"share/velmor.fra"}, {}, "share/velmor.fra", true},
        {"French, beside the program first", "Francais", {"bin/velmor.fr", "share/velmor.fra"}, {}, "bin/velmor.fr", true},
        {"French, no satellite file", "Francais", {}, {}, "", true},
        {"English with a French file", "English", {"bin/velmor.fra", "share/velmor.fra"}, {}, "", false},
        {"another value selects French", "Deutsch", {"share/velmor.fra"}, {}, "share/velmor.fra", true},
        {"no settings file", nullptr, {"bin/velmor.fra"}, {}, "", false},
    };
    // clang-format on
    const QString program = toQString(directory / "bin" / "velmor");
    const QString translations = toQString(directory / "share");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* folder : {"bin", "share"}) {
            fs::remove_all(directory / folder);
            fs::create_directories(directory / folder);
        }
        for (const std::string& name : c.satellites)
            fs::copy_file(VELMOR_SATELLITE, directory / name);
        for (const std::string& name : c.damaged)
            writeBytes(directory / name, "not a translation");
        fs::remove(directory / "velmor.ini");
        if (c.ini)
            SettingsFile(directory / "velmor.ini").writeLanguage(c.ini);

        const auto language = loadLanguageOf(SettingsFile(directory / "velmor.ini"), program, translations);
        MainWindow& w = makeWindow();

        const bool used = *c.used != '\0';
        EXPECT_EQ(language->file(), used ? toQString(directory / c.used) : QString());
        EXPECT_EQ(fileMenuCaption(w), used ? "  Fichier  " : "  File  ");
        EXPECT_EQ(w.menu().parameters->text().remove(QLatin1Char('&')),
                  used ? "  Paramètres  " : "  Parameters  ");
        expectMnemonics(w.menuBar()->actions());
        EXPECT_EQ(w.menu().french->isChecked(), c.frenchChecked);
        EXPECT_EQ(w.menu().english->isChecked(), !c.frenchChecked);
        // Qt's own dialogs (file, print) follow, where the system holds their translation.
        if (QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_fr.qm")) {
            EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:") != "File &name:", used);
        }
        window.reset();
    }
    // Gone with its module: the next windows are in English again.
    EXPECT_EQ(fileMenuCaption(makeWindow()), "  File  ");
}

TEST(SatelliteCandidates, TheProgramsExtensionIsReplacedOrAdded) {
    EXPECT_EQ(
        satelliteCandidates("/usr/bin/velmor", "/usr/share/velmor/translations", Language::French),
        QStringList({"/usr/bin/velmor.fra", "/usr/bin/velmor.fr", "/usr/share/velmor/translations/velmor.fra",
                     "/usr/share/velmor/translations/velmor.fr"}));
    EXPECT_EQ(satelliteCandidates("/opt/v.1/velmor.exe", "", Language::English),
              QStringList({"/opt/v.1/velmor.eng", "/opt/v.1/velmor.en"}));
}

class LanguageChange : public ProgramFixture {
protected:
    MainWindow& makeRestartingWindow() {
        MainWindow& w = makeWindow();
        w.setRestart({{"/opt/velmor/velmor", {"--simulate", "/data/a.mra"}, "/home/operator"},
                      [this](const ProgramStart& start) { launched.push_back(start); },
                      [this] { ++ended; }});
        return w;
    }
    std::vector<ProgramStart> launched;
    int ended = 0;
};

TEST_F(LanguageChange, WritesTheChoiceAndRestartsAtOnceWithoutTheExitQuestion) {
    struct Case {
        const char* name;
        const char* before;
        bool chooseFrench;
        const char* written;
    };
    const Case cases[] = {
        {"to French", "English", true, "Francais"},
        {"to English", "Francais", false, "English"},
        {"the language already in use", "English", false, "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(directory / "velmor.ini");
        SettingsFile(directory / "velmor.ini").writeLanguage(c.before);
        launched.clear();
        ended = 0;
        MainWindow& w = makeRestartingWindow();
        w.openFile(toQString(testData("small.mra"))); // freshly loaded data would be asked about at exit
        w.show();
        ui.messages.clear();

        (c.chooseFrench ? w.menu().french : w.menu().english)->trigger();

        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0].program, "/opt/velmor/velmor");
        // The file shown comes back, not the one named when the run started.
        EXPECT_EQ(launched[0].arguments, QStringList({"--simulate", toQString(testData("small.mra"))}));
        EXPECT_EQ(launched[0].directory, "/home/operator");
        EXPECT_EQ(ended, 1);
        const SettingsFile settings(directory / "velmor.ini");
        EXPECT_EQ(settings.language(), c.written);
        // The run ends as it is: no question, and the window's geometry is not written.
        EXPECT_TRUE(w.close());
        EXPECT_TRUE(ui.messages.empty());
        EXPECT_EQ(settings.readInt("SETTINGS", "Width", -1), -1);
    }
}

TEST_F(LanguageChange, AChoiceThatCannotBeWrittenIsReportedAndRestartsNothing) {
    MainWindow& w = makeRestartingWindow();
    fs::create_directory(directory / "velmor.ini"); // the settings file cannot be replaced

    w.menu().french->trigger();

    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(ended, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
}

} // namespace
} // namespace velmor::test
