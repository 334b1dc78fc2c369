// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/about_dialog.hpp"

#include "app/shell/logo.hpp"
#include "app/base/version.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmor {

// The logo on the left and a text column on the right; the Close button is the only way out
// besides the window frame.
AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About..."));
    auto* layout = new QHBoxLayout(this);
    auto* logo = new Logo(this);
    logo->setFixedSize(120, 120);
    layout->addWidget(logo);

    auto* text = new QVBoxLayout;
    auto* product = new QLabel(QStringLiteral("Velmor"), this);
    QFont large = product->font();
    // The product name is set at twice the label's normal point size and in bold.
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    product->setFont(large);
    text->addWidget(product);
    text->addWidget(new QLabel(tr("Version %1").arg(QLatin1String(kVersionText)), this));
    text->addStretch(1);
    auto* close = new QPushButton(tr("Close"), this);
    // Close accepts the dialog, so exec() returns Accepted.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    text->addWidget(close, 0, Qt::AlignRight);
    layout->addLayout(text);
}

} // namespace velmor
