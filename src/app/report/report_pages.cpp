// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/report/report_pages.hpp"

#include "app/display/chart.hpp"
#include "app/report/report_texts.hpp"
#include "base/numbers.hpp"
#include "report/report_protocol.hpp"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <memory>

namespace velmor {

namespace {

// Layout units are points (1/72 inch) on an A4 page; fonts are sized in the same units.
constexpr double kPageWidth = 595.28, kPageHeight = 841.89;
// The body runs from y = 42 down to 841.89 − 42 − 24 = 775.89 points; the footer band lies below
// it.
constexpr double kMargin = 42;
constexpr double kLabelWidth = 170;
constexpr double kFooter = 24;
// The PDF painter is scaled by 300 / 72 ≈ 4.17 so that all drawing can be done in points.
constexpr int kPdfResolution = 300;

QString qt(const std::string& text) {
    return QString::fromStdString(text);
}
QString number(double value, int decimals) {
    return qt(formatFixed(value, decimals));
}
QString timeText(DateTime time) {
    return qt(formatDateTime(time, kDateTimePattern));
}
// An empty text is printed as "(not given)", so a blank field still shows as a row.
QString orMissing(const std::string& text) {
    return text.empty() ? ReportTexts::tr("(not given)") : qt(text);
}

// Where the pages come from: a PDF writer or images.
class PageTarget {
public:
    // Both targets give painters in points, so `writeReport` lays out the same lines for the PDF
    // and the preview.
    virtual ~PageTarget() = default;
    // The painter of a fresh page, scaled to points; nothing once the target wants no more pages.
    virtual QPainter* newPage() = 0;
};

class PdfTarget : public PageTarget {
public:
    explicit PdfTarget(QIODevice* device) : writer_(device) {
        writer_.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer_.setResolution(kPdfResolution);
        writer_.setTitle(ReportTexts::tr("Radon measurement report"));
        writer_.setCreator(QStringLiteral("Velmor"));
        // The page has zero margins, so point (0, 0) is the page's corner and the layout's own
        // margins are the only ones.
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                          QPageLayout::Millimeter));
    }
    // The first request begins painting, which opens page one; later ones ask the writer for a new
    // page. The painter stays active until the target is destroyed.
    QPainter* newPage() override {
        if (!painter_.isActive()) {
            painter_.begin(&writer_);
            painter_.scale(kPdfResolution / 72.0, kPdfResolution / 72.0);
        } else {
            writer_.newPage();
        }
        return &painter_;
    }

private:
    QPdfWriter writer_;
    QPainter painter_;
};

class ImageTarget : public PageTarget {
public:
    ImageTarget(int width, int maximumPages) : width_(width), maximumPages_(maximumPages) {}
    // Every request is counted, even refused ones; once `maximumPages_` images exist it returns
    // null. A width of 420 gives a scale of about 0.7056 and an image height of 594.
    QPainter* newPage() override {
        ++pageCount;
        // The previous painter is ended before `emplace_back`, which can move the images it paints
        // on.
        painter_.reset();
        if (static_cast<int>(pages.size()) >= maximumPages_)
            return nullptr;
        const double scale = width_ / kPageWidth;
        pages.emplace_back(width_, static_cast<int>(std::lround(kPageHeight * scale)), QImage::Format_RGB32);
        pages.back().fill(Qt::white);
        painter_ = std::make_unique<QPainter>(&pages.back());
        painter_->setRenderHint(QPainter::Antialiasing);
        painter_->setRenderHint(QPainter::TextAntialiasing);
        painter_->scale(scale, scale);
        return painter_.get();
    }
    // Ends the last page's painting, so that the images can be handed over.
    void finish() { painter_.reset(); }
    // Read by `reportPreview` once `finish` has ended the painting.
    std::vector<QImage> pages;
    int pageCount = 0;

private:
    int width_;
    int maximumPages_;
    std::unique_ptr<QPainter> painter_;
};

QFont font(double size, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(static_cast<int>(std::lround(size)));
    f.setBold(bold);
    return f;
}

