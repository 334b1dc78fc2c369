#include "app/shell/main_menu.hpp"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace velmor {

namespace {
QString text(const char* source) {
    return QCoreApplication::translate("velmor::MainMenu", source);
}
} // namespace

MainMenu buildMainMenu(QMenuBar& bar) {
    MainMenu menu;

    QMenu* file = bar.addMenu(text("  File  "));
    menu.defaultDirectory = file->addAction(text("Default Directory"));
    file->addSeparator();
    QMenu* language = file->addMenu(text("Language"));
    menu.english = language->addAction(QStringLiteral("English"));
    menu.french = language->addAction(QStringLiteral("Francais"));
    auto* languages = new QActionGroup(language);
    for (QAction* item : {menu.english, menu.french}) {
        item->setCheckable(true);
        languages->addAction(item);
    }
    file->addSeparator();
    menu.open = file->addAction(text("Open"));
    menu.close = file->addAction(text("Close"));
    menu.saveAs = file->addAction(text("Save As"));
    file->addSeparator();
    menu.exportData = file->addAction(text("Export"));
    menu.print = file->addAction(text("Print"));
    menu.screenshot = file->addAction(text("Screenshot"));
    file->addSeparator();
    menu.exit = file->addAction(text("Exit"));

    QMenu* probe = bar.addMenu(text("  Probe  "));
    menu.read = probe->addAction(text("Read All Data"));
    probe->addSeparator();
    menu.initialization = probe->addAction(text("Initialization"));
    menu.configuration = probe->addAction(text("Configuration"));
    probe->addSeparator();
    menu.test = probe->addAction(text("Test"));
    probe->addSeparator();
    menu.stop = probe->addAction(text("Stop"));

    menu.display = bar.addAction(text("  Display  "));
    menu.volumicActivity = bar.addAction(text(" Volumic Activity "));
    menu.parameters = bar.addAction(text("  Parameters  "));
    menu.maintenance = bar.addAction(text("  Maintenance  "));
    menu.what = bar.addAction(text("        ?       "));

    menu.configuration->setEnabled(false);
    for (QAction* item : menu.dataActions())
        item->setEnabled(false);
    return menu;
}

} // namespace velmor
