// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The measurement report laid out on A4 portrait pages: identification, measurement, result, conditions,
// chart and appendix. The same layout goes to the archival PDF (PDF/A-1b) and to the dialog's preview.

#include "report/measurement_report.hpp"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <vector>

namespace velmor {

struct ReportDocument {
    const MeasurementData* data = nullptr; // the chart's series
    const MeasurementReport* report = nullptr;
    QString madeOn; // date and time the report was made, as shown
};

// The whole report as a PDF/A-1b document.
QByteArray reportPdf(const ReportDocument& document);

// The first `maximumPages` pages as images `width` pixels wide (the preview), and how many pages the
// report has in all.
struct ReportPreview {
    std::vector<QImage> pages;
    int pageCount = 0;
};
ReportPreview reportPreview(const ReportDocument& document, int width, int maximumPages);

} // namespace velmor
