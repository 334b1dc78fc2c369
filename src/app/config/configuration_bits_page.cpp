// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/configuration_bits_page.hpp"

#include "base/numbers.hpp"
#include "data/parameter_pages.hpp"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace velmor {

namespace {

// Eight boxes in a row under their bit numbers, `highestBit` on the left.
QGroupBox* makeGroup(const QString& title, int highestBit, std::array<QCheckBox*, 8>& boxes,
                     QWidget* parent) {
    // Column `index` holds bit highestBit - index, so for the MSB group (15) column 0 is bit 15
    // and column 7 is bit 8; boxes[index] follows the same columns.
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    for (int index = 0; index < 8; ++index) {
        grid->addWidget(new QLabel(QString::number(highestBit - index), group), 0, index, Qt::AlignHCenter);
        boxes[index] = new QCheckBox(group);
        grid->addWidget(boxes[index], 1, index, Qt::AlignHCenter);
    }
    return group;
}

// The rows run from highestBit down to highestBit - 7, each with its number right-aligned to two
// places; names.value gives an empty name when bitNames is too short. The list has no selection
// and takes no focus, and its minimum height fits all eight rows.
QListWidget* makeBitList(const QStringList& names, int highestBit, QWidget* parent) {
    auto* list = new QListWidget(parent);
    for (int bit = highestBit; bit > highestBit - 8; --bit)
        list->addItem(QStringLiteral("%1  %2").arg(bit, 2).arg(names.value(bit)));
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    list->setMinimumHeight(list->sizeHintForRow(0) * 8 + 2 * list->frameWidth() + 4);
    return list;
}

} // namespace

// block_ picks the header block whose field 2 holds the word; the Master page uses block 0 and the
// Sensor page block 1.
ConfigurationBitsPage::ConfigurationBitsPage(int block, const QStringList& bitNames, QWidget* parent)
    : ParameterPage(tr("Configuration"), parent), block_(block) {
    auto* groups = new QHBoxLayout;
    groups->addWidget(makeGroup(tr(" MSB "), 15, msb_, this));
    groups->addWidget(makeGroup(tr(" LSB "), 7, lsb_, this));
    groups->addStretch(1);
    pageLayout()->addLayout(groups);
    for (auto* group : {&msb_, &lsb_})
        for (QCheckBox* box : *group) {
            // Each box is writable only in administrator mode, and clicked fires only for the
            // user's own clicks, not for setChecked in showBoxes, so loading values does not
            // overwrite the decimal field.
            addAdministratorBox(box);
            connect(box, &QCheckBox::clicked, this, &ConfigurationBitsPage::showBoxesValue);
        }

    auto* value = makeForm();
    // The decimal field is never writable: only showValues and box clicks change it.
    decimal_ = makeField(Input::Integer, 11, Writable::Never);
    value->addRow(tr("Decimal Value"), decimal_);
    pageLayout()->addLayout(value);

    auto* lists = new QHBoxLayout;
    lists->addWidget(makeBitList(bitNames, 15, this));
    lists->addWidget(makeBitList(bitNames, 7, this));
    pageLayout()->addLayout(lists, 1);
}

// Box `index` of each group is read through boxTicked on its byte, which must agree with the way
// showBoxesValue packs box `index` as bit `1 << index`.
void ConfigurationBitsPage::showBoxes(std::int32_t value) {
    const ConfigurationBoxes boxes = configurationBoxes(value);
    for (int index = 0; index < 8; ++index) {
        msb_[index]->setChecked(boxTicked(boxes.msb, index));
        lsb_[index]->setChecked(boxTicked(boxes.lsb, index));
    }
}

// The word is rebuilt from zero out of all sixteen boxes on each click, so the decimal field
// always matches the boxes and not what was last read.
void ConfigurationBitsPage::showBoxesValue() {
    ConfigurationBoxes boxes;
    for (int index = 0; index < 8; ++index) {
        boxes.msb |= msb_[index]->isChecked() ? 1 << index : 0;
        boxes.lsb |= lsb_[index]->isChecked() ? 1 << index : 0;
    }
    setFieldText(decimal_, formatInt(configurationValue(boxes)));
}

void ConfigurationBitsPage::showValues(const HeaderValues& header) {
    // The decimal field shows the stored text as it stands, and the boxes show its parsed value;
    // the parse happens before either widget changes.
    const std::string& text = header.field(block_, 2);
    const std::int32_t value = parseInt(text);
    setFieldText(decimal_, text);
    showBoxes(value);
}

void ConfigurationBitsPage::storeValues(HeaderValues& header) const {
    // The stored text is the one in the decimal field, which comes either from the last showValues
    // or from the last box click.
    header.field(block_, 2) = fieldText(decimal_);
}

// The position of each name in the list is its bit number, from 0 ("LCD Screen") to 15 ("Modbus").
MasterConfigurationPage::MasterConfigurationPage(QWidget* parent)
    : ConfigurationBitsPage(0,
                            {tr("LCD Screen"), tr("LCD Backlight"), tr("Keyboard"), tr("USB Port"),
                             tr("RS232 Port"), tr("GSM Link"), tr("Radon Alarm Radon #1"),
                             tr("Radon Alarm Radon #2"), tr("Radon Alarm Radon #3"),
                             tr("Locked Radon Coefficient"), tr("Pump"), tr("Heating"), tr("Buzzer"),
                             tr("Reserved"), tr("Display Debug Information"), tr("Modbus")},
                            parent) {}

SensorConfigurationPage::SensorConfigurationPage(QWidget* parent)
    : ConfigurationBitsPage(1,
                            {tr("Radon Counter"), tr("Pluviometer"), tr("Temperature"), tr("Pressure"),
                             tr("Battery"), tr("Reserved"), tr("Humidity"), tr("Shock Sensor"),
                             tr("Humidity Compensation"), tr("Unit (0: Bq/m3 or 1: Bq/L)"), tr("Reserved"),
                             tr("Reserved"), tr("Reserved"), tr("Reserved"), tr("Reserved"), tr("Reserved")},
                            parent) {}

} // namespace velmor
