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

} // namespace velmor
