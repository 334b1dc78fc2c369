// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/master_comments_page.hpp"

#include "data/parameter_pages.hpp"

#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>

namespace velmor {

MasterCommentsPage::MasterCommentsPage(QWidget* parent) : ParameterPage(tr("Comments"), parent) {
    comment_ = new QPlainTextEdit(this);
    comment_->setTabChangesFocus(true);
    pageLayout()->addWidget(comment_, 1);
    connect(comment_, &QPlainTextEdit::textChanged, this, &MasterCommentsPage::limitTyping);
}

// The probe keeps 240 characters (a line break counts as one); typing stops there. A longer comment read from
// a probe or a file is shown whole and may only get shorter.
void MasterCommentsPage::limitTyping() {
    const QString text = comment_->toPlainText();
    if (text.size() <= limit_ || text.size() <= accepted_.size()) {
        accepted_ = text;
        return;
    }
    const int position = comment_->textCursor().position() - static_cast<int>(text.size() - accepted_.size());
    const QSignalBlocker blocker(comment_);
    comment_->setPlainText(accepted_);
    QTextCursor cursor = comment_->textCursor();
    cursor.setPosition(std::clamp(position, 0, static_cast<int>(accepted_.size())));
    comment_->setTextCursor(cursor);
}

void MasterCommentsPage::showValues(const HeaderValues& header) {
    const QString text = QString::fromStdString(commentShown(header.masterField(master::kComment)));
    limit_ = std::max(kCommentLength, static_cast<int>(text.size()));
    const QSignalBlocker blocker(comment_);
    comment_->setPlainText(text);
    accepted_ = text;
}

void MasterCommentsPage::storeValues(HeaderValues& header) const {
    header.masterField(master::kComment) = commentStored(comment_->toPlainText().toStdString());
}

} // namespace velmor
