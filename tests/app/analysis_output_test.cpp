// SPDX-License-Identifier: GPL-3.0-or-later
// What leaves the program from the charts: the scale and print-title dialogs, the printed page (to an image
// and to PDF), the screenshot's bitmap, and "Export".
#include "app/display/date_time_field.hpp"
#include "app/display/print_title_dialog.hpp"
#include "app/display/printed_page.hpp"
#include "app/display/render.hpp"
#include "app/display/saved_images.hpp"
#include "app/display/scale_dialog.hpp"
#include "app/display/window_printer.hpp"
#include "app/base/command_line.hpp"
#include "app_support.hpp"
#include "base/errors.hpp"
#include "chart_support.hpp"
#include "display/page_fit.hpp"

#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// encodeDateTime returns an optional that is dereferenced here; every call in this file passes a
// real date.
DateTime at(int day, int hour, int minute) {
    return *encodeDateTime(2026, 1, day, hour, minute);
}

// Return is pressed in each field in turn. setResult(Rejected) before show() means an Accepted
// result can only come from that key press.
TEST(ScaleDialog, EnterInAnyFieldAppliesLikeOk) {
    ScaleDialog dialog;
    dialog.setRanges(-1.5, 250, {at(5, 9, 0), at(6, 9, 30)});
    // Vertical bounds are shown with two decimals and times as day/month/year hour:minute.
    EXPECT_EQ(dialog.verticalMinimumField()->text(), "-1.50");
    EXPECT_EQ(dialog.verticalMaximumField()->text(), "250.00");
    EXPECT_EQ(dialog.timeMinimumField()->text(), "05/01/2026 09:00");
    const QList<QLineEdit*> fields = {dialog.verticalMaximumField(), dialog.verticalMinimumField(),
                                      dialog.timeMinimumField(), dialog.timeMaximumField()};
    for (QLineEdit* field : fields) {
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << field->text().toStdString();
        EXPECT_FALSE(dialog.isVisible());
    }
    // values() parses the fields as they stand: the untouched minimum gives -1.5, and the edited
    // maximum and end time give their new values.
    dialog.verticalMaximumField()->setText("12.25");
    dialog.timeMaximumField()->setText("06/01/2026 10:15");
    const ScaleValues values = dialog.values();
    EXPECT_EQ(values.verticalMinimum, -1.5);
    EXPECT_EQ(values.verticalMaximum, 12.25);
    EXPECT_EQ(values.time.minimum, at(5, 9, 0));
    EXPECT_EQ(values.time.maximum, at(6, 10, 15));
    // A decimal comma is not read as a number, so values() throws ConversionError and returns no
    // partial result.
    dialog.verticalMinimumField()->setText("1,5");
    EXPECT_THROW(dialog.values(), ConversionError);
}

TEST(DateTimeField, KeepsTheExactValueUntilEditedAndRefusesNonDates) {
    DateTimeField field;
    // Has 9 seconds, which the field's minute-precision text cannot show.
    const DateTime withSeconds = *encodeDateTime(2014, 2, 3, 13, 50, 9);
    field.setValue(withSeconds);
    EXPECT_EQ(field.text(), "03/02/2014 13:50");
    EXPECT_EQ(field.value(), withSeconds) << "not moved to the minute before the first measurement";
    field.setText("03/02/2014 13:51");
    EXPECT_EQ(field.value(), *encodeDateTime(2014, 2, 3, 13, 51));
    // An impossible day, an hour of 25 and a two-digit year each throw when value() is read.
    for (const char* text : {"31/02/2014 13:51", "03/02/2014 25:00", "03/02/20"}) {
        field.setText(QString::fromLatin1(text));
        EXPECT_THROW(field.value(), ConversionError) << text;
    }
}

// The title is read from the field whichever button closes the dialog, and the field still holds
// its text when shown again.
TEST(PrintTitleDialog, KeepsItsTextWhicheverButtonClosesIt) {
    PrintTitleDialog dialog;
    EXPECT_EQ(dialog.titleField()->maxLength(), 256);
    dialog.show();
    dialog.titleField()->setText("Cellar, January");
    dialog.printButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.title(), "Cellar, January");
    dialog.show();
    EXPECT_EQ(dialog.titleField()->text(), "Cellar, January");
    dialog.titleField()->setText("Attic");
    dialog.cancelButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.title(), "Attic");
}

