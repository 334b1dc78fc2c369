#include "app/config/parameter_file_chooser.hpp"

#include <QCoreApplication>
#include <QFileDialog>

namespace velmor {

namespace {
QString text(const char* source) {
    return QCoreApplication::translate("velmor::ParameterFileChooser", source);
}
} // namespace

QString PlatformParameterFileChooser::chooseFileToLoad(const QString& directory) {
    return QFileDialog::getOpenFileName(parent_, text("Load File"), directory,
                                        text("Radon Parameter File (*.par)"));
}

QString PlatformParameterFileChooser::chooseFileToSave(const QString& directory) {
    QFileDialog dialog(parent_, text("Save File"), directory, text("Radon Parameter File (*.par)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile); // the folder must exist; an existing file is asked about
    dialog.setDefaultSuffix(QStringLiteral("par"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace velmor
