/*
 * Processes events at most once per kInterval: poll checks the elapsed timer, pump processes
 * events and restarts it.
 */
#include "app/operations/event_pump.hpp"

#include <QCoreApplication>

namespace velmor {

void EventPump::poll() {
    if (sinceLast_.elapsed() >= kInterval.count())
        pump();
}

void EventPump::pump() {
    QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(kInterval.count()));
    sinceLast_.restart();
}

} // namespace velmor
