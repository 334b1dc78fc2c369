#pragma once
// Lets the window system's events through while a long operation runs on the user-interface thread, so that
// the windows repaint and "Cancel" answers. The probe link pumps between its naps; per-record work polls,
// which looks at the clock and processes events only once the interval has passed.

#include "link/clock.hpp"

#include <QElapsedTimer>
#include <chrono>

namespace velmor {

class QtEventPump final : public EventPump {
public:
    static constexpr std::chrono::milliseconds kInterval{20};

    QtEventPump() { sinceLast_.start(); }
    // Processes pending events now.
    void processEvents() override;
    // Processes pending events if the interval has passed since the last time.
    void poll() {
        if (sinceLast_.elapsed() >= kInterval.count())
            processEvents();
    }

private:
    QElapsedTimer sinceLast_;
};

} // namespace velmor
