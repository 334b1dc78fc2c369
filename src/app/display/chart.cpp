// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display/chart.hpp"

#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

// The charting library's header uses Qt's keyword macros, which this project switches off.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#define emit Q_EMIT
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef signals
#undef slots
#undef emit
#undef foreach

namespace velmor {

namespace {

// The charting library counts seconds since 1970; our date-times count days since 30 December 1899. Labels
// are formatted in UTC so that the local time stored in the date-time is shown as it is.
constexpr double kUnixEpochDays = 25569.0;
double axisValue(DateTime time) {
    return (time - kUnixEpochDays) * 86400.0;
}
// Inverse of axisValue: 129600 seconds maps back to 25570.5 days.
DateTime fromAxis(double value) {
    return value / 86400.0 + kUnixEpochDays;
}

constexpr int kLeftMargin = 64; // the same in every chart, so that a pixel column is one time everywhere
// Like the left margin, the right margin is fixed, so the time axis maps each pixel column to the
// same time in every chart.
constexpr int kRightMargin = 12;
// A drag shorter than this is a click, not a zoom rectangle.
constexpr int kMinimumRectangle = 4;

// Vertical labels with at most three decimals and the thousands grouped by a space: "1 013.25".
class ValueTicker : public QCPAxisTicker {
protected:
    // Values within 0.0005 of zero become 0, so a tiny negative value does not print as "-0". For
    // 1013.25: "1013.250" becomes "1013.25" once the zeros are chopped, the point is at 4, and a
    // space goes in at 1, giving "1 013.25".
    QString getTickLabel(double tick, const QLocale&, QChar, int) override {
        if (std::abs(tick) < 5e-4)
            tick = 0;
        QString text = QString::number(tick, 'f', 3);
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        const qsizetype point = text.indexOf(QLatin1Char('.'));
        qsizetype digitsEnd = point < 0 ? text.size() : point;
        const qsizetype digitsStart = text.startsWith(QLatin1Char('-')) ? 1 : 0;
        // Spaces go every three digits to the left of the point and never right after a minus
        // sign. For "-12345", digitsEnd is 6 and digitsStart is 1, so a space goes in at 3, giving
        // "-12 345"; the next position, 0, stops the loop.
        for (qsizetype at = digitsEnd - 3; at > digitsStart; at -= 3)
            text.insert(at, QLatin1Char(' '));
        return text;
    }
};

// A step longer than `longestStep` gets a point without value in its middle: the line breaks there.
QVector<QCPGraphData> graphData(const PlotPoints& points, std::optional<double> longestStep = std::nullopt) {
    QVector<QCPGraphData> data;
    data.reserve(static_cast<qsizetype>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        // With points at day 0 and day 1 and a longest step of 0.5, a NaN point is inserted at day
        // 0.5 and the line breaks there. With no limit given, no point is inserted.
        if (longestStep && i > 0 && points.x[i] - points.x[i - 1] > *longestStep)
            data.append(QCPGraphData(axisValue((points.x[i] + points.x[i - 1]) / 2), qQNaN()));
        data.append(QCPGraphData(axisValue(points.x[i]), points.y[i]));
    }
    return data;
}

// Stairs hold each value until the next point: only the points where the value changes, and the last one,
// draw anything. The strip keeps every point for the cursor.
QVector<QCPGraphData> stairChanges(const PlotPoints& points) {
    QVector<QCPGraphData> data;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (i == 0 || i + 1 == points.size() || points.y[i] != points.y[i - 1])
            data.append(QCPGraphData(axisValue(points.x[i]), points.y[i]));
    return data;
}

} // namespace

// Plain pointers to library objects. Those objects belong to the QCustomPlot widget, which is a
// child of this chart. highlight stays null for strips, which every highlight method checks.
struct Chart::Plot {
    QCustomPlot* widget = nullptr;
    QCPGraph* series = nullptr;
    QCPGraph* highlight = nullptr;
    QCPLayer* cursorLayer = nullptr;
    QCPItemStraightLine* cursorLine = nullptr;
};

Chart::Chart(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind), plot_(std::make_unique<Plot>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QCustomPlot* plot = new QCustomPlot(this);
    plot_->widget = plot;
    layout->addWidget(plot);
    plot->setBackground(Qt::white);
    // Antialiasing is switched off for every plotted element, which keeps drawing cheap.
    plot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeItems | QCP::aeFills | QCP::aeGrid |
                                    QCP::aeSubGrid | QCP::aeZeroLine | QCP::aeScatters);
    plot->setPlottingHint(QCP::phCacheLabels, true);
    plot->setMouseTracking(true);
    plot->installEventFilter(this);

