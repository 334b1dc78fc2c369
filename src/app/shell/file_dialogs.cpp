// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/file_dialogs.hpp"

#include <QCoreApplication>
#include <QFileDialog>

namespace velmor {

namespace {
// The single filter shared by the open and save dialogs for measurement files; it is looked up
// under the context "velmor::FileDialogs", so the satellite translation supplies its text.
QString measurementFilter() {
    return QCoreApplication::translate("velmor::FileDialogs", "Radon File (*.mra)");
}
} // namespace

QString PlatformFileDialogs::chooseFileToOpen(const QString& directory) {
    return QFileDialog::getOpenFileName(parent_, QCoreApplication::translate("velmor::FileDialogs", "Open"),
                                        directory, measurementFilter());
}

// Builds the dialog itself instead of using a static call, so that it can set a default suffix: a
// name typed as "run1" comes back as "run1.mra".
QString PlatformFileDialogs::chooseSaveName(const QString& proposed) {
    QFileDialog dialog(parent_, QCoreApplication::translate("velmor::FileDialogs", "Save As"), proposed,
                       measurementFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("mra"));
    // Fills the name field with the proposal, so the user can accept it as it is.
    dialog.selectFile(proposed);
    // A cancel, or an accept with nothing chosen, gives an empty string, which callers take as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

namespace {
// A save dialog that asks before replacing a file and adds the suffix when none is typed.
QString chooseSaveFile(QWidget* parent, const QString& proposed, const QString& filter,
                       const QString& suffix) {
    QFileDialog dialog(parent, QCoreApplication::translate("velmor::FileDialogs", "Save As"), proposed,
                       filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // The export offers CSV beside its table: a name typed without extension takes the chosen kind's.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        // Example: picking "CSV File (*.csv)" makes a bare "table" come back as "table.csv";
        // picking the other filter again restores `suffix` ("xls" for the export).
        dialog.setDefaultSuffix(chosen.contains(QStringLiteral("*.csv")) ? QStringLiteral("csv") : suffix);
    });
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

// Offers only the bitmap filter, so a name typed without extension gets ".bmp".
QString PlatformFileDialogs::chooseScreenshotName(const QString& proposed) {
    return chooseSaveFile(parent_, proposed,
                          QCoreApplication::translate("velmor::FileDialogs", "Bitmap Image File (*.bmp)"),
                          QStringLiteral("bmp"));
}

// Qt separates filter entries with ";;". The Excel entry comes first and is selected at the start,
// which matches the initial default suffix "xls".
QString PlatformFileDialogs::chooseExportName(const QString& proposed) {
    return chooseSaveFile(parent_, proposed,
                          QCoreApplication::translate("velmor::FileDialogs", "Excel File (*.xls)") +
                              QStringLiteral(";;") +
                              QCoreApplication::translate("velmor::FileDialogs", "CSV File (*.csv)"),
                          QStringLiteral("xls"));
}

} // namespace velmor
