#pragma once
// What the main window shows of loaded data until the charts are laid out: the probe, its sensors and the
// period the records cover.

#include <QWidget>

class QLabel;

namespace velmor {

struct MeasurementData;

class LoadedDataSummary : public QWidget {
    Q_OBJECT
public:
    explicit LoadedDataSummary(QWidget* parent = nullptr);
    void show(const MeasurementData& data);

private:
    QLabel* probe_;
    QLabel* details_;
};

} // namespace velmor
