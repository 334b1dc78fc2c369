#include "app/shell/command_line.hpp"

#include <QDir>

namespace velmor {

CommandLine parseCommandLine(const QStringList& arguments) {
    static const QString kSimulate = QStringLiteral("--simulate");
    CommandLine line;
    bool haveFile = false;
    for (const QString& argument : arguments) {
        if (argument == kSimulate) {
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
    return line;
}

} // namespace velmor
