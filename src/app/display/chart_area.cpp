// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/chart_area.hpp"

#include "app/display/control_window.hpp"
#include "app/display/header_window.hpp"
#include "app/display/measurement_window.hpp"
#include "display/display_fields.hpp"
#include "display/quantity_lists.hpp"
#include "display/window_layout.hpp"
#include "report/data_quality.hpp"
#include "report/report_protocol.hpp"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>

namespace velmor {

namespace {
// Left margin in pixels shared by the header and every window; layOut also narrows the header to
// the frame width less 24.
constexpr int kLeft = 8;

// QString::fromStdString reads the bytes as UTF-8, which is how the header's master fields and
// formatted times reach the labels.
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

// Every window starts hidden until layOut. Window n's close button captures its 1-based number, so
// closeWindow gets 1 to 3 and the control window gets kControlWindow.
ChartArea::ChartArea(QWidget* parent) : QWidget(parent) {
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    header_ = new HeaderWindow(this);
    header_->hide();
    connect(header_->marks(), &QCheckBox::toggled, this, &ChartArea::setMarks);

    for (int n = 1; n <= kMeasurementWindows; ++n) {
        auto* window = new MeasurementWindow(this);
        window->hide();
        windows_[n - 1] = window;
        connect(window, &MeasurementWindow::closeRequested, this, [this, n] { closeWindow(n); });
        Chart* chart = &window->chart();
        // A press erases the cursor lines and blocks new ones until release, so a scroll or zoom
        // drag leaves no stale cursor. These two lambdas also overwrite whatever setCursorEnabled
        // last set.
        connect(chart, &Chart::pressed, this, [this] {
            deleteCursors();
            state_.cursorEnabled = false;
        });
        connect(chart, &Chart::released, this, [this] { state_.cursorEnabled = true; });
        connect(chart, &Chart::scrolled, this, [this, chart](TimeRange moved) { scroll(*chart, moved); });
        connect(chart, &Chart::zoomed, this,
                [this, chart](TimeRange zoomed, ValueRange vertical) { zoom(*chart, zoomed, vertical); });
        connect(chart, &Chart::undoZoomRequested, this, &ChartArea::undoZoom);
        connect(chart, &Chart::axisClicked, this, [this, n](ChartAxis axis) { Q_EMIT axisClicked(n, axis); });
    }
    control_ = new ControlWindow(this);
    control_->hide();
    connect(control_, &ControlWindow::closeRequested, this, [this] { closeWindow(kControlWindow); });

    // This runs after control_ exists, because allCharts dereferences the control window's strips.
    // Mouse moves from all six charts, the strips included, drive the shared cursor.
    for (Chart* chart : allCharts())
        connect(chart, &Chart::mouseMovedTo, this, [this, chart](int x, int y) { moveCursor(*chart, {x, y}); });
}

ChartArea::~ChartArea() = default;

void ChartArea::setData(const MeasurementData* data) {
    data_ = data;
}

// Windows are numbered 1 to 3. at() throws std::out_of_range for 0 or anything above 3.
Chart& ChartArea::chart(int window) {
    return windows_.at(static_cast<std::size_t>(window - 1))->chart();
}

const Chart& ChartArea::chart(int window) const {
    return windows_.at(static_cast<std::size_t>(window - 1))->chart();
}

// Strips are 1-based here but 0-based in ControlWindow.
Chart& ChartArea::strip(int strip) {
    return control_->strip(strip - 1);
}

MeasurementWindow& ChartArea::measurementWindow(int window) {
    return *windows_.at(static_cast<std::size_t>(window - 1));
}

ControlWindow& ChartArea::controlWindow() {
    return *control_;
}

HeaderWindow& ChartArea::headerWindow() {
    return *header_;
}

// The order is fixed: indices 0 to 2 are the measurement charts and 3 to 5 the strips.
std::array<Chart*, 6> ChartArea::allCharts() const {
    return {&windows_[0]->chart(), &windows_[1]->chart(), &windows_[2]->chart(),
            &control_->strip(0),   &control_->strip(1),   &control_->strip(2)};
}

// A measurement chart answers with its own window's flag. Any other chart, that is a strip, falls
// through to the control window's flag.
bool ChartArea::chartShown(const Chart& chart) const {
    for (int n = 1; n <= kMeasurementWindows; ++n)
        if (&windows_[n - 1]->chart() == &chart)
            return state_.windowVisible[n];
    return state_.windowVisible[kControlWindow];
}

void ChartArea::setFrameSize(const QSize& frame) {
    frame_ = frame;
}

// Labels are refreshed only when data are set; the geometry is always recomputed.
// outputEnabledChanged is emitted on every call, even when the value is unchanged.
void ChartArea::layOut() {
    if (data_) {
        header_->setProbeNumber(fromUtf8(data_->header.masterField(master::kProbeNumber)));
        // The file's measurement period (master field 4) and the cumulation.
        header_->setPeriod(tr("Period %1 mn (Sum=%2)")
                               .arg(fromUtf8(data_->header.masterField(master::kIntegrationTime)))
                               .arg(state_.cumulation));
    }
    // The layout comes from frame_, not from the widget's own size, which is why paintCapture
    // shifts frame_ when it resizes.
    const LayoutFrame frame{frame_.width(), frame_.height()};
    header_->setGeometry(kLeft, frame.headerTop, frame.width - 24, frame.headerHeight);
    header_->show();
    laidOut_ = true;
    const WindowLayout layout = layOutWindows(state_.windowVisible, frame);
    for (int n = 0; n < kMeasurementWindows; ++n) {
        const WindowPlace& place = layout.windows[static_cast<std::size_t>(n)];
        // A hidden measurement window keeps its last geometry. The control window's geometry is
        // set whether or not it is shown.
        if (place.shown)
            windows_[static_cast<std::size_t>(n)]->setGeometry(kLeft, place.top, place.width, place.height);
        windows_[static_cast<std::size_t>(n)]->setVisible(place.shown);
    }
    const WindowPlace& control = layout.windows[3];
    control_->setGeometry(kLeft, control.top, control.width, control.height);
    control_->setVisible(control.shown);
    outputEnabled_ = layout.outputEnabled;
    Q_EMIT outputEnabledChanged(outputEnabled_);
}

// laidOut() reports false from here until the next layOut.
void ChartArea::hideWindows() {
    deleteCursors();
    laidOut_ = false;
    header_->hide();
    for (MeasurementWindow* window : windows_)
        window->hide();
    control_->hide();
}

// setContents({}) empties every series and highlight and recomputes the shared time span, which is
// then none. Forgetting the quantities makes later read-outs leave the value fields empty.
void ChartArea::clear() {
    hideWindows();
    setContents({});
    state_.windowQuantity.fill(std::nullopt);
    header_->setCursorTime({});
    header_->setWarningShown(false);
}

// Quantity names, smoothing and strip names go only to shown windows; colours go to all of them,
// so a window reopened later already has its colour.
void ChartArea::setTexts(const ChartTexts& texts) {
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        MeasurementWindow& window = *windows_[n - 1];
        if (state_.windowVisible[n]) {
            window.setQuantity(texts.quantityNames[n - 1]);
            window.setSmoothing(texts.smoothing[n - 1]);
        }
        window.setColour(texts.colours[n - 1]);
    }
    for (int m = 0; m < kStrips; ++m) {
        if (state_.windowVisible[kControlWindow])
            control_->setStripName(m, texts.stripNames[m]);
        control_->strip(m).setColour(texts.stripColours[m]);
    }
}

// What the report flags, seen before printing: the spans shaded, the line broken where records stop (the
// points are groups of `cumulation` records).
void ChartArea::showDataQuality(Chart& measurement) const {
    // With no data or an empty series, the previous file's shading and break threshold are cleared
    // rather than left behind.
    if (!data_ || data_->series.length() == 0) {
        measurement.setQualitySpans({});
        measurement.setLongestStep(std::nullopt);
        return;
    }
    const MeasurementSeries& series = data_->series;
    std::vector<TimeRange> spans;
    // Only flags with a start time are shaded; interruption and maintenance-overdue flags never
    // become spans.
    for (const QualityFlag& flag : findQualityFlags(*data_, series.firstMeasurementTime, series.lastMeasurementTime))
        if (flag.from && flag.kind != FlagKind::Interruption && flag.kind != FlagKind::MaintenanceOverdue)
            spans.push_back({*flag.from, *flag.to});
    measurement.setQualitySpans(spans);
    // The step is in days: kInterruptionPeriods × the period × the cumulation, divided by 1440
    // minutes per day. With a 10-minute period and cumulation 6, that is kInterruptionPeriods × 60
    // / 1440 days. max(1, …) stops a cumulation of 0 from giving a zero step. A period of 0 or
    // less gives no threshold.
    const double period = nominalPeriodMinutes(*data_);
    measurement.setLongestStep(period > 0 ? std::optional<double>(kInterruptionPeriods * period *
                                                                  std::max(1, state_.cumulation) / 1440)
                                          : std::nullopt);
}

// The cursors are erased first because their columns belong to the old data. Each highlight is
// emptied and hidden, and each value field cleared, before the new series go in.
void ChartArea::setContents(ChartContents contents) {
    deleteCursors();
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        Chart& measurement = chart(n);
        measurement.setHighlight({});
        measurement.setHighlightVisible(false);
        measurement.setSeries(std::move(contents.windows[n - 1]));
        showDataQuality(measurement);
        measurement.setVerticalRangeAutomatic();
        windows_[n - 1]->setValue({});
    }
    for (int m = 0; m < kStrips; ++m)
        control_->strip(m).setSeries(std::move(contents.strips[m]));
    // Each chart is reset to automatic before the span is computed. The span must come after every
    // series is set, since it reads each chart's data span, and replot comes last so the charts
    // draw with the new span.
    for (Chart* each : allCharts())
        each->setTimeRangeAutomatic();
    updateAutomaticTimeSpan();
    for (Chart* each : allCharts())
        each->replot();
}

