// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/base/command_line.hpp"

#include "app/base/version.hpp"

#include <QCoreApplication>
#include <QDir>

namespace velmor {

namespace {
// "1200x800", each side from 100 to 10000 pixels.
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 10000;

// Splits on a lower-case 'x' and wants exactly two parts. Any fault gives a default, invalid
// QSize, which the caller tests with isValid(). For example, "1200x800" gives {1200, 800}, while
// "1200x800x2" (three parts), "1200X800" (one part) and "50x800" (below 100) all fail.
QSize parseSize(const QString& text) {
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() != 2)
        return {};
    bool wide = false, high = false;
    // The flags go false when a side is not a whole number, so a side such as "abc" or an empty
    // side fails before the range test.
    const int width = sides[0].toInt(&wide);
    const int height = sides[1].toInt(&high);
    if (!wide || !high || width < kSmallestSide || height < kSmallestSide || width > kLargestSide ||
        height > kLargestSide)
        return {};
    return {width, height};
}
} // namespace

// Makes one pass in any order. An option that takes a value consumes the next argument through
// ++i, so that value is never seen again as a file name or an option. The --render checks wait
// until after the loop, because the output and the measurement file may come in either order.
CommandLine parseCommandLine(const QStringList& arguments) {
    static const QString kSimulate = QStringLiteral("--simulate");
    CommandLine line;
    // This is set by the first argument that is not an option, even an empty one. Every later bare
    // argument is then ignored, so an empty first argument leaves pendingFile empty.
    bool haveFile = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (argument == QLatin1String("--version")) {
            line.version = true;
        } else if (argument == QLatin1String("--render") || argument == QLatin1String("--size")) {
            // --render and --size share the fetch of their value. Given as the last argument,
            // either gets an empty value.
            const bool size = argument == QLatin1String("--size");
            const QString value = i + 1 < arguments.size() ? arguments[++i] : QString();
            if (!size) {
                line.render = true;
                // An empty output stays empty instead of being made absolute, so the check after
                // the loop reports it as a name without .png, .bmp or .pdf.
                line.renderOutput = value.isEmpty() ? QString() : QDir::current().absoluteFilePath(value);
            } else if (const QSize parsed = parseSize(value); parsed.isValid()) {
                line.renderSize = parsed;
            } else {
                // A later valid --size replaces renderSize but never clears this error, and a
                // later bad --size overwrites the message.
                line.usageError = QStringLiteral("--size wants WIDTHxHEIGHT, each from %1 to %2 pixels, got \"%3\"")
                                      .arg(kSmallestSide)
                                      .arg(kLargestSide)
                                      .arg(value);
            }
        } else if (argument == QLatin1String("--title")) {
            // --title given as the last argument leaves an empty title.
            line.renderTitle = i + 1 < arguments.size() ? arguments[++i] : QString();
        } else if (argument == kSimulate) {
            line.simulate = true;
        } else if (argument.startsWith(kSimulate + QLatin1Char('='))) {
            line.simulate = true;
            const QString state = argument.mid(kSimulate.size() + 1);
            if (!state.isEmpty())
                line.simulationState = QDir::current().absoluteFilePath(state);
        } else if (argument.startsWith(QLatin1String("--"))) {
            continue;
        } else if (!haveFile) {
            if (!argument.isEmpty())
                line.pendingFile = QDir::current().absoluteFilePath(argument);
            haveFile = true;
        }
    }
    // This runs only when no usage error was found, so the first error met is the one reported.
    // The extension test comes before the file test: with both missing, the extension is named.
    // The test is on lower case, so "OUT.PNG" passes.
    if (line.render && line.usageError.isEmpty()) {
        const QString out = line.renderOutput.toLower();
        if (!out.endsWith(QLatin1String(".png")) && !out.endsWith(QLatin1String(".bmp")) &&
            !out.endsWith(QLatin1String(".pdf")))
            line.usageError = QStringLiteral("--render wants an output file ending in .png, .bmp or .pdf");
        else if (line.pendingFile.isEmpty())
            line.usageError = QStringLiteral("--render wants a measurement file to draw");
    }
    return line;
}

QString usageText() {
    // The context "CommandLine" is the one the translations must use for this text.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: velmor [--simulate[=STATE_FILE]] [FILE.mra]\n"
        "       velmor --render OUT.png|OUT.bmp [--size WxH] FILE.mra\n"
        "       velmor --render OUT.pdf [--title TEXT] [--size WxH] FILE.mra\n"
        "The desktop program of the Velmor radon probe: reads the probe over USB, shows its\n"
        "measurements in charts, computes the mean radon activity, exports them and configures the probe.\n"
        "\n"
        "  FILE.mra                 a measurement file to open at start-up\n"
        "  --simulate[=STATE_FILE]  \"Read All Data\" reads the simulated probe instead of USB; its\n"
        "                           state is kept in STATE_FILE (by default in\n"
        "                           $XDG_STATE_HOME/velmor/simulated-probe.state)\n"
        "  --render OUT [--size WxH] draw the charts of FILE.mra into the image OUT (.png or .bmp,\n"
        "                           1200x800 unless --size says otherwise) without a window, and end;\n"
        "                           OUT.pdf gives the printed page, with the title of --title TEXT\n"
        "  -h, --help               print this help and end\n"
        "      --version            print the version and end\n"
        "\n"
        "Velmor keeps velmor.ini, and in .working/ a folder of working files for each running Velmor,\n"
        "in its program directory: the one named by Path under [Settings] in /etc/xdg/Trevon/Velmor.conf, else\n"
        "$XDG_DATA_HOME/velmor (~/.local/share/velmor); started from its build folder, the current\n"
        "directory. See velmor(1) and velmor-cli(1).\n");
}

QString versionText() {
    // The version line is not translated.
    return QStringLiteral("velmor %1\n").arg(QLatin1String(kVersionText));
}

} // namespace velmor
