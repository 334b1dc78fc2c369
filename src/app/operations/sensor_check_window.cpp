// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operations/sensor_check_window.hpp"

#include "app/operations/relayed_windows.hpp"

#include "app/base/error_handler.hpp"
#include "operations/stop_and_check.hpp"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velmor {

namespace {
// The hourglass over a few widgets for a scope.
class WaitCursors {
public:
    // Puts the wait cursor on each widget given; the destructor unsets it again, so leaving the
    // scope by an exception or an early return restores every cursor.
    explicit WaitCursors(std::initializer_list<QWidget*> widgets) : widgets_(widgets) {
        for (QWidget* widget : widgets_)
            widget->setCursor(Qt::WaitCursor);
    }
    ~WaitCursors() {
        for (QWidget* widget : widgets_)
            widget->unsetCursor();
    }
    // Copying is deleted so that the cursors are unset by one object only, once.
    WaitCursors(const WaitCursors&) = delete;
    WaitCursors& operator=(const WaitCursors&) = delete;

private:
    std::vector<QWidget*> widgets_;
};
} // namespace

// The probe link is asked of `link` only when a check runs, so each check uses the link that is
// current at that moment.
SensorCheckWindow::SensorCheckWindow(std::function<ProbeLink&()> link, UserInterface& ui, const ErrorHandler& errors,
                                     QWidget* parent)
    : QDialog(parent), link_(std::move(link)), ui_(ui), errors_(errors) {
    setWindowTitle(tr("Test"));
    setModal(true);
    group_ = new QGroupBox(this);
    memo_ = new QPlainTextEdit(group_);
    memo_->setObjectName(QStringLiteral("Memo"));
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A tab stop is the width of four digits plus 6 pixels in the fixed font, so the tab-separated
    // columns of the probe's text line up.
    memo_->setTabStopDistance(memo_->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 6);
    check_ = new QPushButton(tr("CHECK"), group_);
    log_ = new QListWidget(group_);
    log_->setObjectName(QStringLiteral("LogBox"));
    // The list is three text lines tall; after a check it holds a single verdict line.
    log_->setFixedHeight(log_->fontMetrics().height() * 3);

    auto* groupLayout = new QVBoxLayout(group_);
    groupLayout->addWidget(new QLabel(tr("Result :"), group_));
    groupLayout->addWidget(memo_, 1);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(check_);
    checkRow->addWidget(log_, 1);
    groupLayout->addLayout(checkRow);

    auto* close = new QPushButton(tr("Close"), this);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group_, 1);
    layout->addLayout(closeRow);
    resize(660, 380);

    // The check runs inside the error handler, so what it throws is handled there instead of
    // escaping the Qt slot.
    connect(check_, &QPushButton::clicked, this, [this] { errors_.run([this] { check(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void SensorCheckWindow::check() {
    // Declared before `enableAgain`, so on any exit the button is enabled first and the cursors
    // are unset after it.
    WaitCursors wait{this, check_, group_};
    check_->setEnabled(false);
    // Its destructor enables the button again on every way out: the empty result below, an
    // exception from the runner, or the normal end.
    struct EnableAgain {
        QWidget* button;
        ~EnableAgain() { button->setEnabled(true); }
    } enableAgain{check_};
    // The link is fetched on the window's thread, before the worker starts, and then shared with
    // the worker by reference.
    ProbeLink& link = link_();
    // No progress window is relayed; `checkSensors` runs on the worker, its questions to `ui` are
    // answered on the window's thread, and what it throws is rethrown here.
    const auto result = runRelayed(ui_, nullptr, [&](UserInterface& ui, ProgressWindow*, WorkflowRunner&) {
        return checkSensors(link, ui);
    });
    // An empty result leaves both the list and the text area as they were.
    if (!result)
        return;
    log_->clear();
    log_->addItem(QString::fromStdString(result->logLine));
    // The text area keeps every check; its own line ends are the probe's CR LF.
    QString text = QString::fromStdString(result->memo);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Moving to the end first makes the insert append after earlier checks even if the user
    // clicked elsewhere in the text.
    memo_->moveCursor(QTextCursor::End);
    memo_->insertPlainText(text);
    // Scrolled to the bottom so that the newest check is in view.
    memo_->verticalScrollBar()->setValue(memo_->verticalScrollBar()->maximum());
}

QString SensorCheckWindow::resultText() const {
    return memo_->toPlainText();
}

// The list's texts from top to bottom.
QStringList SensorCheckWindow::verdicts() const {
    QStringList items;
    for (int row = 0; row < log_->count(); ++row)
        items << log_->item(row)->text();
    return items;
}

} // namespace velmor
