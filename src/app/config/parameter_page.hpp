// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One page of the parameter dialog. A page shows its header fields in its edit fields when it is shown
// (showValues) and stores them back when it is hidden (storeValues); nothing else moves values between the
// pages and the header. Both throw ConversionError for a text that should be a number; storeValues then
// leaves the header as it was.

#include "data/header_values.hpp"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace velmor {

class ErrorHandler;

// What the general page shows beside the header: the probe's firmware, records and operating hours.
struct ProbeFigures {
    std::string picVersion;
    int measurementCount = 0;
    int operatingHours = 0;
};

class ParameterPage : public QWidget {
    Q_OBJECT
public:
    explicit ParameterPage(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    virtual void showValues(const HeaderValues& header) = 0;
    virtual void storeValues(HeaderValues& header) const = 0;
    // Administrator fields become writable (or read-only again, for a fresh dialog in the tests).
    virtual void setAdministratorMode(bool unlocked);
    // Where a page's own actions (a field left) report a conversion error.
    void setErrorHandler(const ErrorHandler* handler) { errors_ = handler; }

protected:
    enum class Input { Text, Integer, Real, Month, Date, Time };
    // An edit field accepting `input`, at most `length` characters typed. Administrator fields start
    // read-only; display-only fields stay so.
    enum class Writable { Always, Administrator, Never };
    QLineEdit* makeField(Input input, int length, Writable writable);
    // A form whose labels line up on the right; the page's body goes into it.
    QFormLayout* makeForm();
    QVBoxLayout* pageLayout() const { return layout_; }
    void addAdministratorBox(QCheckBox* box);
    // A field that copies field `field` of `block` as it stands, both ways.
    QLineEdit* bindField(int block, int field, Input input, int length, Writable writable);
    void showBoundValues(const HeaderValues& header);
    void storeBoundValues(HeaderValues& header) const;

    static void setWritable(QLineEdit* field, bool writable);
    // The header text into a field, whole even when it is longer than what may be typed.
    static void setFieldText(QLineEdit* field, const std::string& text);
    static std::string fieldText(const QLineEdit* field);

    // Runs `action` when the focus leaves `field`, through the error handler.
    void onFocusLeave(QLineEdit* field, std::function<void()> action);

    int sensorBlock() const { return 1; } // the sensor pages edit sensor block 1

private:
    static QString patternOf(Input input);

    QString caption_;
    const ErrorHandler* errors_ = nullptr;
    QVBoxLayout* layout_;
    struct Binding {
        QLineEdit* edit;
        int block;
        int field;
    };
    std::vector<Binding> bindings_;
    std::vector<QLineEdit*> administratorFields_;
    std::vector<QCheckBox*> administratorBoxes_;
};

} // namespace velmor
