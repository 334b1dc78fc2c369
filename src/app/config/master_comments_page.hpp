// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe's comment, several lines kept in one header field.

#include "app/config/parameter_page.hpp"
#include "data/parameter_pages.hpp"

class QPlainTextEdit;

namespace velmor {

class MasterCommentsPage : public ParameterPage {
    Q_OBJECT
public:
    explicit MasterCommentsPage(QWidget* parent = nullptr);

    void showValues(const HeaderValues& header) override;
    void storeValues(HeaderValues& header) const override;

    QPlainTextEdit* commentField() const { return comment_; }

private:
    void limitTyping();

    QPlainTextEdit* comment_;
    QString accepted_; // the text before the last change, to undo typing beyond the limit
    int limit_ = kCommentLength;
};

} // namespace velmor
