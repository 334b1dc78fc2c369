// SPDX-License-Identifier: GPL-3.0-or-later
// The app tests run on the offscreen platform unless told otherwise, so they need no display. The user's own
// settings (the "Access" value) are kept in a directory of the run, never in the tester's home.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QTemporaryDir userSettings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
    // The default archive (where readings are added) lives in the user's data folder: the run's too.
    qputenv("XDG_DATA_HOME", userSettings.path().toLocal8Bit());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
