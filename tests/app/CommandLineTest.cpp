// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Action = CommandLine::Action;

// Each case parses its arguments with the program name put first, as argv has it. A lone relative
// file is made absolute against the current folder, while an absolute one is kept as given. Two
// files, or an unknown option under strict parsing, give Error. With strict false the unknown
// option is passed over, and --version still wins over it and over the stray files.
TEST(CommandLine, OneFileIsOpenedAnythingElseIsRefused)
{
    const struct {
        const char* name;
        QStringList args;
        bool strict;
        Action action;
        QString file;
    } cases[] = {
        {"no arguments", {}, true, Action::Run, ""},
        {"a file", {"TPERSON.S10"}, true, Action::Run, QDir::current().absoluteFilePath("TPERSON.S10")},
        {"an absolute file", {"/games/TPERSON.S10"}, true, Action::Run, "/games/TPERSON.S10"},
        {"two files", {"a", "b"}, true, Action::Error, ""},
        {"unknown option", {"--frobnicate"}, true, Action::Error, ""},
        {"unknown option, left for Qt", {"--frobnicate"}, false, Action::Run, ""},
        {"version wins", {"--frobnicate", "x", "y", "--version"}, false, Action::Print, ""},
        {"short help", {"-h"}, true, Action::Print, ""},
        {"game directory", {"--print-game-dir"}, true, Action::PrintGameDir, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine line = ParseCommandLine(QStringList{"quillmark"} + c.args, c.strict);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.file, c.file);
        if (c.action == Action::Error) {
            // An error's text begins with the program name and a full-width colon.
            EXPECT_TRUE(line.text.startsWith("quillmark：")) << line.text.toStdString();
        }
    }
    // The help text must list --print-game-dir.
    EXPECT_TRUE(ParseCommandLine({"quillmark", "--help"}, true).text.contains("--print-game-dir"));
}

// LacksDisplay is true when no window could start. An empty variable counts as unset, and an
// explicit xcb or wayland platform still needs its display. Offscreen, or vnc with options after a
// colon, needs none. In a semicolon list, a later platform that needs no display is enough. A
// -platform or --platform argument outranks QT_QPA_PLATFORM, and -platform with no following name
// is ignored.
TEST(CommandLine, ADisplayOrAPlatformThatNeedsNoneLetsTheWindowStart)
{
    const struct {
        const char* name;
        QStringList variables; // NAME=value
        QStringList args;
        bool lacks;
    } cases[] = {
        {"nothing set", {}, {}, true},
        {"empty variables", {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="}, {}, true},
        {"X11", {"DISPLAY=:0"}, {}, false},
        {"Wayland", {"WAYLAND_DISPLAY=wayland-0"}, {}, false},
        {"asked for X11", {"QT_QPA_PLATFORM=xcb"}, {}, true},
        {"asked for Wayland, then X11", {"QT_QPA_PLATFORM=wayland-egl;xcb"}, {}, true},
        {"offscreen", {"QT_QPA_PLATFORM=offscreen"}, {}, false},
        {"vnc with its options", {"QT_QPA_PLATFORM=vnc:size=800x600"}, {}, false},
        {"X11, else offscreen", {"QT_QPA_PLATFORM=xcb;offscreen"}, {}, false},
        {"-platform on the line", {}, {"-platform", "minimal"}, false},
        {"--platform over the variable", {"QT_QPA_PLATFORM=offscreen"}, {"--platform", "xcb", "TPERSON.S10"}, true},
        {"-platform without a name", {}, {"-platform"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty environment rather than the system's, so the tester's own DISPLAY cannot change
        // the answer.
        QProcessEnvironment env;
        // Each entry splits at its first '='. section(u'=', 1) keeps everything after it, so
        // vnc:size=800x600 keeps its own '=' and DISPLAY= inserts an empty value.
        for (const QString& variable : c.variables)
            env.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        EXPECT_EQ(LacksDisplay(QStringList{"quillmark"} + c.args, env), c.lacks);
    }
}

// The program itself, as a script or a packager runs it: no display, and a home folder of our own.
class Program : public testing::Test {
protected:
    struct Result {
        int exitCode;
        QString out, err;
    };

    // Runs the built program as a script would. The display variables and WINEPREFIX are removed,
    // and HOME and XDG_CONFIG_HOME point inside the fixture's temporary folder, so the tester's
    // display, Wine prefix and settings cannot affect the result.
    Result Run(const QStringList& args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WINEPREFIX"})
            env.remove(name);
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(QUILLMARK_EXE), args);
        EXPECT_TRUE(process.waitForFinished(30000));
        // A crash is reported as exit code -1, which no expectation here accepts.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    QTemporaryDir home;
};

TEST_F(Program, VersionAndHelpNeedNoDisplay)
{
    const Result version = Run({"--version"});
    EXPECT_EQ(version.exitCode, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, "quillmark " QM_VERSION "\n");

    const Result help = Run({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains("--print-game-dir")) << help.out.toStdString();
}

// Both with no arguments and with a file, the program must exit 1, print nothing on standard
// output, and print exactly one line on standard error naming WAYLAND_DISPLAY.
TEST_F(Program, WithoutADisplayItSaysSoInOneLineInsteadOfAborting)
{
    for (const QStringList& args : {QStringList{}, QStringList{"TPERSON.S10"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Result result = Run(args);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("WAYLAND_DISPLAY")) << result.err.toStdString();
    }
}

TEST_F(Program, PrintsTheGameDirectoryItWouldUse)
{
    // A tessovar.ini beside the built program is consulted before any Wine prefix, so its presence
    // would make both answers below wrong.
    if (QFileInfo::exists(QFileInfo(QStringLiteral(QUILLMARK_EXE)).dir().filePath("tessovar.ini")))
        GTEST_SKIP() << "a tessovar.ini beside the test build's program answers first";
    // With an empty home nothing is known: exit 1, nothing on standard output, and a reason on
    // standard error.
    const Result none = Run({"--print-game-dir"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_FALSE(none.err.isEmpty());

    // A prefix under the temporary home's Games folder is enough to be found, holding only drive_c
    // and a user.reg with the game's Install key.
    const QString prefix = home.filePath("Games/san10");
    ASSERT_TRUE(QDir().mkpath(prefix + "/drive_c"));
    QFile reg(prefix + "/user.reg");
    ASSERT_TRUE(reg.open(QIODevice::WriteOnly));
    // user.reg doubles its backslashes and the C++ literal doubles them again. The value
    // C:\Koei\San10 must come out as Koei/San10 under the prefix's drive_c.
    reg.write("WINE REGISTRY Version 2\n\n[Software\\\\Koei\\\\San10\\\\Install] 1\n"
              "\"InstallInfo\"=\"C:\\\\Koei\\\\San10\"\n");
    reg.close();
    const Result found = Run({"--print-game-dir"});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(found.out, prefix + "/drive_c/Koei/San10\n");
}

} // namespace
