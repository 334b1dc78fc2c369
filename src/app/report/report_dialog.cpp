// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report/report_dialog.hpp"

#include "app/base/error_handler.hpp"
#include "app/base/paths.hpp"
#include "app/display/date_time_field.hpp"
#include "app/report/report_pages.hpp"
#include "base/numbers.hpp"
#include "files/output_file.hpp"
#include "base/sha256.hpp"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace velmor {

namespace {
// Preview pages are drawn this many pixels wide; with A4 proportions each image is lround(841.89 ×
// 420 / 595.28) = 594 pixels high.
constexpr int kPreviewWidth = 420;
// Only the first two pages become images; the later ones are laid out and counted but not drawn.
constexpr int kPreviewPages = 2;

// Each preview and each PDF takes the local time at the moment it is made, so they can differ.
QString madeNow() {
    return QString::fromStdString(formatDateTime(nowLocal(), kDateTimePattern));
}
} // namespace

ReportDialog::ReportDialog(ErrorHandler& errors, QWidget* parent) : QDialog(parent), errors_(errors) {
    setWindowTitle(tr("Report"));
    auto* form = new QFormLayout;
    start_ = new DateTimeField(this);
    end_ = new DateTimeField(this);
    protocol_ = new QComboBox(this);
    // The order of these items matters: `request` casts the current index straight to
    // `ReportProtocol`.
    protocol_->addItems({tr("Short-term: 48 h after the first 4 h"), tr("Long-term: 60 days"), tr("None")});
    reference_ = new QLineEdit(QString::number(kDefaultReferenceLevel), this);
    // The validator still lets incomplete text such as an empty field through, which `request`
    // replaces with the default level.
    reference_->setValidator(new QDoubleValidator(0, 1e9, 3, reference_));
    unit_ = new QComboBox(this);
    // Index 1 selects both units in `request`; any other index gives Bq/m3 alone.
    unit_->addItems({tr("Bq/m3"), tr("Bq/m3 and pCi/L")});
    uncertainty_ = new QLineEdit(QStringLiteral("0"), this);
    // The uncertainty is typed in percent, from 0 to 1000.
    uncertainty_->setValidator(new QDoubleValidator(0, 1000, 3, uncertainty_));
    site_ = new QLineEdit(this);
    address_ = new QLineEdit(this);
    customer_ = new QLineEdit(this);
    operator_ = new QLineEdit(this);
    remarks_ = new QPlainTextEdit(this);
    remarks_->setMaximumHeight(70);
    form->addRow(tr("Start"), start_);
    form->addRow(tr("End"), end_);
    form->addRow(tr("Protocol"), protocol_);
    form->addRow(tr("Reference level (Bq/m3)"), reference_);
    form->addRow(tr("Unit"), unit_);
    form->addRow(tr("Calibration uncertainty (%)"), uncertainty_);
    form->addRow(tr("Site"), site_);
    form->addRow(tr("Address"), address_);
    form->addRow(tr("Customer"), customer_);
    form->addRow(tr("Operator"), operator_);
    form->addRow(tr("Remarks"), remarks_);

    auto* previewButton = new QPushButton(tr("Preview"), this);
    connect(previewButton, &QPushButton::clicked, this, [this] { errors_.run([this] { refreshPreview(); }); });
    pageCount_ = new QLabel(this);
    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(previewButton);
    left->addWidget(pageCount_);
    left->addStretch();

    auto* pages = new QWidget(this);
    // This layout holds one label per drawn page; `refreshPreview` empties and refills it.
    preview_ = new QVBoxLayout(pages);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(pages);
    scroll->setWidgetResizable(true);
    // The preview scrolls rather than widening the dialog past an 800-pixel screen.
    scroll->setMinimumWidth(kPreviewWidth / 2);

    auto* buttons = new QDialogButtonBox(this);
    // Save is connected to `save` directly and the box's `accepted` signal is not, so the dialog
    // stays open after a save.
    auto* save = buttons->addButton(tr("Save PDF"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(save, &QPushButton::clicked, this, &ReportDialog::save);
    // Close has the reject role, so it reaches `rejected` and closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addWidget(scroll, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    resize(780, 560);
}

void ReportDialog::openFor(const MeasurementData& data, DateTime start, DateTime end,
                           const std::filesystem::path& workingFile, const std::filesystem::path& userFile) {
    // `data_` must be set before `refreshPreview` below, which builds the report through it.
    data_ = &data;
    workingFile_ = workingFile;
    userFile_ = userFile;
    // The digest is taken once, of the working file, and reused by every preview and save until
    // the next `openFor`.
    sha256_ = sha256OfFile(workingFile);
    start_->setValue(start);
    end_->setValue(end);
    // The fields come from a file named after `userFile`, and `saveTo` writes them back to the
    // same place.
    const ReportFields fields = loadReportFields(reportFieldsFile(userFile));
    site_->setText(QString::fromStdString(fields.site));
    address_->setText(QString::fromStdString(fields.address));
    customer_->setText(QString::fromStdString(fields.customer));
    operator_->setText(QString::fromStdString(fields.operatorName));
    remarks_->setPlainText(QString::fromStdString(fields.remarks));
    refreshPreview();
    // `open` shows the dialog window-modal and returns at once.
    open();
}

ReportRequest ReportDialog::request() const {
    ReportRequest r;
    r.start = start_->value();
    r.end = end_->value();
    r.protocol = static_cast<ReportProtocol>(protocol_->currentIndex());
    // Text that does not parse falls back to the default reference level.
    r.referenceLevel = tryParseReal(reference_->text().toStdString()).value_or(kDefaultReferenceLevel);
    r.unit = unit_->currentIndex() == 1 ? ReportUnit::BqPerM3AndPciPerLitre : ReportUnit::BqPerM3;
    // Percent becomes a fraction, for example "2.5" gives 0.025; text that does not parse gives 0.
    r.calibrationUncertainty = tryParseReal(uncertainty_->text().toStdString()).value_or(0) / 100;
    r.fields = {site_->text().toStdString(), address_->text().toStdString(), customer_->text().toStdString(),
                operator_->text().toStdString(), remarks_->toPlainText().toStdString()};
    // Only the file name goes into the report, without its folder.
    r.fileName = userFile_.filename().string();
    r.sha256 = sha256_;
    return r;
}

// Valid only after `openFor`; before it `data_` is null.
MeasurementReport ReportDialog::currentReport() const {
    return buildReport(*data_, request());
}

void ReportDialog::refreshPreview() {
    // Takes items from the front until the layout is empty, deleting each page label and its
    // layout item.
    while (QLayoutItem* item = preview_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const MeasurementReport report = currentReport();
    // The report is built from the fields as they are now; `preview.pages` holds at most two
    // images, while `preview.pageCount` counts every page.
    const ReportPreview preview = reportPreview({data_, &report, madeNow()}, kPreviewWidth, kPreviewPages);
    for (const QImage& page : preview.pages) {
        auto* label = new QLabel;
        label->setPixmap(QPixmap::fromImage(page));
        label->setFrameShape(QFrame::Box);
        preview_->addWidget(label);
    }
    // Counts only the drawn images, at most two; the label below names the full page count.
    previewPages_ = static_cast<int>(preview.pages.size());
    pageCount_->setText(tr("%n page(s) in all; the first two are shown.", nullptr, preview.pageCount));
}

void ReportDialog::saveTo(const std::filesystem::path& file) {
    const MeasurementReport report = currentReport();
    // The fields are saved before the PDF is written, so they stay saved even if writing the PDF
    // throws.
    saveReportFields(reportFieldsFile(userFile_), report.request.fields);
    const QByteArray pdf = reportPdf({data_, &report, madeNow()});
    // The PDF goes out through an atomic replace that `commit` completes after the whole content
    // is written.
    OutputFile out(file, OutputFile::Replace::Atomically);
    out.write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    out.commit();
}

void ReportDialog::save() {
    // The proposed name sits beside the measurement file: "probe.dat" becomes "probe_report.pdf".
    const std::filesystem::path proposed = userFile_.parent_path() / (userFile_.stem().string() + "_report.pdf");
    const QString name =
        QFileDialog::getSaveFileName(this, tr("Save Report"), toQString(proposed), tr("PDF File (*.pdf)"));
    // An empty name means the user cancelled; nothing is written.
    if (name.isEmpty())
        return;
    // Failures of the save reach the error handler instead of escaping the slot.
    errors_.run([&] { saveTo(toPath(name)); });
}

} // namespace velmor
