// SPDX-License-Identifier: GPL-3.0-or-later
// The "Report" menu item: the dialog opens on the loaded file with the fields typed last time beside it,
// previews the first pages, and writes the PDF and the fields without touching the measurement file.
#include "app/report/report_dialog.hpp"
#include "app/shell/main_window.hpp"
#include "app_support.hpp"
#include "report/report_fields.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

using ReportItem = ProgramFixture;

TEST_F(ReportItem, PreviewsThenWritesThePdfAndKeepsTheFieldsBesideTheFile) {
    MainWindow& w = makeWindow();
    const fs::path file = directory / "cellar.mra";
    fs::copy_file(fs::path(VELMOR_SAMPLES) / "demo.mra", file);
    ReportFields kept;
    kept.site = "Cave Nord";
    kept.remarks = "Fenêtres fermées\n☢ 12 h";
    saveReportFields(reportFieldsFile(file), kept);
    const std::string before = readBytes(file);
    dialogs.openAnswers << toQString(file);
    w.menu().open->trigger();
    ASSERT_TRUE(w.menu().report->isEnabled());

    w.menu().report->trigger();
    ReportDialog& dialog = w.reportDialog();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.siteField()->text(), QStringLiteral("Cave Nord"));
    EXPECT_EQ(dialog.remarksField()->toPlainText(), QString::fromStdString(kept.remarks));
    EXPECT_EQ(dialog.previewPages(), 2);
    // One page of identification and result, one of charts, the hourly appendix after them.
    EXPECT_GT(dialog.pageCountLabel()->text().section(QLatin1Char(' '), 0, 0).toInt(), 3)
        << dialog.pageCountLabel()->text().toStdString();
    // The whole file under the short-term protocol: the first 4 hours are left out.
    const MeasurementReport report = dialog.currentReport();
    EXPECT_TRUE(report.protocol.met());
    EXPECT_EQ(report.recordsUsed, w.session().data().series.length() - 16);

    dialog.siteField()->setText(QStringLiteral("Zürich"));
    const fs::path pdf = directory / "cellar report.pdf";
    dialog.saveTo(pdf);
    EXPECT_EQ(readBytes(pdf).substr(0, 5), "%PDF-");
    EXPECT_EQ(loadReportFields(reportFieldsFile(file)).site, "Zürich");
    EXPECT_EQ(readBytes(file), before);
    dialog.close();
}

} // namespace
} // namespace velmor::test
