// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "About...": the product name and its version.

#include <QDialog>

namespace velmor {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace velmor
