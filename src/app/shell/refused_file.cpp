// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/refused_file.hpp"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velmor {

namespace {
// The core quotes a tab as \t, a carriage return as \r and other control bytes as \xNN.
QString readable(const QString& reason) {
    static const QRegularExpression escape(QStringLiteral(R"(\\(t|r|x([0-9A-F]{2})))"));
    QString shown;
    qsizetype from = 0;
    for (auto match = escape.globalMatch(reason); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        shown += reason.mid(from, found.capturedStart() - from);
        if (found.captured(1) == QLatin1String("t"))
            shown += QChar(0x2192); // →, as editors show a tab
        else if (found.captured(1) == QLatin1String("r"))
            shown += QChar(0x240D); // the control picture of a carriage return
        else {
            const int byte = found.captured(2).toInt(nullptr, 16);
            shown += QChar(byte == 0x7F ? 0x2421 : 0x2400 + byte);
        }
        from = found.capturedEnd();
    }
    return shown + reason.mid(from);
}
} // namespace

QString refusedFileText(const QString& reason) {
    return QCoreApplication::translate("velmor", "Invalid file") + QStringLiteral("\n\n") + readable(reason);
}

} // namespace velmor