    QCPAxisRect* rect = plot->axisRect();
    // Only the top and bottom margins follow the labels. The left and right margins stay fixed so
    // every chart's axis rectangle starts and ends at the same columns.
    rect->setAutoMargins(QCP::msTop | QCP::msBottom);
    rect->setMargins(QMargins(kLeftMargin, 0, kRightMargin, 0));
    rect->setMinimumMargins(QMargins(kLeftMargin, 4, kRightMargin, 2));

    auto ticker = QSharedPointer<QCPAxisTickerDateTime>::create();
    ticker->setDateTimeFormat(QStringLiteral("dd/MM hh:mm"));
    ticker->setDateTimeSpec(Qt::UTC);
    plot->xAxis->setTicker(ticker);
    // The year shows when the range shown needs it (a new year inside it, or more than a few weeks).
    connect(plot->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
            [ticker](const QCPRange& range) {
                static const QString kFormats[] = {QStringLiteral("dd/MM hh:mm"),
                                                   QStringLiteral("dd/MM/yyyy hh:mm"), QStringLiteral("dd/MM/yyyy")};
                const QString& format =
                    kFormats[static_cast<int>(timeLabelsFor({fromAxis(range.lower), fromAxis(range.upper)}))];
                if (ticker->dateTimeFormat() != format)
                    ticker->setDateTimeFormat(format);
            });

    plot_->series = plot->addGraph();
    // Adaptive sampling lets the library thin out dense data when drawing.
    plot_->series->setAdaptiveSampling(true);
    if (kind_ == Kind::Measurement) {
        plot->yAxis->setTicker(QSharedPointer<ValueTicker>::create());
        // Only measurement charts get a highlight graph, its buffered layer and the zoom
        // rectangle.
        plot_->highlight = plot->addGraph();
        plot_->highlight->setVisible(false);
        // The highlight has a buffer of its own above the curves: the activity's "Apply" redraws it alone.
        plot->addLayer(QStringLiteral("highlight"), plot->layer(QStringLiteral("main")),
                       QCustomPlot::limAbove);
        plot->layer(QStringLiteral("highlight"))->setMode(QCPLayer::lmBuffered);
        plot_->highlight->setLayer(QStringLiteral("highlight"));
        // In custom mode the library only reports the finished rectangle, and finishRectangle
        // decides between zoom, undo and ignore.
        plot->setSelectionRectMode(QCP::srmCustom);
        plot->selectionRect()->setPen(QPen(Qt::gray, 1, Qt::DashLine));
        connect(plot->selectionRect(), &QCPSelectionRect::accepted, this,
                [this](const QRect& rect, QMouseEvent*) { finishRectangle(rect); });
    } else {
        // Strips show no axes or grid, keep a fixed 0 to 1 vertical range, and draw each value as
        // a step that holds until the next point.
        plot->xAxis->setVisible(false);
        plot->yAxis->setVisible(false);
        plot->xAxis->grid()->setVisible(false);
        plot->yAxis->grid()->setVisible(false);
        rect->setAutoMargins(QCP::msNone);
        rect->setMargins(QMargins(kLeftMargin, 1, kRightMargin, 1));
        plot->yAxis->setRange(0, 1);
        plot_->series->setLineStyle(QCPGraph::lsStepLeft);
    }

