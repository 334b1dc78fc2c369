// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Default directory": a volume selector above a directory tree; the directory the file dialogs offer first.

#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace velmor {

class DirectoryDialog : public QDialog {
    Q_OBJECT
public:
    explicit DirectoryDialog(QWidget* parent = nullptr);

    void setDirectory(const QString& directory);
    QString directory() const;

private:
    void showVolume(int index);

    QComboBox* volumes_;
    QFileSystemModel* model_;
    QTreeView* tree_;
};

} // namespace velmor
