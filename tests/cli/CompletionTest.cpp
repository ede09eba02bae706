// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Assignments.h"
#include "officers/Fields.h"
#include "officers/Skills.h"
#include "support/FileBytes.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Joins the compile-time QM_COMPLETIONS_DIR to the file name by literal concatenation; the name is
// read as Latin-1, so it must be plain ASCII.
QString CompletionFile(const char* name)
{
    return QStringLiteral(QM_COMPLETIONS_DIR "/") + QString::fromLatin1(name);
}

// Passes the view's length explicitly, so the table strings need no terminating NUL to convert
// whole.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What set takes before "=" by the program's own rule: each field's label and name, then the skills.
QSet<QString> SettableNames()
{
    QSet<QString> names;
    for (const FieldInfo& info : kFields) {
        // Asks set's own parser whether "label=1" is a usage error and leaves out each field for
        // which it is. The expected list therefore follows the parser's rule rather than a copy of
        // it kept here.
        if (AssignmentUsageError(Utf8(info.label) + QStringLiteral("=1")))
            continue;
        names << Utf8(info.label) << Utf8(info.name);
    }
    // Skills give only their caption and are not probed, so every skill counts as settable.
    for (const SkillInfo& skill : kSkills)
        names << Utf8(skill.caption);
    return names;
}

QSet<QString> Words(const QString& text)
{
    QSet<QString> words;
    // Splits on runs of whitespace and '=', dropping empty pieces, so "Wuli= 武力=" gives {Wuli,
    // 武力}. As a set, order and repeats in a list do not count.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("[\\s=]+")), Qt::SkipEmptyParts))
        words << word;
    return words;
}

// exitCode stays -1 when RunShell gives up, so such a run never matches an expected 0.
struct Shell {
    int exitCode = -1;
    QString out;
};

Shell RunShell(const QString& shell, const QStringList& args)
{
    QProcess process;
    process.start(shell, args);
    // A shell that runs past 10 s yields an empty Shell, so the test fails instead of hanging.
    // Only stdout is kept; stderr is dropped.
    if (!process.waitForFinished(10000))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// Every shell's completion offers exactly the fields and skills set takes, so that a field added
// to the table or taken from set shows here.
TEST(Completion, EveryShellOffersTheFieldsSetTakes)
{
    const QSet<QString> settable = SettableNames();
    const QString bash = QString::fromUtf8(Bytes(CompletionFile("quillmark-cli.bash")));
    QSet<QString> offered;
    // Bash keeps fields and skills in two single-quoted variables, each alone on its line. Both
    // are merged because the settable set mixes the two. MultilineOption lets ^ and $ match at
    // each line.
    static const QRegularExpression lists(QStringLiteral("^_quillmark_cli_(fields|skills)='([^']*)'$"),
                                          QRegularExpression::MultilineOption);
    for (auto it = lists.globalMatch(bash); it.hasNext();)
        offered += Words(it.next().captured(2));
    // Set equality: an extra word or a missing one in the completion file fails, but order does
    // not.
    EXPECT_EQ(offered, settable);

    const QString zsh = QString::fromUtf8(Bytes(CompletionFile("_quillmark-cli")));
    static const QRegularExpression zshLists(QStringLiteral("^(fields|skills)=\\(([^)]*)\\)$"), QRegularExpression::MultilineOption);
    // Cleared so that zsh's words are not counted on top of bash's.
    offered.clear();
    for (auto it = zshLists.globalMatch(zsh); it.hasNext();)
        offered += Words(it.next().captured(2));
    EXPECT_EQ(offered, settable);

    const QString fish = QString::fromUtf8(Bytes(CompletionFile("quillmark-cli.fish")));
    // Fish keeps one list, on the line whose -a argument follows "= field'". ASSERT stops the test
    // when no such line exists, rather than comparing an empty capture.
    static const QRegularExpression fishList(QStringLiteral("= field' -a '([^']*)'$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = fishList.match(fish);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_EQ(Words(match.captured(1)), settable);
}

// Bash reads the file, registers the completion, and completes each kind of word.
TEST(Completion, BashCompletesCommandsOptionsOfficersAndFields)
{
    const QString file = CompletionFile("quillmark-cli.bash");
    // bash -n parses without running, so a syntax error fails here before any case runs.
    const Shell syntax = RunShell(QStringLiteral("bash"), {QStringLiteral("-n"), file});
    ASSERT_EQ(syntax.exitCode, 0);

    // Each expected text is COMPREPLY with one newline per entry, and an empty text means no
    // candidates. For example, "s" gives show, set, swap in that order, and "75" after "show F"
    // gives the ten numbers 750 to 759 even though --text and its argument come first.
    const struct {
        const char* line;
        const char* expected; // COMPREPLY, one line each
    } cases[] = {
        {"quillmark-cli s", "show\nset\nswap\n"},
        {"quillmark-cli --fo", "--force\n--format\n"},
        {"quillmark-cli --format ", "csv\njson\ntsv\n"},
        {"quillmark-cli --text original show F 75", "750\n751\n752\n753\n754\n755\n756\n757\n758\n759\n"},
        {"quillmark-cli set F 650 Wu", "Wuli=\n"},
        {"quillmark-cli set F 650 武", "武力=\n"},
        {"quillmark-cli set F 650 医", "医者=\n"},
        {"quillmark-cli set F 650 Wuli=9", ""},
        {"quillmark-cli copy F 650 700 ", ""},
        {"quillmark-cli import F -", "-\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // compopt speaks only inside a real completion; its complaints here are no failure.
        const QString script = QStringLiteral(
            "source \"$1\" && complete -p quillmark-cli >/dev/null || exit 3\n"
            "COMP_LINE=\"$2\"; COMP_POINT=${#2}\n"
            "_quillmark_cli 2>/dev/null\n"
            "[ ${#COMPREPLY[@]} -gt 0 ] && printf '%s\\n' \"${COMPREPLY[@]}\"; exit 0\n");
        // $0 is "bash", $1 the completion file and $2 the line. The script exits 3 when sourcing
        // fails or complete -p finds no registration, and prints only when COMPREPLY is non-empty,
        // so no candidates gives "" rather than a blank line. COMP_POINT is set to the line's
        // length, as if the cursor were at the end.
        const Shell shell = RunShell(QStringLiteral("bash"), {QStringLiteral("-c"), script, QStringLiteral("bash"), file,
                                                              QString::fromUtf8(c.line)});
        // A 3 here means the file did not source or did not register the completion.
        EXPECT_EQ(shell.exitCode, 0);
        EXPECT_EQ(shell.out, QString::fromUtf8(c.expected));
    }
}

// The other shells check their files where they are installed.
TEST(Completion, ZshAndFishReadTheirFilesWhereInstalled)
{
    const struct {
        const char* shell;
        const char* file;
    } shells[] = {{"zsh", "_quillmark-cli"}, {"fish", "quillmark-cli.fish"}};
    int checked = 0;
    for (const auto& s : shells) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(s.shell));
        if (program.isEmpty())
            continue;
        ++checked;
        // Only a syntax check with -n; these two shells are not asked to complete anything.
        EXPECT_EQ(RunShell(program, {QStringLiteral("-n"), CompletionFile(s.file)}).exitCode, 0) << s.shell;
    }
    if (checked == 0)
        GTEST_SKIP() << "neither zsh nor fish is installed";
}

} // namespace
