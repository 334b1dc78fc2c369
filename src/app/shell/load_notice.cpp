// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/load_notice.hpp"

#include <QCoreApplication>

namespace velmor {

namespace {
// The lookup context for these texts in the satellite translation file.
QString translated(const char* text) {
    return QCoreApplication::translate("velmor::LoadNotice", text);
}
} // namespace

QString loadNoticeText(const LoadReport& report) {
    QStringList parts;
    // Singular and plural are separate source texts, so each gets its own translation; a count of
    // zero or below adds nothing.
    if (report.undatedRecords == 1)
        parts << translated("1 record could not be dated and was left out");
    else if (report.undatedRecords > 1)
        parts << translated("%1 records could not be dated and were left out").arg(report.undatedRecords);
    if (report.nonPositiveIntervals == 1)
        parts << translated("1 interval was not positive (0 pulses per hour and 0 Bq/m3 for its record)");
    else if (report.nonPositiveIntervals > 1)
        parts << translated(
                     "%1 intervals were not positive (0 pulses per hour and 0 Bq/m3 for their records)")
                     .arg(report.nonPositiveIntervals);
    // Example: 3 undated records and 1 bad interval give "3 records could not be dated and were
    // left out; 1 interval was not positive (...)". Zero for both gives an empty string.
    return parts.join(QStringLiteral("; "));
}

} // namespace velmor