// Every chart's automatic time range covers the data of all of them, so that a pixel column stands for the
// same time in each chart and the cursor lines line up.
void ChartArea::updateAutomaticTimeSpan() {
    // The first chart with data seeds the span, and the others widen it. Example: measurement data
    // 10–20 and strip data 5–15 give 5–20. If no chart has data, none is passed and each chart
    // falls back on its own handling.
    std::optional<TimeRange> span;
    for (const Chart* each : allCharts())
        if (const auto own = each->dataTimeSpan()) {
            if (!span)
                span = own;
            span->minimum = std::min(span->minimum, own->minimum);
            span->maximum = std::max(span->maximum, own->maximum);
        }
    for (Chart* each : allCharts())
        each->setAutomaticTimeRange(span);
}

QColor ChartArea::windowColour(int window) const {
    return chart(window).colour();
}

// Each of these per-window setters redraws only that one chart.
void ChartArea::setHighlight(int window, PlotPoints points) {
    chart(window).setHighlight(std::move(points));
    chart(window).replot();
}

void ChartArea::clearHighlight(int window) {
    setHighlight(window, {});
}

void ChartArea::setHighlightVisible(int window, bool visible) {
    chart(window).setHighlightVisible(visible);
    chart(window).replot();
}

void ChartArea::setVerticalRange(int window, ValueRange range) {
    chart(window).setVerticalRange(range);
    chart(window).replot();
}

