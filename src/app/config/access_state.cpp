// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/config/access_state.hpp"

#include <QSettings>

namespace velmor {

namespace {
// Every read and write opens this same user-scope store, so what writeAutomaticUnlockSetting
// stores is what automaticUnlockSetting reads at the next start.
QSettings userSettings() {
    return QSettings(QSettings::UserScope, QStringLiteral("Trevon"), QStringLiteral("Velmor"));
}
} // namespace

// The flag is never cleared, and both configurationUnlocked and administratorUnlocked read it; the
// signal is emitted on every call, even when already unlocked.
void AccessState::unlock() {
    unlocked_ = true;
    Q_EMIT unlocked();
}

// Only the exact text "Auto" gives true; "Manuel", any other text or a missing key gives false.
bool automaticUnlockSetting() {
    return userSettings().value(QStringLiteral("Access")).toString() == QLatin1String("Auto");
}

void writeAutomaticUnlockSetting(bool automatic) {
    QSettings settings = userSettings();
    settings.setValue(QStringLiteral("Access"),
                      automatic ? QStringLiteral("Auto") : QStringLiteral("Manuel"));
}

} // namespace velmor
