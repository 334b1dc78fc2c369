// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading window "Reading Probe...", shown while the probe's memory is read and converted: the next
// maintenance date, the records expected and received, and "Cancel".

#include "app/operations/progress_dialog.hpp"
#include "operations/reading_progress.hpp"

#include <atomic>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace velmor {

// Adds the reading controls to the shared frame; Cancel only raises a flag that the reading
// checks.
class ReadingDialog : public ProgressDialog {
    Q_OBJECT
public:
    ReadingDialog(std::filesystem::path animation, QWidget* mainWindow);

    void start();
    void finish();
    void setNextMaintenance(const QString& text);
    void setRecordsToRead(long count);
    void setRecordsRead(long count);
    // Read by the reading's worker thread while the window sets it.
    bool abortRequested() const { return abortRequested_; }
    // Called when a new reading is shown, so an earlier Cancel does not end it.
    void clearAbortRequest() { abortRequested_ = false; }

    QPushButton* cancelButton() const { return cancel_; }
    void setCancellable(bool cancellable);
    QString recordsToRead() const;
    QString recordsRead() const;
    QString nextMaintenance() const;

private:
    void cancel();

    QLabel* maintenance_;
    QLabel* nextMaintenance_;
    QGroupBox* expected_;
    QGroupBox* received_;
    QLineEdit* toRead_;
    QLineEdit* read_;
    QPushButton* cancel_;
    // Zero until setRecordsToRead; while zero, the bar stays at 0.
    long toReadCount_ = 0;
    // Atomic because the worker thread reads it while the user-interface thread sets it.
    std::atomic<bool> abortRequested_{false};
};

// Adapts the dialog, which it owns, to the reading progress interface the workflows call.
class ReadingWindow final : public ReadingProgress {
public:
    ReadingWindow(std::filesystem::path animation, QWidget* mainWindow) : dialog_(std::move(animation), mainWindow) {}

    // show and close run start and finish, which reset Cancel and the cursors.
    void show() override { dialog_.start(); }
    void close() override { dialog_.finish(); }
    void setOperation(const std::string& text) override;
    void setProgress(int percent) override { dialog_.setPercent(percent); }
    void setRecordsToRead(long count) override { dialog_.setRecordsToRead(count); }
    void setRecordsRead(long count) override { dialog_.setRecordsRead(count); }
    void setNextMaintenance(const std::string& text) override;
    // Reads the dialog's state directly rather than through a posted call; it only loads the
    // atomic flag.
    bool abortRequested() const override { return dialog_.abortRequested(); }
    void clearAbortRequest() { dialog_.clearAbortRequest(); }
    void setCancellable(bool cancellable) override { dialog_.setCancellable(cancellable); }

    ReadingDialog& dialog() { return dialog_; }

private:
    ReadingDialog dialog_;
};

} // namespace velmor