    // The cursor line lives on the top layer, which has a buffer of its own: moving it redraws that buffer
    // only. The zoom rectangle shares it; the cursor is off while a rectangle is dragged.
    plot_->cursorLayer = plot->layer(QStringLiteral("overlay"));
    plot_->cursorLayer->setMode(QCPLayer::lmBuffered);
    // The widget is declared opaque so Qt does not clear it before each paint, since the plot
    // covers its whole area.
    plot->setAttribute(Qt::WA_OpaquePaintEvent);
    plot_->cursorLine = new QCPItemStraightLine(plot);
    plot_->cursorLine->setLayer(plot_->cursorLayer);
    plot_->cursorLine->setPen(QPen(Qt::black, 1));
    // Absolute positions are in pixels, so setCursorColumn can place the line directly at a mouse
    // column.
    plot_->cursorLine->point1->setType(QCPItemPosition::ptAbsolute);
    plot_->cursorLine->point2->setType(QCPItemPosition::ptAbsolute);
    plot_->cursorLine->setVisible(false);
    // Applies the initial colour to the series and, for measurement charts, to the highlight and
    // marks.
    setColour(colour_);
}

Chart::~Chart() = default;

void Chart::setSeries(PlotPoints points) {
    series_ = std::move(points);
    refreshSeries();
}

void Chart::refreshSeries() {
    // Strips keep only the points where the value changes and ignore longestStep. Measurement
    // charts break the line at steps longer than longestStep_.
    plot_->series->data()->set(kind_ == Kind::Strip ? stairChanges(series_) : graphData(series_, longestStep_),
                               true);
    // The ranges are recomputed after new data, but only on the axes still set to automatic.
    applyAutomaticRanges();
}

void Chart::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // About one value label per 30 pixels, so that low charts keep their labels apart.
    if (kind_ == Kind::Measurement)
        plot_->widget->yAxis->ticker()->setTickCount(std::max(2, height() / 30));
}

void Chart::setQualitySpans(const std::vector<TimeRange>& spans) {
    QCustomPlot* plot = plot_->widget;
    // Every item on the "grid" layer is taken to be a band from an earlier call. Removal runs
    // backwards so the indexes not yet visited stay valid.
    for (int i = plot->itemCount() - 1; i >= 0; --i)
        if (plot->item(i)->layer() == plot->layer(QStringLiteral("grid")))
            plot->removeItem(i);
    for (const TimeRange& span : spans) {
        auto* band = new QCPItemRect(plot);
        band->setLayer(QStringLiteral("grid"));
        band->setPen(Qt::NoPen);
        band->setBrush(QColor(255, 200, 120, 110));
        for (QCPItemPosition* corner : {band->topLeft, band->bottomRight}) {
            corner->setTypeX(QCPItemPosition::ptPlotCoords);
            // x follows the time axis, while y is a fraction of the axis rectangle from 0 to 1, so
            // each band covers the full height whatever the vertical range.
            corner->setTypeY(QCPItemPosition::ptAxisRectRatio);
        }
        band->topLeft->setCoords(axisValue(span.minimum), 0);
        band->bottomRight->setCoords(axisValue(span.maximum), 1);
    }
}

void Chart::setLongestStep(std::optional<double> days) {
    longestStep_ = days;
    refreshSeries();
}

void Chart::setColour(const QColor& colour) {
    colour_ = colour;
    plot_->series->setPen(QPen(colour, 1));
    if (kind_ == Kind::Strip) {
        // Strips fill below the step line with the colour. Measurement charts draw a 2-pixel
        // highlight and, when marks are on, 2-pixel circles on each point.
        plot_->series->setBrush(colour);
    } else {
        plot_->highlight->setPen(QPen(colour, 2));
        plot_->series->setScatterStyle(marks_ ? QCPScatterStyle(QCPScatterStyle::ssCircle, colour, colour, 2)
                                              : QCPScatterStyle());
    }
}

void Chart::setMarks(bool shown) {
    marks_ = shown;
    setColour(colour_);
}

void Chart::setHighlight(PlotPoints points) {
    // Strips have no highlight graph, so the call does nothing there.
    if (!plot_->highlight)
        return;
    highlight_ = std::move(points);
    plot_->highlight->data()->set(graphData(highlight_), true);
}

void Chart::setHighlightVisible(bool visible) {
    if (plot_->highlight)
        plot_->highlight->setVisible(visible);
}