// Writes lines down the pages, starting a new page when the next line does not fit; every page gets the
// footer. Once the target wants no more pages (the preview), drawing stops but pages are still counted.
class PageWriter {
public:
    // The first page is started at construction, so the page number is 1 before any line is
    // written.
    PageWriter(PageTarget& target, QString footer) : target_(target), footer_(std::move(footer)) { startPage(); }

    // 595.28 − 2 × 42 = 511.28 points between the margins.
    double width() const { return kPageWidth - 2 * kMargin; }
    double y() const { return y_; }
    QPainter* painter() { return painter_; }

    // Room for `height` points, on this page or a new one.
    void need(double height) {
        if (y_ + height > kPageHeight - kMargin - kFooter)
            startPage();
    }
    void skip(double height) { y_ += height; }

    void heading(const QString& text) {
        // Asking for 40 points keeps a heading from ending up alone at the bottom of a page.
        need(40);
        skip(8);
        line(text, font(13, true));
        if (painter_) {
            painter_->setPen(QPen(QColor(40, 40, 40), 0.6));
            painter_->drawLine(QPointF(kMargin, y_), QPointF(kPageWidth - kMargin, y_));
        }
        skip(6);
    }

    void line(const QString& text, const QFont& f, double x = kMargin) {
        const double height = QFontMetricsF(f).height();
        need(height);
        // Without a painter nothing is drawn, but `y_` still advances, so later page breaks and
        // the page count stay the same as when drawn.
        if (painter_) {
            painter_->setFont(f);
            painter_->setPen(Qt::black);
            // `y_` is the top of the line; its baseline lies one ascent lower.
            painter_->drawText(QPointF(x, y_ + QFontMetricsF(f).ascent()), text);
        }
        skip(height);
    }

    // A text wrapped to the width from x, each line placed on its own so that a long text runs over pages.
    void paragraph(const QString& text, const QFont& f, double x) {
        // Each line-separated part is laid out on its own; a part that gives no line still takes
        // one line's height, so blank lines in the remarks keep their space.
        const QStringList parts = text.split(QLatin1Char('\n'));
        for (const QString& part : parts) {
            QTextLayout layout(part, f);
            QTextOption option;
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere); // a digest has no blank
            layout.setTextOption(option);
            layout.beginLayout();
            std::vector<QTextLine> lines;
            double top = 0;
            for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
                // Lines run from x to the right margin: for a field value, x = 42 + 170 = 212,
                // which leaves 341.28 points.
                l.setLineWidth(kPageWidth - kMargin - x);
                l.setPosition(QPointF(0, top));
                top += l.height();
                lines.push_back(l);
            }
            layout.endLayout();
            if (lines.empty()) {
                skip(QFontMetricsF(f).height());
                continue;
            }
            for (const QTextLine& l : lines) {
                need(l.height());
                if (painter_) {
                    painter_->setPen(Qt::black);
                    // Subtracting the line's own y places it at the current `y_` whatever its
                    // place in the layout, which lets the lines of one text fall on different
                    // pages.
                    l.draw(painter_, QPointF(x, y_ - l.y()));
                }
                skip(l.height());
            }
        }
    }

    // "Label:   value", the value wrapped beside the label.
    void field(const QString& label, const QString& value, double size = 9.5) {
        // The label is always bold 9.5 but sits on the baseline of the value's font, which is 8
        // for the digest.
        const QFont f = font(size);
        // Room for one line is asked for before the label, so the label and the value's first line
        // land on the same page.
        need(QFontMetricsF(f).height());
        if (painter_) {
            painter_->setFont(font(9.5, true));
            painter_->setPen(Qt::black);
            painter_->drawText(QPointF(kMargin, y_ + QFontMetricsF(f).ascent()), label);
        }
        paragraph(value, f, kMargin + kLabelWidth);
        // 1.5 points of space between fields.
        skip(1.5);
    }

    // Columns at the given offsets from the margin.
    void row(const QStringList& cells, const std::vector<double>& offsets, const QFont& f) {
        // A row is one unwrapped line; each cell starts at its offset from the margin, with no
        // clipping.
        const double height = QFontMetricsF(f).height();
        need(height);
        if (painter_) {
            painter_->setFont(f);
            painter_->setPen(Qt::black);
            const double baseline = y_ + QFontMetricsF(f).ascent();
            for (int i = 0; i < cells.size(); ++i)
                painter_->drawText(QPointF(kMargin + offsets[static_cast<std::size_t>(i)], baseline), cells[i]);
        }
        skip(height);
    }

    void startPage() {
        // The painter may be null once the target refuses pages; the page number and `y_` are
        // reset anyway.
        painter_ = target_.newPage();
        ++page_;
        y_ = kMargin;
        if (painter_) {
            const QFont f = font(7.5);
            painter_->setFont(f);
            painter_->setPen(QColor(90, 90, 90));
            // The footer's baseline lies in the band below the body, one ascent under kPageHeight
            // − kMargin.
            const double baseline = kPageHeight - kMargin + QFontMetricsF(f).ascent();
            painter_->drawText(QPointF(kMargin, baseline), footer_);
            const QString number = ReportTexts::tr("Page %1").arg(page_);
            // The page number is right-aligned by subtracting its advance from the right margin.
            painter_->drawText(
                QPointF(kPageWidth - kMargin - QFontMetricsF(f).horizontalAdvance(number), baseline), number);
        }
    }

