// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file choices of the main window. The program asks the user with the platform's file dialogs; the tests
// answer in their place.

#include <QString>

class QWidget;

namespace velmor {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // A measurement file to open, starting in `directory`; empty if the user cancelled.
    virtual QString chooseFileToOpen(const QString& directory) = 0;
    // Where to save the measurement file, proposing `proposed`; empty if the user cancelled.
    virtual QString chooseSaveName(const QString& proposed) = 0;
    // Where to save a screenshot (.bmp) or the export table (.xls), proposing `proposed`; the dialog asks
    // before replacing a file. Empty if the user cancelled, which is also the answer of file choices that
    // offer no such dialog.
    virtual QString chooseScreenshotName(const QString& /*proposed*/) { return {}; }
    virtual QString chooseExportName(const QString& /*proposed*/) { return {}; }
};

class PlatformFileDialogs : public FileDialogs {
public:
    explicit PlatformFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    QString chooseFileToOpen(const QString& directory) override;
    QString chooseSaveName(const QString& proposed) override;
    QString chooseScreenshotName(const QString& proposed) override;
    QString chooseExportName(const QString& proposed) override;

private:
    QWidget* parent_;
};

} // namespace velmor
