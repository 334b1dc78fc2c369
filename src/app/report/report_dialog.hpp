// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Report" dialog: the period, the protocol, the reference level, the unit, the calibration's relative
// uncertainty and the typed fields, with a preview of the first pages; "Save PDF" asks where and writes the
// archival report. The core computes the report (buildReport); the dialog presents and forwards.

#include "report/measurement_report.hpp"

#include <QDialog>
#include <filesystem>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace velmor {

class DateTimeField;
class ErrorHandler;

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    // `errors` must outlive the dialog.
    explicit ReportDialog(ErrorHandler& errors, QWidget* parent = nullptr);

    // Shows the dialog for the loaded data over the period given (the activity's, or the whole file), with
    // the fields typed last time for `userFile` (kept beside it), and draws the preview. `workingFile` holds
    // the loaded bytes, whose digest the report names.
    void openFor(const MeasurementData& data, DateTime start, DateTime end, const std::filesystem::path& workingFile,
                 const std::filesystem::path& userFile);

    // The report of what the fields say now.
    MeasurementReport currentReport() const;
    // Redraws the preview from the fields.
    void refreshPreview();
    // Keeps the typed fields beside the measurement file and writes the PDF to `file`; throws on failure.
    void saveTo(const std::filesystem::path& file);

    int previewPages() const { return previewPages_; }
    QLineEdit* siteField() const { return site_; }
    QPlainTextEdit* remarksField() const { return remarks_; }
    QComboBox* protocolList() const { return protocol_; }
    QLabel* pageCountLabel() const { return pageCount_; }

private:
    void save();
    ReportRequest request() const;

    ErrorHandler& errors_;
    const MeasurementData* data_ = nullptr;
    std::filesystem::path workingFile_, userFile_;
    std::string sha256_;
    DateTimeField *start_, *end_;
    QComboBox *protocol_, *unit_;
    QLineEdit *reference_, *uncertainty_, *site_, *address_, *customer_, *operator_;
    QPlainTextEdit* remarks_;
    QVBoxLayout* preview_;
    QLabel* pageCount_;
    int previewPages_ = 0;
};

} // namespace velmor
