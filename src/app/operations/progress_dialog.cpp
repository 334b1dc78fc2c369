// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/progress_dialog.hpp"

#include "app/base/paths.hpp"
#include "app/base/program_directory.hpp"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace velmor {

// Only a title bar, with no close or other window buttons; the window is created hidden and start
// shows it.
ProgressDialog::ProgressDialog(const QString& caption, std::filesystem::path animation, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      animationFile_(std::move(animation)) {
    setWindowTitle(caption);
    // While shown, no other window of the program takes input.
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    picture_ = new QLabel(this);
    picture_->setFixedSize(96, 64);
    top->addWidget(picture_);
    operation_ = new QLabel(this);
    QFont bold = operation_->font();
    bold.setBold(true);
    operation_->setFont(bold);
    operation_->setMinimumWidth(260);
    top->addWidget(operation_, 1);
    layout->addLayout(top);
    extras_ = new QVBoxLayout;
    layout->addLayout(extras_);
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 100);
    layout->addWidget(bar_);
    footer_ = new QVBoxLayout;
    layout->addLayout(footer_);
    // The dialog takes its layout's size and cannot be resized, so it grows and shrinks with its
    // texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ProgressDialog::start(const QString& operation) {
    setOperation(operation);
    setPercent(0);
    startAnimation();
    // Sized before centring, so rect() is final: a 400x200 window on a 1920x1040 available area
    // from 0,0 moves to 760,420.
    adjustSize();
    // Without a primary screen the window stays where it was.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void ProgressDialog::finish() {
    hide();
    // Stops and deletes the animation, so the next start loads it from disk again.
    if (movie_) {
        movie_->stop();
        picture_->setMovie(nullptr);
        delete movie_;
        movie_ = nullptr;
    }
}

// Loaded at every start, from the program directory, else from the program's data folder (where the build and
// the installation put it). Without either, the window simply has no picture.
void ProgressDialog::startAnimation() {
    const QString file =
        toQString(findDataFile(animationFile_.parent_path(), animationFile_.filename().string()));
    delete movie_;
    movie_ = new QMovie(file, QByteArray(), this);
    // A missing or unreadable file gives an invalid movie: it is dropped and the picture stays
    // empty.
    if (!movie_->isValid()) {
        delete movie_;
        movie_ = nullptr;
        return;
    }
    picture_->setMovie(movie_);
    movie_->start();
}

void ProgressDialog::setOperation(const QString& text) {
    operation_->setText(text);
}

void ProgressDialog::setPercent(int percent) {
    // Out-of-range values are clamped (130 becomes 100, -5 becomes 0); the bar is set only on a
    // change.
    const int clamped = std::clamp(percent, 0, 100);
    if (clamped != bar_->value())
        bar_->setValue(clamped);
}

QString ProgressDialog::operation() const {
    return operation_->text();
}
int ProgressDialog::percent() const {
    return bar_->value();
}
bool ProgressDialog::animationRunning() const {
    // False when start found no animation.
    return movie_ && movie_->state() == QMovie::Running;
}

} // namespace velmor
