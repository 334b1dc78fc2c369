#include "app/operations/qt_event_pump.hpp"

#include <QCoreApplication>

namespace velmor {

void QtEventPump::poll() {
    if (sinceLast_.elapsed() >= kInterval.count())
        pump();
}

void QtEventPump::pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(kInterval.count()));
    sinceLast_.restart();
}

} // namespace velmor
