// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

// Builds a fresh parser on each call. Help, version and --print-game-dir are answered even when
// parsing failed or `strict` is off. Only the strict pass reports an unknown option or more than
// one file. For example, ["quillmark", "a.S10", "b.S10"] gives Error when strict and Run with no
// file when not.
CommandLine ParseCommandLine(const QStringList& arguments, bool strict)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine", "Quillmark：三国志X新武将档（TPERSON.S10）编辑器"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption gameDir(QStringLiteral("print-game-dir"),
                                     QCoreApplication::translate("CommandLine", "打印程序找到的三国志X安装目录后退出（找不到时退出码为 1）。"));
    parser.addOption(gameDir);
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "文件"), QCoreApplication::translate("CommandLine", "启动后打开的新武将档，如 TPERSON.S10。"),
                                 QCoreApplication::translate("CommandLine", "[文件]"));

    // parse() only records failures, where process() would print and quit on its own. That lets
    // the non-strict pass ignore Qt's options, such as -platform, that the parser does not know.
    const bool parsed = parser.parse(arguments);
    CommandLine line;
    // Printing wins over everything else on the line, as it does in most programs.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.action = CommandLine::Action::Print;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::Print;
        line.text = QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n';
        return line;
    }
    if (parser.isSet(gameDir)) {
        line.action = CommandLine::Action::PrintGameDir;
        return line;
    }
    // The lenient pass decides only what to print. The file is taken in the strict pass, once Qt
    // has removed its own options.
    if (!strict)
        return line;
    const QStringList files = parser.positionalArguments();
    if (!parsed || files.size() > 1) {
        line.action = CommandLine::Action::Error;
        const QString why = !parsed ? parser.errorText() : QCoreApplication::translate("CommandLine", "一次只能打开一个文件。");
        // The program name comes from argument 0, so "/usr/bin/quillmark" shows as "quillmark" in
        // both places.
        line.text = QCoreApplication::translate("CommandLine", "%1：%2\n用法见 %1 --help。\n").arg(QFileInfo(arguments.value(0)).fileName(), why);
        return line;
    }
    if (!files.isEmpty())
        line.file = QFileInfo(files.first()).absoluteFilePath();
    return line;
}

bool LacksDisplay(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // Either variable, if non-empty, counts as a display, whatever platform is asked for.
    if (!environment.value(QStringLiteral("DISPLAY")).isEmpty()
        || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return false;
    // Qt reads -platform (or --platform) before the environment; the last one on the line counts.
    QString platforms = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // The loop starts at 1 to skip the program. Because of `i + 1 <` a trailing -platform with no
    // value is ignored. For example, ["q", "-platform", "offscreen"] replaces the environment's
    // value with "offscreen".
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("-platform") || arguments[i] == QStringLiteral("--platform"))
            platforms = arguments[++i];
    }
    // "wayland;xcb" is a list tried in turn; "xcb:option" carries options after the name.
    for (const QString& platform : platforms.split(u';', Qt::SkipEmptyParts)) {
        // When nothing was asked for, the list is empty and the loop falls through to true.
        // "wayland;xcb:foo" yields "wayland" and "xcb" and gives true, but "xcb;offscreen" gives
        // false.
        const QString name = platform.section(u':', 0, 0).trimmed();
        // The prefix test lets Wayland variants such as wayland-egl count as needing a display.
        if (name != QStringLiteral("xcb") && !name.startsWith(QStringLiteral("wayland")))
            return false;
    }
    return true;
}
