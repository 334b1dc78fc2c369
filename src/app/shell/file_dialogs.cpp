#include "app/shell/file_dialogs.hpp"

#include <QCoreApplication>
#include <QFileDialog>

namespace velmor {

namespace {
QString measurementFilter() {
    return QCoreApplication::translate("velmor::FileDialogs", "Radon File (*.mra)");
}
} // namespace

QString PlatformFileDialogs::chooseFileToOpen(const QString& directory) {
    return QFileDialog::getOpenFileName(parent_, QCoreApplication::translate("velmor::FileDialogs", "Open"),
                                        directory, measurementFilter());
}

QString PlatformFileDialogs::chooseSaveName(const QString& proposed) {
    QFileDialog dialog(parent_, QCoreApplication::translate("velmor::FileDialogs", "Save As"), proposed,
                       measurementFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("mra"));
    dialog.selectFile(proposed);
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
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
} // namespace

QString PlatformFileDialogs::chooseScreenshotName(const QString& proposed) {
    return chooseSaveFile(parent_, proposed,
                          QCoreApplication::translate("velmor::FileDialogs", "Bitmap Image File (*.bmp)"),
                          QStringLiteral("bmp"));
}

QString PlatformFileDialogs::chooseExportName(const QString& proposed) {
    return chooseSaveFile(parent_, proposed,
                          QCoreApplication::translate("velmor::FileDialogs", "Excel File (*.xls)"),
                          QStringLiteral("xls"));
}

} // namespace velmor
