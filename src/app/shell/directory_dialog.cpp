// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/directory_dialog.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace velmor {

// The selector lists the mounted volumes that are valid and ready, leaving out those under /proc
// and /sys.
DirectoryDialog::DirectoryDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Default directory"));
    auto* layout = new QVBoxLayout(this);

    volumes_ = new QComboBox(this);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() && !volume.rootPath().startsWith(QLatin1String("/proc")) &&
            !volume.rootPath().startsWith(QLatin1String("/sys")))
            volumes_->addItem(volume.rootPath());
    // Puts the root first when no mounted volume reported it, so the selector always offers it.
    if (volumes_->findText(QDir::rootPath()) < 0)
        volumes_->insertItem(0, QDir::rootPath());
    layout->addWidget(volumes_);

    model_ = new QFileSystemModel(this);
    // Shows directories and drives only, without "." and "..".
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // Starting at the root makes every volume reachable in the tree.
    model_->setRootPath(QDir::rootPath());
    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    // Keeps only the name column.
    for (int column = 1; column < model_->columnCount(); ++column)
        tree_->hideColumn(column);
    tree_->header()->hide();
    tree_->setMinimumSize(320, 360);
    layout->addWidget(tree_, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected after the selector is filled, so filling it during construction does not call
    // showVolume.
    connect(volumes_, &QComboBox::currentIndexChanged, this, &DirectoryDialog::showVolume);
}

// Makes the chosen volume's root the current item, so directory() returns it until the user picks
// another.
void DirectoryDialog::showVolume(int index) {
    const QModelIndex root = model_->index(volumes_->itemText(index));
    tree_->setCurrentIndex(root);
    tree_->expand(root);
    tree_->scrollTo(root);
}

void DirectoryDialog::setDirectory(const QString& directory) {
    // A path the model cannot resolve gives an invalid index and leaves the current choice
    // unchanged.
    const QModelIndex index = model_->index(QDir(directory).absolutePath());
    if (!index.isValid())
        return;
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

QString DirectoryDialog::directory() const {
    return model_->filePath(tree_->currentIndex());
}

} // namespace velmor
