#include "app/shell/command_line.hpp"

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
            line.simulationState = argument.mid(kSimulate.size() + 1);
        } else if (argument.startsWith(QLatin1String("--"))) {
            continue;
        } else if (!haveFile) {
            line.pendingFile = argument;
            haveFile = true;
        }
    }
    return line;
}

} // namespace velmor
