// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether maintenance staff have identified themselves in this run. Every accepted password (and the
// automatic unlocking at start-up) unlocks "Configuration" and the administrator fields at once; nothing
// locks them again until the program ends.

#include <QObject>

namespace velmor {

class AccessState : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool configurationUnlocked() const { return unlocked_; }
    bool administratorUnlocked() const { return unlocked_; }
    void unlock();

Q_SIGNALS:
    void unlocked();

private:
    bool unlocked_ = false;
};

// The user's "Access" setting (organisation "Trevon", application "Velmor", user scope): "Auto" unlocks at
// start-up, "Manuel" or nothing does not.
bool automaticUnlockSetting();
void writeAutomaticUnlockSetting(bool automatic);

} // namespace velmor
