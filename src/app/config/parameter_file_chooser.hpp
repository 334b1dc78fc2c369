// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of a parameter file for "Load File" and "Save File". The program asks with the platform's file
// dialogs (filter "Radon Parameter File (*.par)", overwrite question, existing folder); the tests answer in
// the user's place.

#include <QString>

class QWidget;

namespace velmor {

class ParameterFileChooser {
public:
    virtual ~ParameterFileChooser() = default;
    // The file to load or to save, starting in `directory`; empty when the user cancelled.
    virtual QString chooseFileToLoad(const QString& directory) = 0;
    virtual QString chooseFileToSave(const QString& directory) = 0;
};

class PlatformParameterFileChooser : public ParameterFileChooser {
public:
    explicit PlatformParameterFileChooser(QWidget* parent) : parent_(parent) {}
    QString chooseFileToLoad(const QString& directory) override;
    QString chooseFileToSave(const QString& directory) override;

private:
    QWidget* parent_;
};

} // namespace velmor
