// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame shared by the two progress windows: the animation, an operation text and a bar 0 to 100. While
// shown it is modal over the whole program (the main window takes no input) without blocking the operation,
// which runs on a worker thread and reports through the window's thread (WorkflowRunner).

#include <QDialog>
#include <QString>
#include <filesystem>

class QLabel;
class QMovie;
class QProgressBar;
class QVBoxLayout;

namespace velmor {

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    ProgressDialog(const QString& caption, std::filesystem::path animation, QWidget* mainWindow);

    void start(const QString& operation);
    void finish();
    void setOperation(const QString& text);
    void setPercent(int percent);

    QString operation() const;
    int percent() const;
    bool animationRunning() const;

protected:
    // Where a window puts its own controls, between the operation text and the bar.
    QVBoxLayout* extras() const { return extras_; }
    // Below the bar: the window's buttons.
    QVBoxLayout* footer() const { return footer_; }
    // Escape does not close a progress window; the operation decides when it ends.
    void reject() override {}

private:
    void startAnimation();

    std::filesystem::path animationFile_;
    QLabel* picture_;
    QMovie* movie_ = nullptr;
    QLabel* operation_;
    QVBoxLayout* extras_;
    QVBoxLayout* footer_;
    QProgressBar* bar_;
};

} // namespace velmor
