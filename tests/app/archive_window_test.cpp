// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/archive/archive_window.hpp"
#include "app_support.hpp"
#include "app/base/paths.hpp"
#include "archive/archive.hpp"
#include "files/measurement_loader.hpp"
#include "support/files.hpp"

#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace velmor {
namespace {

QTableWidget* table(ArchiveWindow& window, int index) {
    return window.findChildren<QTableWidget*>().at(index);
}

// Files added off the window's thread land in the lists; the campaign chosen opens as a measurement file
// that loads with every record of it. VELMOR_ARCHIVE_SHOT=FILE.png keeps a picture of the window.
TEST(ArchiveWindow, ImportsOffItsThreadAndOpensACampaignAsAFile) {
    test::TempDir dir;
    const auto sample = std::filesystem::path(VELMOR_TEST_DATA) / "small.mra";
    ArchiveWindow window("sqlite:" + (dir / "archive.sqlite").string(), dir.path());
    window.showArchive();
    QSignalSpy finished(&window, &ArchiveWindow::importFinished);
    ASSERT_TRUE(window.addFiles({toQString(sample), toQString(dir / "missing.mra")}));
    EXPECT_FALSE(window.addFiles({toQString(sample)})); // one import at a time
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(window.lastSummary().startsWith("2 of 2 files imported: 3 records added")) << window.lastSummary().toStdString();
    EXPECT_TRUE(window.lastSummary().contains("missing.mra"));

    ASSERT_EQ(table(window, 0)->rowCount(), 1);
    EXPECT_EQ(table(window, 0)->item(0, 0)->text(), "R 0042");
    table(window, 0)->selectRow(0);
    // The third record cannot be dated (month 31): the half-hour gap it leaves starts a second campaign.
    ASSERT_EQ(table(window, 1)->rowCount(), 2);
    EXPECT_EQ(table(window, 1)->item(0, 2)->text(), "2");
    if (const char* shot = std::getenv("VELMOR_ARCHIVE_SHOT"))
        window.grab().save(QString::fromLocal8Bit(shot));

    QSignalSpy opened(&window, &ArchiveWindow::openRequested);
    table(window, 1)->selectRow(0);
    QMetaObject::invokeMethod(table(window, 1), "cellDoubleClicked", Q_ARG(int, 0), Q_ARG(int, 0));
    ASSERT_EQ(opened.count(), 1);
    MeasurementData data;
    ASSERT_EQ(loadMeasurementFile(toPath(opened.at(0).at(0).toString()), data), LoadResult::Loaded);
    EXPECT_EQ(data.measurementCount, 2);
}

} // namespace
} // namespace velmor

namespace velmor::test {
namespace {

using ArchivedReading = ProgramFixture;

// "Read All Data" adds the reading to the archive of velmor.ini, unless AddReadings=0.
TEST_F(ArchivedReading, ReadAllDataAddsTheReadingUnlessTurnedOff) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        const auto store = directory / (on ? "on.sqlite" : "off.sqlite");
        writeBytes(directory / "velmor.ini", "[ARCHIVE]\r\nUrl=sqlite:" + store.string() + "\r\nAddReadings=" +
                                                 (on ? "1" : "0") + "\r\n");
        probeState = stoppedWith(50, 1);
        MainWindow& w = makeWindow();
        w.show();
        w.menu().read->trigger();
        ASSERT_EQ(w.sessionState(), SessionState::Loaded);
        auto windows = w.findChildren<ArchiveWindow*>();
        if (!on) {
            EXPECT_TRUE(windows.isEmpty() || !windows[0]->importRunning());
            EXPECT_FALSE(std::filesystem::exists(store));
            continue;
        }
        ASSERT_EQ(windows.size(), 1);
        if (windows[0]->importRunning()) {
            QSignalSpy finished(windows[0], &ArchiveWindow::importFinished);
            ASSERT_TRUE(finished.wait(20000));
        }
        archive::Archive kept("sqlite:" + store.string());
        ASSERT_EQ(kept.probes().size(), 1u);
        EXPECT_EQ(kept.probes()[0].records, 50);
    }
}

// "Export" to a name ending in ".csv" writes the open-data table instead of the tab-separated one.
TEST_F(ArchivedReading, ExportWritesCsvForACsvName) {
    MainWindow& w = makeWindow();
    w.openFile(toQString(std::filesystem::path(VELMOR_TEST_DATA) / "small.mra"));
    dialogs.exportAnswers << toQString(directory / "out.csv");
    w.menu().exportData->trigger();
    const auto lines = splitLines(readBytes(directory / "out.csv"));
    ASSERT_EQ(lines.size(), 5u); // the titles and the three records that can be dated (and the empty rest)
    EXPECT_EQ(lines[0].substr(0, 12), "record,time,");
    EXPECT_EQ(lines[1].substr(0, 21), "1,2014-02-03T13:50:09");
    EXPECT_EQ(w.sessionState(), SessionState::Saved);
}

} // namespace
} // namespace velmor::test