// The rectangle of the pixels that are not white.
QRect inkedRect(const QImage& page, QRgb colour) {
    // Starts as a null QRect and is united with each matching pixel. If no pixel has the colour, a
    // null rectangle is returned.
    QRect found;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) == colour)
                found |= QRect(x, y, 1, 1);
    return found;
}

TEST(PrintedPage, TheImageGoesWhereThePageFitPutsIt) {
    const QSize page(1100, 780);
    // A wide image and a tall one, so the fit is checked when the width limits it and when the
    // height does.
    for (const QSize imageSize : {QSize(800, 300), QSize(300, 600)}) {
        QImage image(imageSize, QImage::Format_RGB32);
        image.fill(Qt::red);
        QImage printed(page, QImage::Format_RGB32);
        printed.fill(Qt::white);
        QPainter painter(&printed);
        paintPage(painter, page, {image, QString(), QStringLiteral("VELMOR")});
        painter.end();
        // The rectangle fitPage gives for this image and page with a last argument of 0. The red
        // pixels must fill exactly this rectangle.
        const PageRect fit =
            fitPage(imageSize.width(), imageSize.height(), page.width(), page.height(), 0).image;
        EXPECT_EQ(inkedRect(printed, QColor(Qt::red).rgb()), QRect(fit.left, fit.top, fit.width, fit.height));
        // An empty title leaves the top of the page blank; the caption is written at the bottom.
        bool inkAbove = false, inkBelow = false;
        // Scans the bands above and below the image. The title is empty, so the top must stay
        // white, while the caption puts ink below.
        for (int y = 0; y < fit.top; ++y)
            for (int x = 0; x < page.width(); ++x)
                inkAbove |= printed.pixel(x, y) != QColor(Qt::white).rgb();
        for (int y = fit.top + fit.height; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                inkBelow |= printed.pixel(x, y) != QColor(Qt::white).rgb();
        EXPECT_FALSE(inkAbove);
        EXPECT_TRUE(inkBelow);
    }
}

TEST(PrintedPage, PdfIsOneLandscapePage) {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QByteArray pdf = pdfPage({image, QStringLiteral("Title"), QStringLiteral("Caption")});
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // A page tree counting exactly one page.
    EXPECT_TRUE(pdf.contains("/Count 1"));
    const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                         .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    // The first captured MediaBox number is the width and the second the height; a larger width
    // means landscape.
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble()) << "landscape";
}

TEST(SavedImages, BitmapFileWrittenWholeOrNotAtAll) {
    TempDir dir;
    QImage image(33, 17, QImage::Format_RGB32);
    image.fill(Qt::green);
    // Round trip: bmpBytes encodes, writeWhole writes, and Qt's BMP reader must give back the same
    // size and colour.
    writeWhole(dir / "shot.bmp", bmpBytes(image));
    QImage back(toQString(dir / "shot.bmp"), "BMP");
    EXPECT_EQ(back.size(), image.size());
    EXPECT_EQ(back.pixel(5, 5), QColor(Qt::green).rgb());
    // A missing folder makes writeWhole throw FileError rather than return quietly.
    EXPECT_THROW(writeWhole(dir / "no-such-folder" / "shot.bmp", bmpBytes(image)), FileError);
}

// The checks of PdfIsOneLandscapePage folded into one boolean, for the printing and rendering
// tests below.
bool isOneLandscapePage(const QByteArray& pdf) {
    const auto box = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                         .match(QString::fromLatin1(pdf));
    return pdf.startsWith("%PDF") && pdf.contains("/Count 1") && box.hasMatch() &&
           box.captured(1).toDouble() > box.captured(2).toDouble();
}

using PrintTest = ChartAreaFixture;

