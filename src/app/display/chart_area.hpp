// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's chart area: the header window (probe, period, cursor read-out, warning, "Marks"), the
// three measurement windows and the control-data window with its three strips. It owns the display state,
// lays the windows out, moves the cursor across every shown chart and keeps the charts' time ranges together
// through zoom, scroll and undo-zoom. What the series hold comes from the display dialog (applyDisplay).
//
// Hooks for the dialogs built on it: the highlight series of each measurement window, axis clicks, fixed or
// automatic ranges, and capture() for printing, screenshots and the headless render.

#include "app/display/chart.hpp"
#include "display/display_charts.hpp"
#include "display/display_state.hpp"
#include "files/measurement_data.hpp"

#include <QImage>
#include <QWidget>
#include <array>

namespace velmor {

class ControlWindow;
class HeaderWindow;
class MeasurementWindow;

// What the display dialog's "OK" hands the chart area besides the series: texts and colours.
struct ChartTexts {
    std::array<QString, kMeasurementWindows> quantityNames;
    std::array<int, kMeasurementWindows> smoothing{1, 1, 1};
    std::array<QColor, kMeasurementWindows> colours;
    std::array<QString, kStrips> stripNames;
    std::array<QColor, kStrips> stripColours;
};

class ChartArea : public QWidget {
    Q_OBJECT
public:
    explicit ChartArea(QWidget* parent = nullptr);
    ~ChartArea() override;

    // The loaded data the labels and the cursor read; it must outlive the area or be replaced.
    void setData(const MeasurementData* data);
    const MeasurementData* data() const { return data_; }

    DisplayState& displayState() { return state_; }
    const DisplayState& displayState() const { return state_; }

    // The size the layout is computed from: the main window's outer size (menu included). The windows keep
    // 8 pixels on the left and fill the width less 24.
    void setFrameSize(const QSize& frame);
    QSize frameSize() const { return frame_; }
    // Shows the header window, sets its labels, places the windows from windowVisible and tells whether
    // "Screenshot", "Print" and "Export" apply (outputEnabledChanged).
    void layOut();
    bool outputEnabled() const { return outputEnabled_; }
    // The windows were laid out since the last hideWindows().
    bool laidOut() const { return laidOut_; }
    // Hides every window (the start screen is coming back).
    void hideWindows();
    // Forgets what the last file drew, on every load and close: the windows are hidden, the series emptied
    // (their vertical ranges back to the empty one), the quantities drawn and the read-outs cleared.
    void clear();

    // Texts and colours, then the nine series refilled with automatic ranges (highlights emptied).
    void setTexts(const ChartTexts& texts);
    void setContents(ChartContents contents);

    // Measurement window 1 to 3 and strip 1 to 3.
    Chart& chart(int window);
    const Chart& chart(int window) const;
    Chart& strip(int strip);
    MeasurementWindow& measurementWindow(int window);
    ControlWindow& controlWindow();
    HeaderWindow& headerWindow();

    // The window's colour (its swatch).
    QColor windowColour(int window) const;

    // Volumic activity: the highlight series of a measurement window.
    void setHighlight(int window, PlotPoints points);
    void clearHighlight(int window);
    void setHighlightVisible(int window, bool visible);

    // Scale dialog: a fixed vertical range or the automatic one; the time range every shown chart and the
    // strips show (the display state's span is the caller's to set).
    void setVerticalRange(int window, ValueRange range);
    void setVerticalRangeAutomatic(int window);
    ValueRange verticalRange(int window) const;
    void showTimeRange(TimeRange range);
    TimeRange shownTimeRange() const;

    // "Marks": the point markers of the shown windows' measurement series.
    void setMarks(bool shown);
    bool marksChecked() const;

    // Erases the cursor lines of the six charts.
    void deleteCursors();
    void setCursorEnabled(bool enabled);

    // The area as printed and saved: header bands without gradient, no value fields, swatches, close buttons,
    // cursor read-out or "Marks", no cursor line. An empty size takes the area's own; another size lays the
    // windows out at that size for the capture and back afterwards.
    QImage capture(QSize size = {});
    void paintCapture(QPainter& painter, QSize size = {});

    // The cursor at a pixel of a chart (also what a mouse move over it does).
    void moveCursor(Chart& chart, QPoint position);
    // Closes a window as its close button does (1 to 3, or 4 for the control data).
    void closeWindow(int window);

Q_SIGNALS:
    void outputEnabledChanged(bool enabled);
    // An axis of measurement window 1 to 3 was clicked (the scale dialog).
    void axisClicked(int window, velmor::ChartAxis axis);

private:
    void showDataQuality(Chart& measurement) const;
    std::array<Chart*, 6> allCharts() const;
    bool chartShown(const Chart& chart) const;
    void applyToShown(TimeRange range, const Chart* first);
    void scroll(const Chart& source, TimeRange moved);
    void zoom(Chart& source, TimeRange zoomed, ValueRange vertical);
    void undoZoom();
    void updateAutomaticTimeSpan();
    void setControlsShownForCapture(bool shown);
    void updateReadOut(const Chart& chart, int x);

    const MeasurementData* data_ = nullptr;
    DisplayState state_;
    QSize frame_{800, 580};
    bool outputEnabled_ = false;
    bool laidOut_ = false;
    HeaderWindow* header_;
    std::array<MeasurementWindow*, kMeasurementWindows> windows_;
    ControlWindow* control_;
};

} // namespace velmor
