// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the measurement report, in the user's language: the page and the command-line tool's JSON
// (which runs without a catalogue, so in English) say a verdict the same way.

#include "report/measurement_report.hpp"

#include <QCoreApplication>
#include <QString>

namespace velmor {

class ReportTexts {
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)
public:
    static QString protocolName(ReportProtocol protocol);
    // Whether the period meets its protocol and why, as one sentence.
    static QString protocolReason(const ProtocolCheck& check);
    static QString decision(ReferenceDecision decision);
    static QString flagKind(FlagKind kind);
    // Why the ISO 11929 result could not be computed.
    static QString isoProblem(const Iso11929Result& iso);
};

} // namespace velmor
