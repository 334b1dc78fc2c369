// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/parameter_page.hpp"

#include "app/base/error_handler.hpp"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace velmor {

namespace {
// The dynamic property holding each field's typing limit, so setFieldText can lengthen maxLength
// for a long value without going below that limit.
const char* kLimitProperty = "velmorTypedLength";

// An event filter that runs its action on every focus-out. It still passes the event on, so the
// field handles its focus loss as usual; being parented to the field, it is deleted with it.
class FocusLeave : public QObject {
public:
    FocusLeave(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut)
            action_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};
} // namespace

ParameterPage::ParameterPage(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption), layout_(new QVBoxLayout(this)) {
    // The caption is shown as a bold title at 1.25 times the font size, at the top of layout_,
    // which subclasses fill below it.
    auto* title = new QLabel(caption, this);
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    title->setFont(font);
    layout_->addWidget(title);
}

QFormLayout* ParameterPage::makeForm() {
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    return form;
}

QString ParameterPage::patternOf(Input input) {
    // Every part of a pattern is optional, so half-typed input such as "12/" stays valid while
    // typing. Text has no pattern and so gets no validator.
    switch (input) {
    case Input::Integer:
        return QStringLiteral("[-+]?\\d*");
    case Input::Real: // "." as separator whatever the locale
        return QStringLiteral("[-+]?\\d*\\.?\\d*([eE][-+]?\\d*)?");
    case Input::Month:
        return QStringLiteral("\\d{0,2}(/\\d{0,4})?");
    case Input::Date:
        return QStringLiteral("\\d{0,2}(/\\d{0,2}(/\\d{0,4})?)?");
    case Input::Time:
        return QStringLiteral("\\d{0,2}(:\\d{0,2})?");
    case Input::Text:
        break;
    }
    return {};
}

QLineEdit* ParameterPage::makeField(Input input, int length, Writable writable) {
    auto* field = new QLineEdit(this);
    field->setMaxLength(length);
    field->setProperty(kLimitProperty, length);
    const QString pattern = patternOf(input);
    if (!pattern.isEmpty())
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    // Wide enough for what is usually typed (a coefficient with 12 decimals), never narrower than a short
    // number; longer texts scroll.
    const int characters = std::clamp(length, 6, 14) + 1;
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters + 12);
    // Administrator and Never fields both start read-only; only Administrator fields are listed
    // for setAdministratorMode to unlock.
    setWritable(field, writable == Writable::Always);
    if (writable == Writable::Administrator)
        administratorFields_.push_back(field);
    return field;
}

QLineEdit* ParameterPage::bindField(int block, int field, Input input, int length, Writable writable) {
    QLineEdit* edit = makeField(input, length, writable);
    // Bound fields copy the raw text of their header field both ways, with no conversion.
    bindings_.push_back({edit, block, field});
    return edit;
}

void ParameterPage::showBoundValues(const HeaderValues& header) {
    for (const Binding& binding : bindings_)
        setFieldText(binding.edit, header.field(binding.block, binding.field));
}

void ParameterPage::storeBoundValues(HeaderValues& header) const {
    for (const Binding& binding : bindings_)
        header.field(binding.block, binding.field) = fieldText(binding.edit);
}

void ParameterPage::addAdministratorBox(QCheckBox* box) {
    // Administrator boxes stay disabled until setAdministratorMode(true).
    box->setEnabled(false);
    administratorBoxes_.push_back(box);
}

void ParameterPage::setAdministratorMode(bool unlocked) {
    for (QLineEdit* field : administratorFields_)
        setWritable(field, unlocked);
    for (QCheckBox* box : administratorBoxes_)
        box->setEnabled(unlocked);
}

void ParameterPage::onFocusLeave(QLineEdit* field, std::function<void()> action) {
    field->installEventFilter(new FocusLeave(field, [this, action = std::move(action)] {
        // The handler is checked when the focus leaves, not when the filter is installed, so
        // setErrorHandler may be called later. Without a handler, an exception from the action
        // leaves the event filter.
        if (errors_)
            errors_->run(action);
        else
            action();
    }));
}

void ParameterPage::setWritable(QLineEdit* field, bool writable) {
    field->setReadOnly(!writable);
    // A field that cannot be changed looks so: the window's background instead of the base.
    QPalette palette = field->palette();
    // Disabled fields always get the window colour, so they look like read-only ones.
    palette.setBrush(QPalette::Base, writable ? QPalette().base() : QPalette().window());
    palette.setBrush(QPalette::Disabled, QPalette::Base, QPalette().window());
    field->setPalette(palette);
}

void ParameterPage::setFieldText(QLineEdit* field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    // The typing limit must not cut a longer value that came from a probe or a file.
    field->setMaxLength(std::max(field->property(kLimitProperty).toInt(), static_cast<int>(shown.size())));
    field->setText(shown);
    // The cursor goes to the start so that a field too narrow for a long text shows its beginning.
    field->setCursorPosition(0);
}

std::string ParameterPage::fieldText(const QLineEdit* field) {
    return field->text().toStdString();
}

} // namespace velmor
