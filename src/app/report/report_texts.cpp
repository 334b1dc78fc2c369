// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report/report_texts.hpp"

#include "base/numbers.hpp"
#include "data/labels.hpp"

namespace velmor {

namespace {
// Formats hours with formatFixed at one digit after the point, so every sentence below shows hours
// in the same form.
QString hours(double value) {
    return QString::fromStdString(formatFixed(value, 1));
}
} // namespace

// ReportProtocol::None and any value outside the listed cases fall through to "none".
QString ReportTexts::protocolName(ReportProtocol protocol) {
    switch (protocol) {
    case ReportProtocol::ShortTerm:
        return tr("short-term (48 h after the first 4 h)");
    case ReportProtocol::LongTerm:
        return tr("long-term (60 days)");
    case ReportProtocol::None:
        break;
    }
    return tr("none");
}

// The rule is looked up once and its minimumHours goes into each sentence that quotes a
// requirement; a verdict outside the switch yields an empty string.
QString ReportTexts::protocolReason(const ProtocolCheck& check) {
    const ProtocolRule rule = protocolRule(check.protocol);
    switch (check.verdict) {
    case ProtocolVerdict::Met:
        // A period checked against no protocol counts as met, but there is no rule to quote, so
        // the sentence carries no hours.
        if (check.protocol == ReportProtocol::None)
            return tr("No protocol was chosen.");
        return tr("Met: %1 h without interruption (at least %2 h required).")
            .arg(hours(check.longestRunHours), hours(rule.minimumHours));
    case ProtocolVerdict::NoRecord:
        return tr("Not met: the period holds no counting record.");
    case ProtocolVerdict::TooShort:
        // TooShort quotes the total hours the records cover, whereas Met and Interrupted quote the
        // longest uninterrupted stretch.
        return tr("Not met: the records cover %1 h, at least %2 h are required.")
            .arg(hours(check.countedHours), hours(rule.minimumHours));
    case ProtocolVerdict::Interrupted:
        return tr("Not met: interrupted; the longest stretch without interruption is %1 h, at least %2 h are "
                  "required.")
            .arg(hours(check.longestRunHours), hours(rule.minimumHours));
    }
    return {};
}

// Undecided and any value outside the switch share the closing sentence.
QString ReportTexts::decision(ReferenceDecision decision) {
    switch (decision) {
    case ReferenceDecision::Above:
        return tr("above the reference level");
    case ReferenceDecision::Below:
        return tr("below the reference level");
    case ReferenceDecision::Undecided:
        break;
    }
    return tr("cannot be decided at 95 %");
}

// MaintenanceOverdue breaks out to the closing return, which also catches any value outside the
// switch.
QString ReportTexts::flagKind(FlagKind kind) {
    switch (kind) {
    case FlagKind::Interruption:
        return tr("Interruption (no record for more than 1.5 periods)");
    case FlagKind::RecordsLeftOut:
        return tr("Records left out by the load (not dated)");
    case FlagKind::NonPositiveInterval:
        return tr("Interval not positive (counted as 0)");
    case FlagKind::LowBattery:
        return tr("Low battery");
    case FlagKind::PowerLost:
        return tr("Power supply lost");
    case FlagKind::Alarm1:
        return tr("Radon alarm 1");
    case FlagKind::Alarm2:
        return tr("Radon alarm 2");
    case FlagKind::Alarm3:
        return tr("Radon alarm 3");
    case FlagKind::MaintenanceOverdue:
        break;
    }
    return tr("Maintenance overdue");
}

// The remainder picks the field's position within its block, so any block maps to the same sensor
// label; a negative headerElement would give a negative index, so the label is looked up only when
// headerElement is at least 0 and stays empty otherwise.
QString ReportTexts::isoProblem(const Iso11929Result& iso) {
    const int field = iso.headerElement % kFieldsPerBlock;
    const QString label = iso.headerElement >= 0
                              ? QString::fromStdString(Labels::english().sensor[static_cast<std::size_t>(field)])
                              : QString();
    switch (iso.problem) {
    case Iso11929Problem::None:
        break;
    case Iso11929Problem::NoMeasurement:
        return tr("no counting record of sensor 1 in the period");
    case Iso11929Problem::HeaderNotNumber:
        return tr("the header value \"%1\" is not a number").arg(label);
    case Iso11929Problem::HeaderOutOfRange:
        // The background-noise field is rejected only when negative, so zero passes there; every
        // other header field must be above 0, and the wording follows that range.
        return field == sensor::kRadonBackgroundNoise ? tr("the header value \"%1\" is negative").arg(label)
                                                      : tr("the header value \"%1\" is not above 0").arg(label);
    }
    // Iso11929Problem::None means there is nothing to explain, so the text is empty.
    return {};
}

} // namespace velmor
