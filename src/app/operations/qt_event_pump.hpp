#pragma once
// Lets the window system's events through while a long operation runs on the user-interface thread, so that
// the windows repaint and "Cancel" answers. Cheap enough to call after every record: it looks at the clock
// and processes events only once the interval has passed.

#include <QElapsedTimer>
#include <chrono>

namespace velmor {

class QtEventPump {
  public:
    static constexpr std::chrono::milliseconds kInterval{20};

    QtEventPump() { sinceLast_.start(); }
    // Processes pending events if the interval has passed since the last time.
    void poll();
    // Processes pending events now.
    void pump();

  private:
    QElapsedTimer sinceLast_;
};

} // namespace velmor
