// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows while no data is loaded: the logo, the product name and the version.

#include <QWidget>

namespace velmor {

class StartScreen : public QWidget {
    Q_OBJECT
public:
    explicit StartScreen(QWidget* parent = nullptr);
};

} // namespace velmor