private:
    PageTarget& target_;
    QString footer_;
    QPainter* painter_ = nullptr;
    double y_ = kMargin;
    int page_ = 0;
};

QString activityText(double bq, ReportUnit unit, int decimals = 1) {
    // Bq/m3 with the given decimals; with the combined unit the value divided by
    // `kBqPerM3PerPciPerLitre` follows in pCi/L with two decimals.
    QString text = ReportTexts::tr("%1 Bq/m3").arg(number(bq, decimals));
    if (unit == ReportUnit::BqPerM3AndPciPerLitre)
        text += ReportTexts::tr(" (%1 pCi/L)").arg(number(bq / kBqPerM3PerPciPerLitre, 2));
    return text;
}

// The quantity's points over the period.
PlotPoints periodPoints(const MeasurementData& data, Quantity quantity, DateTime start, DateTime end) {
    // Only sensor 0's series is used, and only up to the shorter of times and values.
    const auto& times = data.series.measurementTimes;
    const auto& values = data.series.values(quantity, 0);
    PlotPoints points;
    for (std::size_t j = 0; j < std::min(times.size(), values.size()); ++j)
        if (times[j] >= start && times[j] <= end)
            points.add(times[j], values[j]);
    return points;
}

// One chart of the screen's kind, as the screen draws it: the line broken where records stop, the flagged
// spans shaded. Drawn into an image (the archival PDF takes no transparency, the image does).
QImage chartImage(const MeasurementData& data, const MeasurementReport& report, Quantity quantity, QColor colour,
                  QSize size) {
    // The chart is never put on screen, but it is sized and shown so that its layout exists before
    // it is rendered.
    Chart chart(Chart::Kind::Measurement);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(size);
    chart.show();
    chart.setColour(colour);
    const double period = nominalPeriodMinutes(data);
    // The period in minutes over 1440 gives days: with a 10-minute period, steps longer than
    // `kInterruptionPeriods` × 10 / 1440 days break the line.
    if (period > 0)
        chart.setLongestStep(kInterruptionPeriods * period / 1440);
    std::vector<TimeRange> spans;
    // Only flags with known times are shaded, and overdue maintenance is never shaded.
    for (const QualityFlag& flag : report.flags)
        if (flag.from && flag.kind != FlagKind::MaintenanceOverdue)
            spans.push_back({*flag.from, *flag.to});
    chart.setQualitySpans(spans);
    chart.setSeries(periodPoints(data, quantity, report.request.start, report.request.end));
    chart.setAutomaticTimeRange(TimeRange{report.request.start, report.request.end});
    chart.replotNow();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Without a start time only the record count is given; with one, the range follows, plus the count
// when it is positive.
QString flagTimes(const QualityFlag& flag) {
    if (!flag.from)
        return ReportTexts::tr("%n record(s), times unknown", nullptr, flag.count);
    QString text = timeText(*flag.from) + QStringLiteral(" – ") + timeText(*flag.to);
    if (flag.count > 0)
        text += ReportTexts::tr(" (%n record(s))", nullptr, flag.count);
    return text;
}

// Letters of the appendix's flag column, explained under the table.
constexpr std::array<std::pair<FlagKind, char>, 8> kFlagLetters = {{{FlagKind::Interruption, 'I'},
                                                                   {FlagKind::NonPositiveInterval, 'Z'},
                                                                   {FlagKind::LowBattery, 'B'},
                                                                   {FlagKind::PowerLost, 'P'},
                                                                   {FlagKind::Alarm1, '1'},
                                                                   {FlagKind::Alarm2, '2'},
                                                                   {FlagKind::Alarm3, '3'},
                                                                   {FlagKind::RecordsLeftOut, 'L'}}};

// The same layout serves the PDF and the preview; only the target decides which pages are drawn.
void writeReport(const ReportDocument& document, PageTarget& target) {
    const MeasurementReport& r = *document.report;
    const ReportRequest& q = r.request;
    // The footer names the file and the time of making on every page.
    PageWriter w(target, ReportTexts::tr("Radon measurement report – %1 – made on %2")
                             .arg(qt(q.fileName), document.madeOn));

    w.line(ReportTexts::tr("Radon measurement report"), font(18, true));
    w.paragraph(ReportTexts::tr("Radon activity concentration in air, continuous measurement (ISO 11665-5); "
                                "characteristic limits according to ISO 11929"),
                font(8.5), kMargin);
    w.skip(6);

    w.heading(ReportTexts::tr("Identification"));
    w.field(ReportTexts::tr("Probe number"), orMissing(r.probeNumber));
    w.field(ReportTexts::tr("Firmware"), orMissing(r.firmware));
    w.field(ReportTexts::tr("Sensors"), QString::number(r.sensorCount));
    w.field(ReportTexts::tr("Calibration factor"),
            ReportTexts::tr("%1 (Radon Coefficient), relative standard uncertainty %2 %")
                .arg(orMissing(r.radonCoefficient), number(q.calibrationUncertainty * 100, 1)));
    w.field(ReportTexts::tr("Latest maintenance"), orMissing(r.latestMaintenance));
    w.field(ReportTexts::tr("Next maintenance"), orMissing(r.nextMaintenance));
    w.field(ReportTexts::tr("Site"), orMissing(q.fields.site));
    w.field(ReportTexts::tr("Address"), orMissing(q.fields.address));
    w.field(ReportTexts::tr("Customer"), orMissing(q.fields.customer));
    w.field(ReportTexts::tr("Operator"), orMissing(q.fields.operatorName));
    w.field(ReportTexts::tr("Remarks"), orMissing(q.fields.remarks));
    w.field(ReportTexts::tr("Measurement file"), qt(q.fileName));
    // The digest is set at 8 points, so its unbroken text wraps within the value column.
    w.field(ReportTexts::tr("SHA-256 of the file"), qt(q.sha256), 8);

    w.heading(ReportTexts::tr("Measurement"));
    w.field(ReportTexts::tr("Start"), timeText(q.start));
    w.field(ReportTexts::tr("End"), timeText(q.end));
    // The difference of the two times is in days; times 24 gives hours, so 2.5 days prints "60.0
    // h".
    w.field(ReportTexts::tr("Duration"), ReportTexts::tr("%1 h").arg(number((q.end - q.start) * 24, 1)));
    // Shown only when the protocol moved the evaluated start later than the period's start.
    if (r.protocol.usedStart > q.start)
        w.field(ReportTexts::tr("Evaluated from"), timeText(r.protocol.usedStart));
    w.field(ReportTexts::tr("Records used"), QString::number(r.recordsUsed));
    w.field(ReportTexts::tr("Protocol"), ReportTexts::protocolName(q.protocol));
    w.field(ReportTexts::tr("Protocol met"), ReportTexts::protocolReason(r.protocol));

    w.heading(ReportTexts::tr("Result"));
    // Without limits only the reason is given; the reference-level decision below is left out as
    // well.
    if (!r.iso.limits) {
        w.field(ReportTexts::tr("Result"),
                ReportTexts::tr("Not computed: %1.").arg(ReportTexts::isoProblem(r.iso)));
    } else {
        const Iso11929Limits& l = *r.iso.limits;
        w.field(ReportTexts::tr("Activity concentration"),
                ReportTexts::tr("%1, standard uncertainty %2")
                    .arg(activityText(l.activity, q.unit), activityText(l.standardUncertainty, q.unit)));
        w.field(ReportTexts::tr("Expanded uncertainty"),
                ReportTexts::tr("%1 (k = 2)").arg(activityText(kExpansionFactor * l.standardUncertainty, q.unit)));
        w.field(ReportTexts::tr("Decision threshold"), activityText(l.decisionThreshold, q.unit));
        w.field(ReportTexts::tr("Detection limit"),
                l.detectionLimit ? activityText(*l.detectionLimit, q.unit)
                                 : ReportTexts::tr("does not exist (k · u_rel(w) ≥ 1)"));
        w.field(ReportTexts::tr("Detected"),
                l.detected ? ReportTexts::tr("yes: the activity concentration exceeds the decision threshold")
                           : ReportTexts::tr("no: the activity concentration does not exceed the decision "
                                             "threshold"));
        // The best estimate and the coverage interval are dereferenced only when the concentration
        // was detected.
        if (l.detected) {
            w.field(ReportTexts::tr("Best estimate"), activityText(*l.bestEstimate, q.unit));
            w.field(ReportTexts::tr("Coverage interval (95 %)"),
                    ReportTexts::tr("%1 to %2").arg(activityText(*l.coverageLow, q.unit),
                                                    activityText(*l.coverageHigh, q.unit)));
        }
        // The reference level is printed without decimals, followed by the decision text.
        w.field(ReportTexts::tr("Reference level"),
                ReportTexts::tr("%1: %2").arg(activityText(q.referenceLevel, q.unit, 0),
                                              ReportTexts::decision(*r.decision)));
    }
    // The method line is written whether or not limits exist; each missing figure prints as "-".
    w.field(ReportTexts::tr("Method"),
            ReportTexts::tr("Gross counts %1 in %2 h, background %3 /h counted over %4 h, calibration factor %5 "
                            "Bq/m3 per pulse/h; k(1-α) = k(1-β) = 1.645, γ = 5 %.")
                .arg(r.iso.grossCounts ? number(*r.iso.grossCounts, 0) : QStringLiteral("-"),
                     r.iso.countingHours ? number(*r.iso.countingHours, 2) : QStringLiteral("-"),
                     r.iso.backgroundRate ? number(*r.iso.backgroundRate, 2) : QStringLiteral("-"),
                     r.iso.backgroundHours ? number(*r.iso.backgroundHours, 0) : QStringLiteral("-"),
                     r.iso.calibrationFactor ? number(*r.iso.calibrationFactor, 4) : QStringLiteral("-")));

    w.heading(ReportTexts::tr("Conditions"));
    for (const ConditionFigures& c : r.conditions) {
        // Any quantity other than temperature or humidity is labelled as pressure.
        const QString name = c.quantity == Quantity::Temperature ? ReportTexts::tr("Temperature (°C)")
                             : c.quantity == Quantity::Humidity  ? ReportTexts::tr("Humidity (%)")
                                                                 : ReportTexts::tr("Pressure (mbar)");
        w.field(name, c.measured ? ReportTexts::tr("minimum %1, mean %2, maximum %3")
                                       .arg(number(c.minimum, 1), number(c.mean, 1), number(c.maximum, 1))
                                 : ReportTexts::tr("not measured"));
    }
    if (r.flags.empty())
        w.field(ReportTexts::tr("Data quality"), ReportTexts::tr("no flag"));
    // Only the first flag carries the "Data quality" label; the others continue under it.
    for (std::size_t i = 0; i < r.flags.size(); ++i)
        w.field(i == 0 ? ReportTexts::tr("Data quality") : QString(),
                ReportTexts::flagKind(r.flags[i].kind) + QStringLiteral(": ") + flagTimes(r.flags[i]));

    // The chart: radon with temperature and humidity beneath, as the screen draws them, on one page.
    w.need(480);
    // The 480 points asked for just before let the heading and the three charts (380 points plus
    // titles and gaps) start together on one page.
    w.heading(ReportTexts::tr("Chart"));
    const struct {
        Quantity quantity;
        QColor colour;
        QString title;
        double height;
    } charts[] = {{Quantity::RadonActivity, QColor(200, 0, 0), ReportTexts::tr("Radon (Bq/m3)"), 190},
                  {Quantity::Temperature, QColor(0, 0, 200), ReportTexts::tr("Temperature (°C)"), 95},
                  {Quantity::Humidity, QColor(0, 128, 0), ReportTexts::tr("Humidity (%)"), 95}};
    for (const auto& c : charts) {
        // Another 14 points keep each title on the page of its chart.
        w.need(c.height + 14);
        w.line(c.title, font(9, true));
        if (QPainter* p = w.painter()) {
            // The chart is rendered at 2.5 pixels per point: 511.28 × 2.5 gives 1278 pixels wide,
            // and the radon chart is 475 high.
            const QSize pixels(static_cast<int>(w.width() * 2.5), static_cast<int>(c.height * 2.5));
            const QImage image = chartImage(*document.data, r, c.quantity, c.colour, pixels);
            // The image is scaled down into a rectangle measured in points.
            p->drawImage(QRectF(kMargin, w.y(), w.width(), c.height), image);
        }
        w.skip(c.height + 4);
    }

    // The appendix.
    w.startPage();
    // The appendix always begins on a fresh page.
    w.heading(r.appendixHourly ? ReportTexts::tr("Appendix: hourly means") : ReportTexts::tr("Appendix: records"));
    QString legend;
    for (const auto& [kind, letter] : kFlagLetters)
        legend += QString(QLatin1Char(letter)) + QLatin1Char(' ') + ReportTexts::flagKind(kind) + QStringLiteral("; ");
    // `chopped(2)` removes the "; " left after the last letter.
    w.paragraph(ReportTexts::tr("Flags: %1").arg(legend.chopped(2)), font(7.5), kMargin);
    w.skip(4);
    // Column starts in points from the left margin, one for each title below.
    const std::vector<double> offsets = {0, 110, 200, 290, 380};
    const QStringList titles = {ReportTexts::tr("Time"), ReportTexts::tr("Radon (Bq/m3)"),
                                ReportTexts::tr("Temperature (°C)"), ReportTexts::tr("Humidity (%)"),
                                ReportTexts::tr("Flags")};
    w.row(titles, offsets, font(8, true));
    const QFont cell = font(8);
    for (const AppendixRow& row : r.appendix) {
        QString flags;
        // A row's letters follow the table's order, one for each flag bit that is set.
        for (const auto& [kind, letter] : kFlagLetters)
            if (row.flags & flagBit(kind))
                flags += QLatin1Char(letter);
        w.row({timeText(row.time), number(row.radon, 0), number(row.temperature, 1), number(row.humidity, 1), flags},
              offsets, cell);
    }
    // An empty appendix still gets one explaining line under the titles.
    if (r.appendix.empty())
        w.line(ReportTexts::tr("The period holds no record."), cell);
}

} // namespace

QByteArray reportPdf(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        PdfTarget target(&buffer);
        writeReport(document, target);
    }
    return bytes;
}

ReportPreview reportPreview(const ReportDocument& document, int width, int maximumPages) {
    ImageTarget target(width, maximumPages);
    writeReport(document, target);
    // Ends the painting of the last image before the images are moved out; `pageCount` also counts
    // the pages that were laid out but not drawn.
    target.finish();
    return {std::move(target.pages), target.pageCount};
}

} // namespace velmor