TEST_F(PrintTest, PrintsTheAreaOnOneLandscapePageAndTheCursorLinesAreGone) {
    apply(area, data, everyWindow(data));
    TempDir dir;
    RecordingUserInterface ui;
    WindowPrinter printer(nullptr);
    // Set to portrait first, so the check below shows that print() turns the page to landscape
    // before the printer is chosen.
    printer.printer().setPageOrientation(QPageLayout::Portrait);
    QPageLayout::Orientation atDialog = QPageLayout::Portrait;
    // Replaces the printer dialog. It records the orientation it is offered, sends output to a PDF
    // file, and returns true as if the user confirmed.
    printer.choosePrinter = [&](QPrinter& chosen) {
        atDialog = chosen.pageLayout().orientation();
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(toQString(dir / "page.pdf"));
        return true;
    };
    // Cancelling the title dialog prints nothing.
    QTimer::singleShot(0, [&] { printer.titleDialog().cancelButton()->click(); });
    printer.print(area, QStringLiteral("VELMOR"), ui);
    EXPECT_FALSE(fs::exists(dir / "page.pdf"));

    // A cursor is placed first, so the test can show that printing leaves no cursor column behind.
    area.moveCursor(area.chart(1), area.chart(1).plotRect().center());
    QTimer::singleShot(0, [&] {
        printer.titleDialog().titleField()->setText(QStringLiteral("Cellar"));
        printer.titleDialog().printButton()->click();
    });
    printer.print(area, QStringLiteral("VELMOR"), ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(atDialog, QPageLayout::Landscape);
    // Compared exactly, trailing space included.
    EXPECT_EQ(printer.printer().docName(), "Orsik Supervisor ");
    EXPECT_TRUE(isOneLandscapePage(QByteArray::fromStdString(readBytes(dir / "page.pdf"))));
    EXPECT_FALSE(area.chart(1).cursorColumn());
}

TEST(RenderPdf, ThePrintedPageOfAFileWithoutADisplay) {
    // Parses the arguments only: --render with a title and one measurement file must give no usage
    // error.
    const CommandLine line = parseCommandLine({"--render", "out.pdf", "--title", "Cellar, January", "a.mra"});
    EXPECT_TRUE(line.usageError.isEmpty()) << line.usageError.toStdString();
    EXPECT_EQ(line.renderTitle, "Cellar, January");

    TempDir dir;
    QString messages;
    QTextStream errors(&messages);
    const QString demo = toQString(fs::path(VELMOR_SAMPLES) / "demo.mra");
    // 0 means the page was written. On failure, the text the function wrote to errors is shown.
    ASSERT_EQ(
        renderMeasurementFile({toQString(dir / "demo.pdf"), demo, {1200, 800}, "Cellar"}, dir.path(), errors),
        0)
        << messages.toStdString();
    EXPECT_TRUE(isOneLandscapePage(QByteArray::fromStdString(readBytes(dir / "demo.pdf"))));
    // A folder that does not exist: exit code 2 and a message naming the file.
    EXPECT_EQ(renderMeasurementFile({toQString(dir / "none" / "demo.pdf"), demo, {1200, 800}, {}}, dir.path(),
                                    errors),
              2);
    EXPECT_TRUE(messages.contains("demo.pdf")) << messages.toStdString();
}

using Export = ProgramFixture;

TEST_F(Export, ExportThenExitAsksNothingAndAFailureChangesNothing) {
    MainWindow& w = makeWindow();
    w.openFile(toQString(testData("small.mra")));
    ASSERT_EQ(w.sessionState(), SessionState::Loaded);

    // A destination that cannot be written: a clear message, still unsaved.
    dialogs.exportAnswers << toQString(directory / "no-such-folder" / "out.xls");
    w.menu().exportData->trigger();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(w.sessionState(), SessionState::Loaded);

    // Cancelling the dialog does nothing.
    w.menu().exportData->trigger();
    EXPECT_EQ(w.sessionState(), SessionState::Loaded);

    dialogs.exportAnswers << toQString(directory / "out.xls");
    w.menu().exportData->trigger();
    // The proposed name joins the default directory with the probe number from the file's header.
    EXPECT_EQ(dialogs.exportProposals.last(), w.defaultDirectory() + "/results_R 0042.xls");
    // The export must equal the reference file byte for byte.
    EXPECT_EQ(readBytes(directory / "out.xls"), readBytes(testData("small.xls")));
    // A successful export marks the session Saved, which is why closing below asks nothing.
    EXPECT_EQ(w.sessionState(), SessionState::Saved);

    ui.messages.clear();
    w.show();
    // close() succeeds and no message was recorded, so no question about unsaved data was asked.
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace velmor::test
