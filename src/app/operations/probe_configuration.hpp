// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The probe configuration workflows of the program: "Initialization" (clock dialog, then the parameter
// dialog in its initialisation mode and "Initialize"), "Read Probe" and "Write Probe" of the configuration
// mode, "Stop" and "Test". The windows present and forward; the sequences and messages are the core's.

#include "data/header_values.hpp"
#include "link/clock.hpp"

#include <QObject>
#include <functional>

class QMainWindow;

namespace velmor {

class ClockDialog;
class ErrorHandler;
class ParameterDialog;
class ProbeLink;
class SensorCheckWindow;
class UserInterface;

class ProbeConfiguration : public QObject {
    Q_OBJECT
public:
    struct Context {
        QMainWindow& mainWindow;
        // Sets the main window's plain title, as the probe commands do.
        std::function<void()> plainTitle;
        std::function<ProbeLink&()> link;
        // The computer's clock (the link's clock).
        const Clock& clock;
        UserInterface& ui;
        const ErrorHandler& errors;
        ParameterDialog& dialog;
        // The header the parameter dialog edits.
        HeaderValues& header;
    };
    explicit ProbeConfiguration(Context context);
    ~ProbeConfiguration() override;

    // The menu items.
    void initialization();
    void stop();
    void test();

    // The clock dialog's buttons and the parameter dialog's.
    void keepClock();
    void modifyClock();
    void initialize();
    void readProbe();
    void writeProbe();

    ClockDialog& clockDialog() const { return *clockDialog_; }
    SensorCheckWindow& sensorCheckWindow() const { return *checkWindow_; }

private:
    void prepare(bool modify);

    Context context_;
    ClockDialog* clockDialog_ = nullptr; // children of the main window
    SensorCheckWindow* checkWindow_ = nullptr;
};

} // namespace velmor