void ChartArea::setVerticalRangeAutomatic(int window) {
    chart(window).setVerticalRangeAutomatic();
    chart(window).replot();
}

ValueRange ChartArea::verticalRange(int window) const {
    return chart(window).verticalRange();
}

// With no source chart, only the shown charts take the range, and the strips take it only when the
// control window is shown.
void ChartArea::showTimeRange(TimeRange range) {
    applyToShown(range, nullptr);
}

// The range comes from the first shown measurement window. If none is shown, window 1's range is
// returned even though it is hidden.
TimeRange ChartArea::shownTimeRange() const {
    for (int n = 1; n <= kMeasurementWindows; ++n)
        if (state_.windowVisible[n])
            return chart(n).timeRange();
    return chart(1).timeRange();
}

// The range goes to the chart that moved first, then to every shown measurement chart and to the strips
// when the control data are shown; all six charts are then redrawn.
void ChartArea::applyToShown(TimeRange range, const Chart* first) {
    // Hidden charts keep their old range. The source chart always takes the new one.
    for (Chart* each : allCharts())
        if (each == first || chartShown(*each))
            each->setTimeRange(range);
    for (Chart* each : allCharts())
        each->replot();
}

// The range applied is what scrollRange derives from the display state and the chart's moved
// range, not the moved range itself.
void ChartArea::scroll(const Chart& source, TimeRange moved) {
    applyToShown(scrollRange(state_, moved), &source);
}

