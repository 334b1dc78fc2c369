// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/main_menu.hpp"

#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace velmor {

namespace {
// The blanks around the menu bar's captions only space them out: the translation is of the word alone.
QString spaced(const QString& caption, int before, int after) {
    return QString(before, QLatin1Char(' ')) + caption + QString(after, QLatin1Char(' '));
}

// Gives each item of a menu (or of the bar) a mnemonic: the first letter of its caption, in the language
// shown, that no item before it took, so that every item is reachable by keyboard in both languages.
void assignMnemonics(const QList<QAction*>& items) {
    QString taken;
    for (QAction* item : items) {
        QString caption = item->text();
        if (item->isSeparator() || caption.contains(QLatin1Char('&')))
            continue;
        for (qsizetype at = 0; at < caption.size(); ++at) {
            const QChar letter = caption[at].toLower();
            if (!letter.isLetterOrNumber() || taken.contains(letter))
                continue;
            taken += letter;
            caption.insert(at, QLatin1Char('&'));
            item->setText(caption);
            break;
        }
        if (QMenu* submenu = item->menu())
            assignMnemonics(submenu->actions());
    }
}
} // namespace

MainMenu buildMainMenu(QMenuBar& bar) {
    MainMenu menu;

    QMenu* file = bar.addMenu(spaced(MainMenu::tr("File"), 2, 2));
    menu.defaultDirectory = file->addAction(MainMenu::tr("Default Directory"));
    file->addSeparator();
    QMenu* language = file->addMenu(MainMenu::tr("Language"));
    menu.english = language->addAction(QStringLiteral("English"));
    menu.french = language->addAction(QStringLiteral("Français"));
    auto* languages = new QActionGroup(language);
    for (QAction* item : {menu.english, menu.french}) {
        item->setCheckable(true);
        languages->addAction(item);
    }
    file->addSeparator();
    menu.open = file->addAction(MainMenu::tr("Open"));
    menu.close = file->addAction(MainMenu::tr("Close"));
    menu.saveAs = file->addAction(MainMenu::tr("Save As"));
    menu.addToArchive = file->addAction(MainMenu::tr("Add to Archive"));
    menu.archive = file->addAction(MainMenu::tr("Archive"));
    menu.addToArchive->setEnabled(false);
    file->addSeparator();
    menu.exportData = file->addAction(MainMenu::tr("Export"));
    menu.print = file->addAction(MainMenu::tr("Print"));
    menu.report = file->addAction(MainMenu::tr("Report"));
    menu.screenshot = file->addAction(MainMenu::tr("Screenshot"));
    file->addSeparator();
    menu.exit = file->addAction(MainMenu::tr("Exit"));

    QMenu* probe = bar.addMenu(spaced(MainMenu::tr("Probe"), 2, 2));
    menu.read = probe->addAction(MainMenu::tr("Read All Data"));
    probe->addSeparator();
    menu.initialization = probe->addAction(MainMenu::tr("Initialization"));
    menu.configuration = probe->addAction(MainMenu::tr("Configuration"));
    probe->addSeparator();
    menu.test = probe->addAction(MainMenu::tr("Test"));
    probe->addSeparator();
    menu.stop = probe->addAction(MainMenu::tr("Stop"));

    menu.display = bar.addAction(spaced(MainMenu::tr("Display"), 2, 2));
    menu.volumicActivity = bar.addAction(spaced(MainMenu::tr("Volumic Activity"), 1, 1));
    menu.parameters = bar.addAction(spaced(MainMenu::tr("Parameters"), 2, 2));
    menu.maintenance = bar.addAction(spaced(MainMenu::tr("Maintenance"), 2, 2));
    menu.what = bar.addAction(spaced(QStringLiteral("?"), 8, 7));

    // The platform's usual keys; "Save As" takes the save key, since the data are always saved under a name.
    menu.open->setShortcut(QKeySequence::Open);
    menu.saveAs->setShortcut(QKeySequence::Save);
    menu.print->setShortcut(QKeySequence::Print);
    menu.exit->setShortcut(QKeySequence::Quit);
    menu.what->setShortcut(QKeySequence::HelpContents);
    assignMnemonics(bar.actions());

    menu.configuration->setEnabled(false);
    for (QAction* item : menu.dataActions())
        item->setEnabled(false);
    return menu;
}

} // namespace velmor