bool Chart::highlightVisible() const {
    return plot_->highlight && plot_->highlight->visible();
}

void Chart::setAutomaticTimeRange(std::optional<TimeRange> span) {
    automaticTime_ = span;
    applyAutomaticRanges();
}

void Chart::applyAutomaticRanges() {
    QCustomPlot* plot = plot_->widget;
    if (timeAutomatic_) {
        // A given automatic span wins over the data's own span. With neither, the time range stays
        // as it is.
        const std::optional<TimeRange> span = automaticTime_ ? automaticTime_ : dataTimeSpan();
        if (span)
            plot->xAxis->setRange(axisValue(span->minimum), axisValue(span->maximum));
    }
    if (verticalAutomatic_ && kind_ == Kind::Measurement && series_.empty()) {
        // Nothing drawn: no range of an earlier curve stays behind.
        plot->yAxis->setRange(0, 1);
    } else if (verticalAutomatic_ && kind_ == Kind::Measurement) {
        bool found = false;
        const QCPRange values = plot_->series->getValueRange(found);
        if (found) {
            // A flat series has a range of size 0, so it is widened by 1 on each side: values all
            // equal to 5 give 4 to 6. If no value is found, the range stays.
            if (values.size() > 0)
                plot->yAxis->setRange(values);
            else
                plot->yAxis->setRange(values.lower - 1, values.upper + 1);
        }
    }
}

void Chart::setTimeRange(TimeRange range) {
    // Switching off the automatic time range means later data or automatic spans leave this range
    // alone until setTimeRangeAutomatic.
    timeAutomatic_ = false;
    plot_->widget->xAxis->setRange(axisValue(range.minimum), axisValue(range.maximum));
}

TimeRange Chart::timeRange() const {
    const QCPRange range = plot_->widget->xAxis->range();
    return {fromAxis(range.lower), fromAxis(range.upper)};
}

void Chart::setVerticalRange(ValueRange range) {
    verticalAutomatic_ = false;
    plot_->widget->yAxis->setRange(range.minimum, range.maximum);
}

void Chart::setVerticalRangeAutomatic() {
    // Strips never become vertically automatic; they keep the 0 to 1 range set at construction.
    if (kind_ == Kind::Measurement)
        verticalAutomatic_ = true;
    applyAutomaticRanges();
}

void Chart::setTimeRangeAutomatic() {
    timeAutomatic_ = true;
    applyAutomaticRanges();
}

ValueRange Chart::verticalRange() const {
    const QCPRange range = plot_->widget->yAxis->range();
    return {range.lower, range.upper};
}

std::optional<TimeRange> Chart::dataTimeSpan() const {
    if (series_.empty())
        return std::nullopt;
    return TimeRange{series_.x.front(), series_.x.back()};
}

QRect Chart::plotRect() const {
    return plot_->widget->axisRect()->rect();
}

DateTime Chart::timeAt(int x) const {
    return fromAxis(plot_->widget->xAxis->pixelToCoord(x));
}

int Chart::columnOf(DateTime time) const {
    return static_cast<int>(std::lround(plot_->widget->xAxis->coordToPixel(axisValue(time))));
}

void Chart::setCursorColumn(std::optional<int> x) {
    // An unchanged column returns early, so the cursor layer is not redrawn for moves within one
    // pixel column.
    if (x == cursor_)
        return;
    cursor_ = x;
    QCPItemStraightLine* line = plot_->cursorLine;
    line->setVisible(x.has_value());
    if (x) {
        const QRect rect = plotRect();
        line->point1->setCoords(*x, rect.top());
        line->point2->setCoords(*x, rect.bottom());
    }
    // Only the cursor's buffered layer is redrawn; the curves are not.
    plot_->cursorLayer->replot();
}

void Chart::replot() {
    // Queued: the redraw happens at the next paint, so several calls in a row cost one redraw.
    // replotNow redraws at once.
    plot_->widget->replot(QCustomPlot::rpQueuedRefresh);
}

void Chart::replotHighlight() {
    if (plot_->highlight)
        plot_->highlight->layer()->replot();
}

void Chart::replotNow() {
    plot_->widget->replot(QCustomPlot::rpImmediateRefresh);
}

