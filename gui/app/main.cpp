// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/ExitAtFirstFrame.h"
#include "help/InstalledFiles.h"
#include "help/TForm_Help.h"
#include "codeconv/Jislib.h"
#include "i18n/Language.h"
#include "editor/TForm_Main.h"
#include "installdir/GamePlaces.h"
#include "installdir/InstallIni.h"
#include "installdir/WinePrefixes.h"
#include "widgets/BundledFonts.h"
#include "widgets/ConsolePrompts.h"
#include "platform/Errors.h"
#include "widgets/Guard.h"
#include "widgets/QtPrompts.h"
#include "platform/Registry.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The language the player chose in the window's menu, else the system's; Qt's own dialogs and
// buttons follow it.
QString WindowLanguage()
{
    return ChooseLanguage(Settings().Language());
}

// Where the game is, found before any window exists: the Wine prefixes, and the hive of the one
// that holds the game's key.
struct GameSearch {
    QString home = QDir::homePath();
    WineScan scan = ScanWinePrefixes(home, qEnvironmentVariable("WINEPREFIX"));
    std::unique_ptr<Registry> registry = GamePrefixRegistry(scan);

    InstallDirEnv Env(Prompts& prompts) const
    {
        InstallDirEnv env{*registry, prompts};
        env.configDir = DefaultConfigDir();
        env.game = FindGamePlaces(scan, home);
        return env;
    }
};

// The directory start-up would use, without the chooser; exit code 1 when there is none.
int PrintGameDir()
{
    ConsolePrompts prompts;
    const GameSearch game;
    const QString dir = KnownInstallDir(game.Env(prompts));
    if (dir.isEmpty()) {
        std::fputs(QCoreApplication::translate("main", "未找到三国志X的安装目录。\n").toLocal8Bit().constData(), stderr);
        return 1;
    }
    std::fputs((dir + u'\n').toLocal8Bit().constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(QM_VERSION));
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    // A start with options, which may only print, or without a display is served first by a
    // console application; the usual start (no option, or a file) goes straight to the window and
    // reads the translations once.
    const bool options = std::ranges::any_of(raw.mid(1), [](const QString& a) { return a.startsWith(u'-'); });
    if (options || LacksDisplay(raw, QProcessEnvironment::systemEnvironment())) {
        // Options that only print are served before the GUI exists, so they need no display.
        QCoreApplication console(argc, argv);
        const AppLanguage language(WindowLanguage());
        const CommandLine line = ParseCommandLine(QCoreApplication::arguments(), false);
        if (line.action == CommandLine::Action::Print) {
            std::fputs(line.text.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (line.action == CommandLine::Action::PrintGameDir)
            return PrintGameDir();
        if (LacksDisplay(QCoreApplication::arguments(), QProcessEnvironment::systemEnvironment())) {
            std::fputs(QCoreApplication::translate("main", "Quillmark 的窗口需要桌面会话（X11 或 Wayland），但没有找到显示（DISPLAY 和 WAYLAND_DISPLAY 都没有设置）；"
                                                           "不开窗口时可用 quillmark-cli。\n")
                           .toLocal8Bit()
                           .constData(),
                       stderr);
            return 1;
        }
    }

    QApplication app(argc, argv);
    ExitAtFirstFrame exitAtFirstFrame;
    if (qEnvironmentVariableIsSet("QUILLMARK_EXIT_AT_FIRST_FRAME"))
        app.installEventFilter(&exitAtFirstFrame);
    // The portable bundle carries its CJK font in its fonts/, beside the bin/ of the program.
    AddFontsIn(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../fonts")));
    QApplication::setWindowIcon(ProgramIcon());
    QGuiApplication::setDesktopFileName(DesktopFileName());
    const AppLanguage language(WindowLanguage());
    // Qt has taken its own options (-platform, -style) off the line by now.
    const CommandLine line = ParseCommandLine(QApplication::arguments(), true);
    if (line.action == CommandLine::Action::Error) {
        std::fputs(line.text.toLocal8Bit().constData(), stderr);
        return 2;
    }
    QtPrompts prompts;
    // Whatever escapes start-up or the message loop is shown in the error box; the exit code stays 0.
    Guarded(prompts, nullptr, [&prompts, &line] {
        // The code table comes first: no officer file may be read or written without it.
        if (!LoadCodeTable())
            throw PlatformError(QCoreApplication::translate("main", "程序内置的编码对照表无法读取，程序无法运行。"));

        const GameSearch game;
        const InstallDirEnv env = game.Env(prompts);
        auto splash = std::make_unique<TForm_Help>(nullptr, ShownPath(env.game.prefix, env.game.home));
        splash->exec();

        TForm_Main window(env);
        splash.reset();
        window.show();
        if (!line.file.isEmpty())
            window.OpenFile(line.file);
        QApplication::exec();
    });
    return 0;
}
