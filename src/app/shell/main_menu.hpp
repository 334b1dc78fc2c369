// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's menu bar: captions (with their spaces) and separators as the operators know them.

#include <QCoreApplication>
#include <QList>

class QAction;
class QMenuBar;

namespace velmor {

struct MainMenu {
    Q_DECLARE_TR_FUNCTIONS(velmor::MainMenu)

public:
    QAction* defaultDirectory = nullptr;
    QAction* english = nullptr;
    QAction* french = nullptr;
    QAction* open = nullptr;
    QAction* close = nullptr;
    QAction* saveAs = nullptr;
    QAction* exportData = nullptr;
    QAction* addToArchive = nullptr;
    QAction* archive = nullptr;
    QAction* print = nullptr;
    QAction* report = nullptr;
    QAction* screenshot = nullptr;
    QAction* exit = nullptr;
    QAction* read = nullptr;
    QAction* initialization = nullptr;
    QAction* configuration = nullptr;
    QAction* test = nullptr;
    QAction* stop = nullptr;
    QAction* display = nullptr;
    QAction* volumicActivity = nullptr;
    QAction* parameters = nullptr;
    QAction* maintenance = nullptr;
    QAction* what = nullptr;

    // The items that need loaded data.
    QList<QAction*> dataActions() const {
        return {parameters, display, volumicActivity, close, saveAs, exportData, print, report, screenshot};
    }
};

// Fills the menu bar; data items and "Configuration" start disabled. The language items carry each language
// under its own name.
MainMenu buildMainMenu(QMenuBar& bar);

} // namespace velmor