void Chart::finishRectangle(const QRect& rect) {
    const QPoint end = rect.bottomRight();
    // A drag narrower than 4 pixels is ignored. A drag to the left asks for the zoom to be undone:
    // from x = 100, ending at 98 is ignored and ending at 50 undoes.
    if (std::abs(end.x() - rectangleFrom_.x()) < kMinimumRectangle)
        return;
    if (end.x() < rectangleFrom_.x()) {
        Q_EMIT undoZoomRequested();
        return;
    }
    QCPAxis* x = plot_->widget->xAxis;
    QCPAxis* y = plot_->widget->yAxis;
    const TimeRange time{fromAxis(x->pixelToCoord(rectangleFrom_.x())), fromAxis(x->pixelToCoord(end.x()))};
    // Pixel y grows downward, so the larger pixel is the lower value. If the heights give no
    // positive span, the current vertical range is kept.
    double low = y->pixelToCoord(std::max(rectangleFrom_.y(), end.y()));
    double high = y->pixelToCoord(std::min(rectangleFrom_.y(), end.y()));
    if (high <= low)
        std::tie(low, high) = std::pair(y->range().lower, y->range().upper);
    Q_EMIT zoomed(time, {low, high});
}

bool Chart::eventFilter(QObject* watched, QEvent* event) {
    if (watched != plot_->widget)
        return false;
    const bool measurement = kind_ == Kind::Measurement;
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        // The shift is computed from the press point and the range at the press on every move, so
        // errors do not build up. The seconds are divided by 86400 to give days.
        if (scrollFrom_) {
            // The right button drags the time axis with the mouse.
            const QCPAxis* x = plot_->widget->xAxis;
            const double shift = x->pixelToCoord(scrollFrom_->x()) - x->pixelToCoord(at.x());
            Q_EMIT scrolled({scrollStartRange_.minimum + shift / 86400.0, scrollStartRange_.maximum + shift / 86400.0});
            return true;
        }
        // The cursor position is reported only while no button is held, so dragging does not move
        // the cursor.
        if (mouse->buttons() == Qt::NoButton)
            Q_EMIT mouseMovedTo(at.x(), at.y());
        return false;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Strips consume every press, so the library starts neither a rectangle nor a selection
        // there.
        if (!measurement)
            return true; // the strips neither zoom nor scroll
        Q_EMIT pressed();
        if (mouse->button() != Qt::LeftButton && mouse->button() != Qt::RightButton)
            return true; // only the left button draws a zoom rectangle
        // A right press starts scrolling and is consumed, so the library does not see it.
        if (mouse->button() == Qt::RightButton) {
            scrollFrom_ = mouse->position().toPoint();
            scrollStartRange_ = timeRange();
            return true;
        }
        // The left press is recorded and passed on (false), so the library starts its selection
        // rectangle.
        rectangleFrom_ = mouse->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!measurement)
            return true;
        const bool scrolling = mouse->button() == Qt::RightButton && scrollFrom_;
        if (scrolling)
            scrollFrom_.reset();
        const QPoint at = mouse->position().toPoint();
        // A release within 4 pixels, measured as the sum of the horizontal and vertical distances
        // from the left press, counts as a click.
        const bool click = mouse->button() == Qt::LeftButton &&
                           (at - rectangleFrom_).manhattanLength() < kMinimumRectangle;
        Q_EMIT released();
        // A click without drag on an axis (the library reports none while its rectangle is armed).
        if (click && plot_->widget->xAxis->selectTest(at, false) >= 0)
            Q_EMIT axisClicked(ChartAxis::Time);
        else if (click && plot_->widget->yAxis->selectTest(at, false) >= 0)
            Q_EMIT axisClicked(ChartAxis::Vertical);
        // Only a right-button release that ends a scroll is consumed; other releases reach the
        // library so it can finish its rectangle.
        return scrolling;
    }
    case QEvent::MouseButtonDblClick:
    // Double-clicks and the wheel are consumed, so the library does nothing with them.
    case QEvent::Wheel:
        return true;
    default:
        return false;
    }
}

} // namespace velmor
