// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One chart of the main window: a time axis, a measurement series with its highlight series (or, for a
// control-data strip, one stair series), a cursor line on a layer of its own so that moving it never
// repaints the curves, and the gestures the chart windows react to. The charting library stays inside.

#include "display/chart_navigation.hpp"
#include "display/plot_points.hpp"

#include <QColor>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace velmor {

enum class ChartAxis { Time, Vertical };

struct ValueRange {
    double minimum = 0;
    double maximum = 0;
};

class Chart : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Measurement, // values with labels, zoom, scroll, undo-zoom, axis clicks
        Strip,       // a status flag as stairs from 0 to 1, no axes, follows the others in time
    };
    Chart(Kind kind, QWidget* parent = nullptr);
    ~Chart() override;
    Kind kind() const { return kind_; }

    // The measurement series (or the strip's stairs), replacing what it held.
    void setSeries(PlotPoints points);
    const PlotPoints& series() const { return series_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }
    void setMarks(bool shown);
    bool marks() const { return marks_; }

    // The data-quality spans shaded behind the curve, and the longest step between two points still drawn as
    // a line (a longer one is a break); neither changes the series' points.
    void setQualitySpans(const std::vector<TimeRange>& spans);
    void setLongestStep(std::optional<double> days);

    // The highlight series: a line 2 pixels wide in the chart's colour.
    void setHighlight(PlotPoints points);
    const PlotPoints& highlight() const { return highlight_; }
    void setHighlightVisible(bool visible);
    bool highlightVisible() const;
    // Redraws the highlight's own layer only (the curves and axes are unchanged).
    void replotHighlight();

    // Automatic ranges follow the data: the time axis over `automaticTime` (the span of every chart's data,
    // so that all charts share their pixel columns), the vertical axis over the series.
    void setAutomaticTimeRange(std::optional<TimeRange> span);
    void setTimeRange(TimeRange range);
    void setTimeRangeAutomatic();
    bool timeRangeAutomatic() const { return timeAutomatic_; }
    TimeRange timeRange() const;
    void setVerticalRange(ValueRange range);
    void setVerticalRangeAutomatic();
    bool verticalRangeAutomatic() const { return verticalAutomatic_; }
    ValueRange verticalRange() const;
    // The data's own time span, nothing when empty.
    std::optional<TimeRange> dataTimeSpan() const;

    // The plotting rectangle in the chart's coordinates, and the time at a pixel column.
    QRect plotRect() const;
    DateTime timeAt(int x) const;
    int columnOf(DateTime time) const;

    // The cursor line at a pixel column, or none; only the cursor layer is redrawn.
    void setCursorColumn(std::optional<int> x);
    std::optional<int> cursorColumn() const { return cursor_; }

    // Redraws the curves now (after a change of data or ranges), and draws the chart into a painter.
    void replot();
    // Redraws the curves and repaints the chart at once (before a capture).
    void replotNow();

Q_SIGNALS:
    void mouseMovedTo(int x, int y);
    void pressed();
    void released();
    // After the gesture, with the chart's new time range (a scroll step or the zoom rectangle).
    void scrolled(velmor::TimeRange moved);
    void zoomed(velmor::TimeRange zoomed, velmor::ValueRange vertical);
    void undoZoomRequested();
    void axisClicked(velmor::ChartAxis axis);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Plot;
    void refreshSeries();
    void applyAutomaticRanges();
    void finishRectangle(const QRect& rect);

    Kind kind_;
    std::unique_ptr<Plot> plot_;
    PlotPoints series_;
    PlotPoints highlight_;
    QColor colour_ = Qt::black;
    bool marks_ = false;
    bool timeAutomatic_ = true;
    bool verticalAutomatic_ = true;
    std::optional<TimeRange> automaticTime_;
    std::optional<double> longestStep_;
    std::optional<int> cursor_;
    std::optional<QPoint> scrollFrom_;
    TimeRange scrollStartRange_;
    QPoint rectangleFrom_;
};

} // namespace velmor
