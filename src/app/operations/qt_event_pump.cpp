/*
 * Processes every pending event now and restarts the timer that poll measures.
 */
#include "app/operations/qt_event_pump.hpp"

#include <QCoreApplication>

namespace velmor {

void QtEventPump::processEvents() {
    QCoreApplication::processEvents();
    sinceLast_.restart();
}

} // namespace velmor
