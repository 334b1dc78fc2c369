#include "app/shell/main_menu.hpp"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace velmor {

namespace {
// The blanks around the menu bar's captions only space them out: the translation is of the word alone.
QString spaced(const QString& caption, int before, int after) {
    return QString(before, QLatin1Char(' ')) + caption + QString(after, QLatin1Char(' '));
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

    menu.configuration->setEnabled(false);
    for (QAction* item : menu.dataActions())
        item->setEnabled(false);
    return menu;
}

} // namespace velmor
