// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's caption: the program and its version, then the name of the open file when there is one.
// The printed page carries it too.

#include "app/base/version.hpp"

#include <QCoreApplication>
#include <QString>

namespace velmor {

inline QString windowCaption(const QString& fileName = {}) {
    const QString plain = QCoreApplication::translate("velmor::MainWindow", "VELMOR Version %1")
                              .arg(QLatin1String(kVersionText));
    return fileName.isEmpty() ? plain : plain + QStringLiteral(" - ") + fileName;
}

} // namespace velmor