// Only the chart that was dragged takes the new vertical range; the other charts keep theirs.
void ChartArea::zoom(Chart& source, TimeRange zoomed, ValueRange vertical) {
    const TimeRange range = zoomRange(state_, zoomed);
    source.setVerticalRange(vertical);
    applyToShown(range, &source);
}

// Unlike a zoom, undoing resets both axes of all six charts, hidden ones and strips included.
void ChartArea::undoZoom() {
    restoreFullSpan(state_);
    for (Chart* each : allCharts()) {
        each->setTimeRangeAutomatic();
        each->setVerticalRangeAutomatic();
        each->replot();
    }
}

// Ticking the box from here fires toggled, which calls setMarks again with the same value. That
// inner call finds the box already matching, so there is no loop, though the charts are set twice.
void ChartArea::setMarks(bool shown) {
    deleteCursors();
    if (header_->marks()->isChecked() != shown)
        header_->marks()->setChecked(shown); // comes back here through the check box
    // Hidden windows keep their old marker setting until marks change again while they are shown.
    for (int n = 1; n <= kMeasurementWindows; ++n)
        if (state_.windowVisible[n]) {
            chart(n).setMarks(shown);
            chart(n).replot();
        }
}

bool ChartArea::marksChecked() const {
    return header_->marks()->isChecked();
}

void ChartArea::deleteCursors() {
    for (Chart* each : allCharts())
        each->setCursorColumn(std::nullopt);
}

void ChartArea::setCursorEnabled(bool enabled) {
    state_.cursorEnabled = enabled;
}

// windowVisible is indexed by window number, so 0 is never used for a window. at() throws past the
// array's end.
void ChartArea::closeWindow(int window) {
    state_.windowVisible.at(static_cast<std::size_t>(window)) = false;
    deleteCursors();
    layOut();
}

// A position outside the plotting rectangle changes nothing, and the previous cursor lines stay.
// Inside it, every shown chart draws its line at the same pixel column, which lines up in time
// because the charts share their time span. While the cursor is disabled, the lines are erased but
// the read-out still updates.
void ChartArea::moveCursor(Chart& chart, QPoint position) {
    if (!chart.plotRect().contains(position))
        return;
    const bool draw = state_.cursorEnabled;
    for (Chart* each : allCharts())
        each->setCursorColumn(draw && chartShown(*each) ? std::optional<int>(position.x()) : std::nullopt);
    updateReadOut(chart, position.x());
}

