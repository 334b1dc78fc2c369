// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hourglass over a widget for a scope, taken away however the scope ends.

#include <QWidget>

namespace velmor {

class WaitCursor {
public:
    explicit WaitCursor(QWidget& widget) : widget_(widget) { widget_.setCursor(Qt::WaitCursor); }
    ~WaitCursor() { widget_.unsetCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    QWidget& widget_;
};

} // namespace velmor
