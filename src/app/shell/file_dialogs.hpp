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
};

class PlatformFileDialogs : public FileDialogs {
public:
    explicit PlatformFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    QString chooseFileToOpen(const QString& directory) override;
    QString chooseSaveName(const QString& proposed) override;

private:
    QWidget* parent_;
};

} // namespace velmor