// The read-out uses the chart's own series, or its highlight when the series is empty. With
// neither, the header keeps its last time.
void ChartArea::updateReadOut(const Chart& chart, int x) {
    const DateTime t = chart.timeAt(x);
    const PlotPoints* own = !chart.series().empty() ? &chart.series()
                            : !chart.highlight().empty() ? &chart.highlight()
                                                         : nullptr;
    if (!own)
        return;
    const std::size_t k = *cursorPointIndex(own->x, t);
    // The shown time is that of the point picked by cursorPointIndex, not the exact time under the
    // pixel.
    header_->setCursorTime(fromUtf8(formatDateTime(own->x[k], "dd/mm/yyyy hh:nn")));

    // The measurement windows share their x values; over a strip, its time picks their point.
    const PlotPoints* shared = nullptr;
    for (int n = 1; n <= kMeasurementWindows && !shared; ++n)
        if (state_.windowVisible[n] && !this->chart(n).series().empty())
            shared = &this->chart(n).series();
    if (!shared)
        return;
    // Over a measurement chart's own series, its index k is reused. Over a strip or a highlight,
    // the index is looked up again by time in the shared x values.
    const std::size_t point = chart.kind() == Chart::Kind::Measurement && own == &chart.series()
                                  ? k
                                  : *cursorPointIndex(shared->x, t);
    const QLocale locale;
    // A window shows an empty value when it has no quantity or when its series is shorter than the
    // point index. The number is formatted in the default locale with that quantity's decimals.
    for (int n = 1; n <= kMeasurementWindows; ++n) {
        if (!state_.windowVisible[n])
            continue;
        const PlotPoints& values = this->chart(n).series();
        const std::optional<SensorQuantity> quantity = state_.windowQuantity[n];
        windows_[n - 1]->setValue(
            quantity && point < values.size()
                ? locale.toString(values.y[point], 'f', quantityDecimals(quantity->quantity))
                : QString());
    }
    // The warning reads the measurement that cursorMeasurement maps the point index to, through
    // the display state.
    header_->setWarningShown(data_ && powerWarning(*data_, cursorMeasurement(state_, point)));
}

void ChartArea::setControlsShownForCapture(bool shown) {
    header_->setControlsShown(shown);
    for (MeasurementWindow* window : windows_)
        window->setControlsShown(shown);
    control_->setControlsShown(shown);
}

// The image is filled white first, so any part the render does not cover stays white.
QImage ChartArea::capture(QSize size) {
    const QSize target = size.isEmpty() ? this->size() : size;
    QImage image(target, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paintCapture(painter, target);
    return image;
}

// A top-level area that is not visible is shown off-screen so its child widgets get real sizes
// before render.
void ChartArea::paintCapture(QPainter& painter, QSize size) {
    if (isWindow() && !isVisible()) {
        // A standalone area (the headless render) is shown nowhere but needs its widgets sized.
        setAttribute(Qt::WA_DontShowOnScreen);
        show();
    }
    const QSize oldSize = this->size();
    const QSize oldFrame = frame_;
    const QSize target = size.isEmpty() ? oldSize : size;
    deleteCursors();
    setControlsShownForCapture(false);
    if (target != oldSize) {
        resize(target);
        // The frame moves by the same amount as the widget. Example: an area of 780×500 with a
        // frame of 800×580, captured at 1180×800, lays out with a frame of 1200×880.
        frame_ = oldFrame + (target - oldSize);
        if (header_->isVisible())
            layOut();
    }
    // replotNow draws the curves immediately, so render captures the current data rather than a
    // pending repaint.
    for (Chart* each : allCharts())
        each->replotNow();
    render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    // Size, frame and layout are restored, but the erased cursor lines are not redrawn.
    if (target != oldSize) {
        resize(oldSize);
        frame_ = oldFrame;
        if (header_->isVisible())
            layOut();
    }
    setControlsShownForCapture(true);
    for (Chart* each : allCharts())
        each->replot();
}

} // namespace velmor
