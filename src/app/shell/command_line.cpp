/*
 * Reads the program's arguments in a single left-to-right pass into a CommandLine. An option that
 * takes a value consumes the next argument. The first argument not starting with "--" is the file,
 * and unknown "--" options are ignored. Relative paths are made absolute against the current
 * directory at parse time. A render request is checked only after the pass, once the whole line is
 * known.
 */
#include "app/shell/command_line.hpp"

#include <QDir>

namespace velmor {

namespace {
// "1200x800", each side from 100 to 10000 pixels.
QSize parseSize(const QString& text) {
    // "1200x800" gives two parts; "1200x800x2" gives three and is refused, and so is an upper-case
    // 'X'.
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() != 2)
        return {};
    bool wide = false, high = false;
    const int width = sides[0].toInt(&wide);
    const int height = sides[1].toInt(&high);
    // toInt fails on an empty or non-numeric side, so "x800" is refused as well as "50x800".
    if (!wide || !high || width < 100 || height < 100 || width > 10000 || height > 10000)
        return {};
    return {width, height};
}
} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    static const QString kSimulate = QStringLiteral("--simulate");
    CommandLine line;
    bool haveFile = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--render") || argument == QLatin1String("--size")) {
            const bool size = argument == QLatin1String("--size");
            // The next argument is taken as the value even if it starts with "--", so "--render
            // --size" uses "--size" as the output; with no next argument the value is empty.
            const QString value = i + 1 < arguments.size() ? arguments[++i] : QString();
            if (!size) {
                line.render = true;
                // An empty output stays empty, so the extension check after the loop reports it.
                line.renderOutput = value.isEmpty() ? QString() : QDir::current().absoluteFilePath(value);
            } else if (const QSize parsed = parseSize(value); parsed.isValid()) {
                line.renderSize = parsed;
            } else {
                // A later valid --size still sets renderSize but does not clear this error.
                line.usageError = QStringLiteral("--size wants WIDTHxHEIGHT, got \"%1\"").arg(value);
            }
        } else if (argument == QLatin1String("--title")) {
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
    // The render check runs only when no --size error is set, so one message is reported; toLower
    // makes the extension test case-insensitive.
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

} // namespace velmor
