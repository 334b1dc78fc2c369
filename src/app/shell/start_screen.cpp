// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/start_screen.hpp"

#include "app/shell/logo.hpp"
#include "app/base/version.hpp"

#include <QLabel>
#include <QVBoxLayout>

namespace velmor {

StartScreen::StartScreen(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(2);
    auto* logo = new Logo(this);
    layout->addWidget(logo, 0, Qt::AlignHCenter);

    auto* name = new QLabel(QStringLiteral("VELMOR"), this);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.6);
    nameFont.setBold(true);
    nameFont.setLetterSpacing(QFont::PercentageSpacing, 115);
    name->setFont(nameFont);
    name->setStyleSheet(QStringLiteral("color: #123456;"));
    layout->addWidget(name, 0, Qt::AlignHCenter);

    auto* subtitle = new QLabel(tr("Radon monitoring"), this);
    QFont subtitleFont = subtitle->font();
    subtitleFont.setPointSizeF(subtitleFont.pointSizeF() * 1.3);
    subtitle->setFont(subtitleFont);
    subtitle->setStyleSheet(QStringLiteral("color: #36648b;"));
    layout->addWidget(subtitle, 0, Qt::AlignHCenter);

    auto* version = new QLabel(tr("Version %1").arg(QLatin1String(kVersionText)), this);
    version->setStyleSheet(QStringLiteral("color: #5a6470;"));
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addStretch(3);
}

} // namespace velmor
