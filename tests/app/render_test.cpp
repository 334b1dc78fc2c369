// SPDX-License-Identifier: GPL-3.0-or-later
// "velmor --render": its command line, and a file drawn into an image without any window shown.
#include "app/display/render.hpp"
#include "app/base/command_line.hpp"
#include "app/base/paths.hpp"
#include "support/files.hpp"

#include <QDir>
#include <QImage>
#include <QTextStream>
#include <gtest/gtest.h>

namespace velmor::test {
namespace {

namespace fs = std::filesystem;

// parseCommandLine with --render: output and measurement file may come in any order, --size WxH is
// optional, and without it the size is 1200x800.
TEST(RenderCommandLine, OutputSizeAndUsageErrors) {
    struct Case {
        QStringList arguments;
        QSize size;
        bool usageError;
    };
    // Output "out.BMP" is accepted, so the extension is compared without regard to case. A jpg
    // output, a missing measurement file, a missing output, a non-numeric size and 20x20 are usage
    // errors, and in each of these the size stays at its default.
    const Case cases[] = {
        {{"--render", "out.png", "a.mra"}, {1200, 800}, false},
        {{"--render", "out.BMP", "--size", "640x480", "a.mra"}, {640, 480}, false},
        {{"a.mra", "--size", "800x600", "--render", "out.png"}, {800, 600}, false},
        {{"--render", "out.jpg", "a.mra"}, {1200, 800}, true},
        {{"--render", "out.png"}, {1200, 800}, true},
        {{"--render"}, {1200, 800}, true},
        {{"--render", "out.png", "--size", "big", "a.mra"}, {1200, 800}, true},
        {{"--render", "out.png", "--size", "20x20", "a.mra"}, {1200, 800}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = parseCommandLine(c.arguments);
        // The render flag is set even when the line has a usage error.
        EXPECT_TRUE(line.render);
        EXPECT_EQ(line.renderSize, c.size);
        EXPECT_EQ(!line.usageError.isEmpty(), c.usageError);
        if (!c.usageError) {
            // Relative names come back as absolute paths resolved against the current directory.
            EXPECT_EQ(line.pendingFile, QDir::current().absoluteFilePath("a.mra"));
            EXPECT_TRUE(line.renderOutput.startsWith(QDir::currentPath()));
        }
    }
    // A plain file argument, without --render, does not switch to rendering.
    EXPECT_FALSE(parseCommandLine({"a.mra"}).render);
}

// Calls renderMeasurementFile with the temporary directory as program directory and collects its
// error text in messages, which is cleared on each call. The tests expect 0 for a drawn file and 2
// for a refused one.
class RenderTest : public ::testing::Test {
protected:
    int render(const fs::path& file, const fs::path& output, QSize size = {600, 400}) {
        messages.clear();
        QTextStream errors(&messages);
        return renderMeasurementFile({toQString(output), toQString(file), size, {}}, directory.path(), errors);
    }
    TempDir directory;
    QString messages;
};

// Each format is written at 600x400 and read back. More than 50 pixels of each exact curve colour
// show that both curves were drawn.
TEST_F(RenderTest, DrawsTheDemoFileAtTheAskedSize) {
    const fs::path demo = fs::path(VELMOR_SAMPLES) / "demo.mra";
    for (const char* name : {"demo.png", "demo.bmp"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(render(demo, directory / name), 0) << messages.toStdString();
        const QImage image(toQString(directory / name));
        ASSERT_EQ(image.size(), QSize(600, 400));
        // Curves in the default colours of windows 1 and 3.
        int orange = 0, red = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                orange += image.pixelColor(x, y) == QColor(255, 128, 64);
                red += image.pixelColor(x, y) == QColor(221, 0, 0);
            }
        EXPECT_GT(orange, 50);
        EXPECT_GT(red, 50);
    }
    // A saved configuration is applied: window 1 alone, in blue.
    writeBytes(directory / "velmor.ini", "[DISPLAY]\r\nwindow1=1\r\ncolor1=16711680\r\n");
    ASSERT_EQ(render(demo, directory / "blue.png"), 0);
    const QImage image(toQString(directory / "blue.png"));
    int blue = 0, orange = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            blue += image.pixelColor(x, y) == QColor(0, 0, 255);
            orange += image.pixelColor(x, y) == QColor(255, 128, 64);
        }
    EXPECT_GT(blue, 50);
    // Not one orange pixel may remain once the saved configuration applies.
    EXPECT_EQ(orange, 0);
}

TEST_F(RenderTest, BadFilesAreNamedAndNothingIsWritten) {
    const std::string small = readBytes(fs::path(VELMOR_TEST_DATA) / "small.mra");
    writeBytes(directory / "damaged.mra", small.substr(0, small.find("MEASUREMENTS")) + "MEASUREMENTS\r\n0\tx\r\n");
    writeBytes(directory / "empty.mra", "");
    struct Case {
        fs::path file;
        fs::path output;
        std::vector<std::string> mentions;
    };
    const Case cases[] = {
        {directory / "damaged.mra", directory / "out.png", {"damaged.mra", "line 103", "\"x\""}},
        {directory / "empty.mra", directory / "out.png", {"empty.mra"}},
        {directory / "missing.mra", directory / "out.png", {"missing.mra"}},
        {fs::path(VELMOR_TEST_DATA) / "small.mra", directory / "no-such-dir" / "out.png", {"out.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // Every refused case, including an output folder that does not exist, returns 2, names the
        // offending file and leaves no output file behind.
        EXPECT_EQ(render(c.file, c.output), 2);
        for (const std::string& mention : c.mentions)
            EXPECT_NE(messages.toStdString().find(mention), std::string::npos) << messages.toStdString();
        EXPECT_FALSE(fs::exists(c.output));
    }
}

} // namespace
} // namespace velmor::test
