// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell/application.hpp"

#include "app/display/render.hpp"
#include "app/base/command_line.hpp"
#include "app/shell/emblem.hpp"
#include "app/shell/file_dialogs.hpp"
#include "app/shell/language.hpp"
#include "app/shell/main_window.hpp"
#include "app/shell/message_boxes.hpp"
#include "app/base/paths.hpp"
#include "app/base/program_directory.hpp"
#include "app/shell/restart.hpp"
#include "base/errors.hpp"
#include "files/abandoned_files.hpp"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace velmor {

namespace {

// --help and --version answer on the terminal, before (and without) a window system.
bool answeredOnTerminal(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments);
    if (!line.help && !line.version)
        return false;
    std::fputs((line.help ? usageText() : versionText()).toLocal8Bit().constData(), stdout);
    return true;
}

bool asksForRender(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--render") == 0)
            return true;
    return false;
}

// "--render": the charts of a file drawn into an image, no window shown.
int render(const CommandLine& commandLine) {
    QTextStream errors(stderr);
    if (!commandLine.usageError.isEmpty()) {
        errors << "velmor: " << commandLine.usageError
               << "\nusage: velmor --render OUT.png|OUT.bmp [--size WxH] FILE.mra\n"
               << "       velmor --render OUT.pdf [--title TEXT] [--size WxH] FILE.mra\n";
        return 1;
    }
    return renderMeasurementFile(
        {commandLine.renderOutput, commandLine.pendingFile, commandLine.renderSize, commandLine.renderTitle},
        locateProgramDirectory(), errors);
}
} // namespace

int runVelmor(int argc, char** argv) {
    // Past a file-size limit a write fails with its reason instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    if (answeredOnTerminal(argc, argv))
        return 0;
    // The render needs no display: the offscreen platform unless the caller chose one.
    if (asksForRender(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmor"));
    QApplication::setOrganizationName(QStringLiteral("Trevon"));
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.trevon.Velmor"));
    QApplication::setWindowIcon(emblemIcon());

    const CommandLine commandLine = parseCommandLine(QApplication::arguments().mid(1));
    if (commandLine.render)
        return render(commandLine);
    // Before the program directory may change it: a restart starts from here again.
    const ProgramStart thisStart = thisRun(QDir::currentPath());
    const ProgramFiles files{locateProgramDirectory()};
    removeAbandonedTemporaries(files.directory); // what runs killed while writing left there
    // Before any window exists, so that every text is built in the chosen language.
    const auto language = loadLanguageOf(SettingsFile(files.settings()), QApplication::applicationFilePath(),
                                         toQString(programDataFolder() / "translations"));

    MessageBoxes messages;
    PlatformFileDialogs dialogs;
    SystemClock clock;
    std::unique_ptr<MainWindow> made;
    try {
        made = std::make_unique<MainWindow>(files, commandLine, messages, dialogs,
                                            ProbeAccess{clock, transportFor(commandLine, files.settings())});
    } catch (const Error& error) { // the working folder cannot be made: nothing could be opened or read
        messages.error(error.text());
        return 1;
    }
    MainWindow& window = *made;
    window.setRestart(restartOf(thisStart));
    messages.setParent(&window);
    dialogs.setParent(&window);

    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (screen.width() < 800 || screen.height() < 600) {
        messages.error("This software requires a minimum resolution of 800x600");
        return 1;
    }
    window.placeOnScreen(screen);
    window.show();
    // The command-line file opens when the window first becomes active: ask for that at once rather than
    // wait for the user to click it (some desktops do not activate a newly started program).
    window.activateWindow();
    return QApplication::exec();
}

} // namespace velmor
