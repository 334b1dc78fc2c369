// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/parameter_file_chooser.hpp"

#include <QCoreApplication>
#include <QFileDialog>

namespace velmor {

QString PlatformParameterFileChooser::chooseFileToLoad(const QString& directory) {
    // Qt's open dialog returns an empty string when cancelled, which callers read as "no file";
    // the filter lists only .par files.
    return QFileDialog::getOpenFileName(
        parent_, QCoreApplication::translate("velmor::ParameterFileChooser", "Load File"), directory,
        QCoreApplication::translate("velmor::ParameterFileChooser", "Radon Parameter File (*.par)"));
}

QString PlatformParameterFileChooser::chooseFileToSave(const QString& directory) {
    // A dialog object is used instead of the static call so that a default suffix can be set.
    QFileDialog dialog(
        parent_, QCoreApplication::translate("velmor::ParameterFileChooser", "Save File"), directory,
        QCoreApplication::translate("velmor::ParameterFileChooser", "Radon Parameter File (*.par)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile); // the folder must exist; an existing file is asked about
    // A name typed without an extension is saved with ".par" added.
    dialog.setDefaultSuffix(QStringLiteral("par"));
    // A cancelled dialog, or one with nothing selected, gives the empty name callers treat as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace velmor
