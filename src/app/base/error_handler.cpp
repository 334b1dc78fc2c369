// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/base/error_handler.hpp"

#include "base/errors.hpp"

#include <QCoreApplication>
#include <new>

namespace velmor {

// Error is caught before the standard types. bad_alloc comes before std::exception because it
// derives from it; in the other order, its own what() text would be shown instead of the memory
// message. An exception of any other type is not caught here and leaves run().
bool ErrorHandler::run(const std::function<void()>& action) const {
    try {
        action();
        return true;
    } catch (const Error& error) {
        ui_.error(error.text());
    } catch (const std::bad_alloc&) {
        ui_.error(QT_TRANSLATE_NOOP("velmor", "Not enough memory for this operation."));
    } catch (const std::exception& error) {
        ui_.error(error.what());
    }
    return false;
}

} // namespace velmor
