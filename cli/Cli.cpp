// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Cli.h"

#include "cli/Arguments.h"
#include "cli/Assignments.h"
#include "cli/Faces.h"
#include "cli/Show.h"
#include "codeconv/Jislib.h"
#include "document/Compare.h"
#include "document/ComparePlan.h"
#include "document/Document.h"
#include "document/HistoryList.h"
#include "document/MergePlan.h"
#include "document/OfficerExchange.h"
#include "exchange/ExchangeFile.h"
#include "officers/OfficerFile.h"
#include "officers/SafeFile.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <numeric>
#include <unistd.h>

namespace {

constexpr int kLastOfficerNumber = kFirstOfficerNumber + kSlotCount - 1;

// The name that stands for standard input or output in place of a file, as for cat and tar.
const QString kStandardStream = QStringLiteral("-");

// As many errors of an exchange file as the window's import names.
constexpr qsizetype kErrorsShown = 15;

// A report of Document::Paste with its first line, the count, replaced by `first`.
QString PasteReport(const QString& first, const QString& pasted)
{
    const qsizetype end = pasted.indexOf(u'\n');
    return end < 0 ? first : first + pasted.mid(end);
}

bool HasDuplicate(std::vector<int> numbers)
{
    std::ranges::sort(numbers);
    return std::ranges::adjacent_find(numbers) != numbers.end();
}

// What a question needs on a command line, where nobody can be asked.
QString Unanswered(Question question)
{
    switch (question) {
    case Question::ChangedOnDisk:
        return QCoreApplication::translate("Cli", "文件未保存，也未改动。再运行一次这条命令，就在文件现在的内容上修改；"
                                                  "加上 --force 则用这里的修改覆盖其他程序的改动。");
    case Question::ReadOnly:
        return QCoreApplication::translate("Cli", "文件未保存，也未改动。确实要写入这个只读文件时，加上 --force 再运行一次（保存后它仍是只读的）。");
    default: return QCoreApplication::translate("Cli", "命令行上无法回答这个问题，什么也没有改动。确实要这样做时，加上 --force 再运行一次。");
    }
}

class Command {
public:
    Command(const CliCommand& command, QString program, const QString& marksFolder, CliResult& result)
        : command_(command), program_(std::move(program)), document_(marksFolder), result_(result)
    {
        // Every command reads the file and, at most, saves it once: nothing to watch for.
        document_.WatchDisk(false);
    }

    void Run()
    {
        switch (command_.action) {
        case CliCommand::Action::Show: Show(); break;
        case CliCommand::Action::Export: Export(); break;
        case CliCommand::Action::Import: Import(); break;
        case CliCommand::Action::Set: Set(); break;
        case CliCommand::Action::Check: Check(); break;
        case CliCommand::Action::Copy: Copy(); break;
        case CliCommand::Action::Swap: Swap(); break;
        case CliCommand::Action::Merge: Merge(); break;
        case CliCommand::Action::History: History(); break;
        case CliCommand::Action::Diff: Diff(); break;
        default: break;
        }
    }

private:
    void Show()
    {
        std::vector<int> officers;
        if (!Officers(command_.operands.mid(1), officers) || !Open(false))
            return;
        if (const ExchangeFormat* format = ExchangeFormatNamed(command_.format)) {
            result_.data += ExportOfficers(*format, document_.Table(), AllIfNone(officers), document_.Mode());
            return;
        }
        if (officers.empty() || !command_.format.isEmpty()) {
            result_.out += OfficerListText(document_, officers);
            return;
        }
        const QStringList roster = document_.Roster();
        for (std::size_t k = 0; k < officers.size(); ++k)
            result_.out += (k > 0 ? QStringLiteral("\n") : QString()) + OfficerText(document_, officers[k], roster);
    }

    void Export()
    {
        std::vector<int> officers;
        if (!Officers(command_.operands.mid(2), officers) || !Open(false))
            return;
        const QString& path = command_.operands[1];
        officers = AllIfNone(officers);
        const ExchangeFormat* named = ExchangeFormatNamed(command_.format);
        if (path == kStandardStream) {
            result_.data += ExportOfficers(named ? *named : CsvExchange(), document_.Table(), officers, document_.Mode());
            return;
        }
        // Two file names swapped or repeated would put a table where the officers were.
        const QString target = QFileInfo(path).canonicalFilePath();
        if (!target.isEmpty() && target == QFileInfo(document_.FileName()).canonicalFilePath()) {
            Usage(QCoreApplication::translate("Cli", "不能导出到武将档“%1”本身：它会被表格覆盖。").arg(path));
            return;
        }
        const Outcome exported = document_.Export(path, officers, named);
        if (Settle(exported))
            Say(exported.text);
    }

    void Import()
    {
        if (!Open(true))
            return;
        const std::optional<ExchangeSheet> sheet = ReadExchange(command_.operands[1]);
        if (!sheet)
            return;
        const Outcome imported = document_.Import(*sheet);
        if (!Settle(imported))
            return;
        // The window's report speaks of undo before a save; here the save follows at once.
        QString report = imported.text;
        report.remove(QCoreApplication::translate("Document", "\n导入可以撤销，保存前不会写入存档。"));
        if (document_.IsModified())
            Save(report);
        else
            Say(report);
    }

    // The exchange file to import: a file, a FIFO or standard input ("-"), which a script may
    // pipe in. Nothing, said why, when it cannot be read. A terminal is refused at once: it
    // would wait for typing that nobody means to do.
    std::optional<ExchangeSheet> ReadExchange(const QString& path)
    {
        const ExchangeFormat* named = ExchangeFormatNamed(command_.format);
        ExchangeRead read;
        if (path != kStandardStream) {
            read = ReadExchangeFileOrPipe(path, named ? *named : ExchangeFormatFor(path));
        } else if (::isatty(STDIN_FILENO)) {
            Refuse(QCoreApplication::translate("Cli", "标准输入是终端，没有可导入的交换文件。请用管道或重定向把它传进来，"
                                                      "例如 %1 import 文件 - < 武将.csv。什么也没有改动。")
                       .arg(program_));
            return std::nullopt;
        } else {
            read = ReadExchangeStream(STDIN_FILENO, QCoreApplication::translate("Cli", "标准输入"), named ? *named : CsvExchange());
        }
        if (read.errors.isEmpty())
            return std::move(read.sheet);
        QString text = QCoreApplication::translate("Cli", "导入未完成，没有改动任何武将：\n") + read.errors.mid(0, kErrorsShown).join(u'\n');
        if (read.errors.size() > kErrorsShown)
            text += QCoreApplication::translate("Cli", "\n……另有 %1 处错误。").arg(read.errors.size() - kErrorsShown);
        Refuse(text);
        return std::nullopt;
    }

    // Every slot when none is named.
    static std::vector<int> AllIfNone(std::vector<int> officers)
    {
        if (officers.empty()) {
            officers.resize(kSlotCount);
            std::iota(officers.begin(), officers.end(), 0);
        }
        return officers;
    }

    void Set()
    {
        const std::optional<std::vector<int>> officers = OfficerSlots(command_.operands[1]);
        if (!officers) {
            Usage(QCoreApplication::translate("Cli", "“%1”不是武将编号（%2 到 %3），也不是它们的范围或列表（如 650-659,700）。")
                      .arg(command_.operands[1], QString::number(kFirstOfficerNumber), QString::number(kLastOfficerNumber)));
            return;
        }
        const bool several = officers->size() > 1;
        // The whole command line is checked before the file is read.
        for (const QString& assignment : command_.operands.mid(2)) {
            if (const std::optional<QString> usage = AssignmentUsageError(assignment, several)) {
                Usage(*usage);
                return;
            }
        }
        if (!Open(true))
            return;
        if (several)
            SetSeveral(*officers);
        else
            SetOne(officers->front());
    }

    void SetOne(int slot)
    {
        const RecordForm shown = ReadRecordForm(document_.Table(), slot, document_.Mode());
        RecordForm form = shown;
        const ValueContext context{.source = ValueSource::Command, .roster = document_.Roster(), .slot = slot};
        const QString name = OfficerName(document_.Table(), slot, document_.Mode());
        for (const QString& assignment : command_.operands.mid(2)) {
            if (const std::optional<AssignmentError> error =
                    Assign(assignment, context, document_.Table()[slot], name, form, document_.Mode())) {
                if (error->usage)
                    Usage(error->message);
                else
                    Refuse(error->message + QCoreApplication::translate("Cli", "\n什么也没有改动。"));
                return;
            }
        }
        const Outcome committed = document_.Commit(slot, form, shown, Allow{.replaceUnshown = command_.force});
        if (committed.error) {
            // The editor's words name its button; here the command is what is run again. Only the
            // source language's words are known here; a translation keeps the button's.
            Refuse(committed.error->Text().replace(QStringLiteral("后再确认修改"), QStringLiteral("后再运行"))
                   + QCoreApplication::translate("Cli", "\n什么也没有改动。"));
            return;
        }
        if (!Settle(committed))
            return;
        if (!document_.IsModified()) {
            Say(QCoreApplication::translate("Cli", "武将 %1 的各项与文件中的相同，文件未写入。").arg(kFirstOfficerNumber + slot));
            return;
        }
        Save(QCoreApplication::translate("Cli", "已修改武将 %1。").arg(kFirstOfficerNumber + slot));
    }

    // Several officers change as one: every value is read once, then applied to each of them;
    // one that refuses (a number raised past its range) stops them all.
    void SetSeveral(const std::vector<int>& officers)
    {
        const ValueContext context{.source = ValueSource::Command, .roster = document_.Roster()};
        std::vector<FieldEdit> edits;
        for (const QString& assignment : command_.operands.mid(2)) {
            if (const std::optional<AssignmentError> error = AssignEdit(assignment, context, edits)) {
                if (error->usage)
                    Usage(error->message);
                else
                    Refuse(error->message + QCoreApplication::translate("Cli", "\n什么也没有改动。"));
                return;
            }
        }
        const Outcome edited = document_.Edit(officers, edits);
        if (edited.error) {
            Refuse(edited.error->Text() + QCoreApplication::translate("Cli", "\n什么也没有改动。"));
            return;
        }
        if (!Settle(edited))
            return;
        if (!document_.IsModified()) {
            Say(edited.text + QCoreApplication::translate("Cli", "文件未写入。"));
            return;
        }
        Save(edited.text);
    }

    void Check()
    {
        if (Open(false))
            result_.out += CheckText(document_);
    }

    void Copy()
    {
        std::vector<int> pair;
        if (!Officers(command_.operands.mid(1), pair))
            return;
        const int from = pair[0];
        const int to = pair[1];
        if (from == to) {
            Usage(QCoreApplication::translate("Cli", "来源和目标是同一个位置 %1。").arg(kFirstOfficerNumber + from));
            return;
        }
        if (!Open(true) || !MayOverwrite({to}))
            return;
        const Outcome pasted = document_.Paste({to}, document_.Officers({from}), Replacing());
        if (Settle(pasted))
            Save(PasteReport(QCoreApplication::translate("Cli", "已把武将 %1 复制到 %2。").arg(kFirstOfficerNumber + from).arg(kFirstOfficerNumber + to),
                             pasted.text));
    }

    void Swap()
    {
        std::vector<int> pair;
        if (!Officers(command_.operands.mid(1), pair))
            return;
        if (pair[0] == pair[1]) {
            Usage(QCoreApplication::translate("Cli", "要交换的是两名不同的武将，这里两次都是 %1。").arg(kFirstOfficerNumber + pair[0]));
            return;
        }
        if (!Open(true))
            return;
        const Outcome swapped = document_.Swap(pair[0], pair[1]);
        if (Settle(swapped))
            Save(swapped.text);
    }

    void Merge()
    {
        // Each officer of the other file, and the slot it was given (-1: the next empty one).
        std::vector<int> officers;
        std::vector<int> chosen;
        for (const QString& operand : command_.operands.mid(2)) {
            const qsizetype equals = operand.indexOf(u'=');
            const std::optional<int> officer = Slot(equals < 0 ? operand : operand.left(equals));
            const std::optional<int> target = equals < 0 ? std::optional<int>(-1) : Slot(operand.mid(equals + 1));
            if (!officer || !target) {
                Usage(QCoreApplication::translate("Cli", "“%1”应为 武将 或 武将=目标，两者都是武将编号（%2 到 %3）。")
                          .arg(operand, QString::number(kFirstOfficerNumber), QString::number(kLastOfficerNumber)));
                return;
            }
            officers.push_back(*officer);
            chosen.push_back(*target);
        }
        if (HasDuplicate(officers)) {
            Usage(QCoreApplication::translate("Cli", "同一名武将被列出了两次。"));
            return;
        }
        std::vector<int> given;
        std::ranges::copy_if(chosen, std::back_inserter(given), [](int slot) { return slot >= 0; });
        if (HasDuplicate(given)) {
            Usage(QCoreApplication::translate("Cli", "两名武将被指定到同一个目标。"));
            return;
        }
        const QString other = command_.operands[1];
        const QString otherPath = QFileInfo(other).canonicalFilePath();
        if (!otherPath.isEmpty() && otherPath == QFileInfo(command_.operands[0]).canonicalFilePath()) {
            Usage(QCoreApplication::translate("Cli", "另一个文件就是“%1”本身；在同一个文件中复制武将请用 copy。").arg(command_.operands[0]));
            return;
        }
        if (!Open(true))
            return;
        QString error;
        const std::optional<OfficerGroup> group = ReadOfficerGroup(other, officers, &error, document_.Mode());
        if (!group) {
            Refuse(error + QCoreApplication::translate("Cli", "\n什么也没有改动。"));
            return;
        }

        // The window's rule: officers without a target take the empty slots first, in order,
        // passing over those named as targets; an officer there is replaced only with --force.
        std::vector<std::optional<int>> fixed;
        for (int slot : chosen)
            fixed.push_back(slot >= 0 ? std::optional<int>(slot) : std::nullopt);
        const std::vector<int> targets = ProposeTargets(document_.Table(), fixed);
        if (!MayOverwrite(targets))
            return;
        const Outcome pasted = document_.Merge(targets, *group, Replacing());
        if (!Settle(pasted))
            return;
        QStringList where;
        for (std::size_t k = 0; k < targets.size(); ++k)
            where << QStringLiteral("%1→%2").arg(kFirstOfficerNumber + officers[k]).arg(kFirstOfficerNumber + targets[k]);
        Save(PasteReport(QCoreApplication::translate("Cli", "已从“%1”带来 %2 名武将：%3。").arg(other).arg(targets.size()).arg(where.join(QCoreApplication::translate("Cli", "、"))),
                         pasted.text));
    }

    // MayOverwrite has asked already.
    static Allow Replacing()
    {
        Allow allow;
        allow.replaceOfficers = true;
        return allow;
    }

    // Whether officers may go into `targets`: one that holds an officer only with --force.
    bool MayOverwrite(const std::vector<int>& targets)
    {
        if (command_.force)
            return true;
        QStringList held;
        for (int slot : targets)
            if (!IsEmptySlot(document_.Table(), slot))
                held << QStringLiteral("%1 %2").arg(kFirstOfficerNumber + slot).arg(document_.DecodeText(document_.Names(slot).roster));
        if (held.isEmpty())
            return true;
        Refuse(QCoreApplication::translate("Cli", "目标位置上已有武将：%1。\n什么也没有改动。确实要用带来的武将替换他们时，加上 --force 再运行一次。")
                   .arg(held.join(QCoreApplication::translate("Cli", "、", "between list items"))));
        return false;
    }

    // Reading is harmless while a window has the file open; a change asks first, as the window does.
    void History()
    {
        if (!Open(false))
            return;
        const std::vector<HistoryRow> rows = HistoryRows(document_);
        if (rows.empty()) {
            result_.out += QCoreApplication::translate("Cli", "“%1”还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。\n")
                               .arg(document_.FileName());
            return;
        }
        // Just opened, the table is the file as it is now. A long history is megabytes of text,
        // and most rows name the same officers as the row before: written as UTF-8 at once, each
        // description converted once.
        std::vector<QByteArray> descriptions(rows.size());
        QString described; // the names the description was made of, shared with their rows
        qsizetype length = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const HistoryRow& row = rows[i];
            if (i > 0 && row.names.constData() == described.constData() && row.names.size() == described.size()) {
                descriptions[i] = descriptions[i - 1];
            } else {
                described = row.names;
                descriptions[i] = (!row.readable          ? row.names
                                   : row.differing == 0 ? QCoreApplication::translate("Cli", "与文件现在相同")
                                                        : QCoreApplication::translate("Cli", "%1 名武将不同：%2").arg(row.differing).arg(row.names))
                                      .toUtf8();
            }
            length += 24 + row.when.size() + descriptions[i].size(); // the number, two tabs and the newline within 24
        }
        QByteArray& out = result_.data;
        out.reserve(out.size() + length);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            out += QByteArray::number(static_cast<qulonglong>(i + 1));
            out += '\t';
            out += rows[i].when.toUtf8();
            out += '\t';
            out += descriptions[i];
            out += '\n';
        }
    }

    // Old to new, as diff(1) reads: `diff A B` from A to B; from the .bak or a generation to the
    // file as it is. Exits as diff(1) does: 0 the same, 1 different, 2 trouble.
    void Diff()
    {
        if (!Open(false))
            return;
        QString error;
        std::optional<LoadedState> other;
        QString what;
        if (command_.bak) {
            what = document_.FileName() + QStringLiteral(".bak");
            other = LoadState(document_, {StateKind::Backup, what, {}}, &error);
        } else if (command_.generation > 0) {
            const std::vector<Generation> generations = document_.History().List(document_.FileName());
            if (static_cast<std::size_t>(command_.generation) > generations.size())
                return Refuse(QCoreApplication::translate("Cli", "没有第 %1 个历史版本：“%2”共有 %3 个。")
                                  .arg(command_.generation)
                                  .arg(document_.FileName())
                                  .arg(generations.size()));
            const Generation& generation = generations[static_cast<std::size_t>(command_.generation - 1)];
            what = QCoreApplication::translate("Cli", "历史版本 %1（%2）").arg(command_.generation).arg(GenerationTime(generation));
            other = LoadState(document_, {StateKind::Generation, what, generation}, &error);
        } else {
            what = command_.operands.at(1);
            LoadedState read;
            if (const std::optional<QString> failure = ReadOfficerFile(what, *read.table, nullptr, document_.Mode()))
                return Refuse(*failure);
            read.mode = document_.Mode();
            other = std::move(read);
        }
        if (!other)
            return Refuse(error);
        // Just opened, the table is the file as it is now.
        const std::optional<LoadedState> file = LoadState(document_, {StateKind::Table, {}, {}}, nullptr);
        const bool toOther = !command_.bak && command_.generation == 0;
        const LoadedState& from = toOther ? *file : *other;
        const LoadedState& to = toOther ? *other : *file;
        const QString fromName = toOther ? document_.FileName() : what;
        const QString toName = toOther ? what : document_.FileName();
        const std::vector<OfficerChange> changes = CompareStates(from.View(), to.View());
        result_.out += QCoreApplication::translate("Cli", "从 %1 到 %2：\n").arg(fromName, toName);
        result_.out += DescribeChanges(changes);
        if (!changes.empty())
            result_.exitCode = kCliDiffers;
    }

    bool Open(bool toChange)
    {
        const QString path = QFileInfo(command_.operands.front()).absoluteFilePath();
        if (!Settle(document_.SetTextMode(command_.text)))
            return false;
        // A window that opens the file later need not hear of a command that only reads it.
        document_.MarkOpen(toChange);
        return Settle(document_.Open(path, Allow{.openElsewhere = !toChange || command_.force}));
    }

    // `report` says what was changed; it is said once the change is in the file.
    void Save(const QString& report)
    {
        const Allow allow{.overwriteChanged = command_.force, .readOnly = command_.force};
        const Outcome saved = document_.Save(allow);
        if (!Settle(saved))
            return;
        Say(report);
        Say(QCoreApplication::translate("Cli", "已保存“%1”，保存前的内容在“%1.bak”。").arg(document_.FileName()));
        // What the save adds, such as a generation of the history that could not be kept: the
        // file is saved all the same, but the history lacks it.
        Say(saved.text);
    }

    // Officer numbers (650..759) as pair; none gives an empty list.
    bool Officers(const QStringList& numbers, std::vector<int>& found)
    {
        for (const QString& number : numbers) {
            const std::optional<int> slot = Slot(number);
            if (!slot) {
                Usage(QCoreApplication::translate("Cli", "“%1”不是武将编号（%2 到 %3）。")
                          .arg(number, QString::number(kFirstOfficerNumber), QString::number(kLastOfficerNumber)));
                return false;
            }
            found.push_back(*slot);
        }
        return true;
    }

    static std::optional<int> Slot(const QString& number)
    {
        bool ok = false;
        const int value = number.toInt(&ok);
        if (!ok || value < kFirstOfficerNumber || value > kLastOfficerNumber)
            return std::nullopt;
        return value - kFirstOfficerNumber;
    }

    // Whether the flow ran to its end; otherwise says why it stopped.
    bool Settle(const Outcome& outcome)
    {
        if (outcome.done)
            return true;
        if (outcome.question != Question::None)
            Refuse(outcome.text + u'\n' + Unanswered(outcome.question));
        else if (outcome.error)
            Refuse(outcome.error->Text());
        else
            Refuse(outcome.text);
        return false;
    }

    void Say(const QString& text)
    {
        if (!text.isEmpty())
            result_.err += text + u'\n';
    }

    void Refuse(const QString& text)
    {
        Say(text);
        // For diff a 1 says "different"; whatever stops it is trouble.
        result_.exitCode = command_.action == CliCommand::Action::Diff ? kCliTrouble : kCliRefused;
    }

    void Usage(const QString& why)
    {
        result_.err += CliUsageText(program_, why);
        result_.exitCode = kCliUsage;
    }

    const CliCommand& command_;
    const QString program_;
    Document document_;
    CliResult& result_;
};

} // namespace

CliResult RunCli(const QStringList& arguments, const QString& marksFolder)
{
    CliResult result;
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("quillmark-cli"))).fileName();
    const CliCommand command = ParseCliArguments(arguments);
    switch (command.action) {
    case CliCommand::Action::Help: result.out = CliHelpText(program); return result;
    case CliCommand::Action::Version: result.out = program + QStringLiteral(" " QM_VERSION "\n"); return result;
    case CliCommand::Action::Usage:
        result.err = CliUsageText(program, command.usageError);
        result.exitCode = kCliUsage;
        return result;
    default: break;
    }
    // The face commands read no officer file; they run in a module of their own.
    if (command.action == CliCommand::Action::Face || command.action == CliCommand::Action::Faces) {
        RunFaceCommand(command, program, result);
        return result;
    }
    // No officer file may be read or written without the code table.
    if (!LoadCodeTable()) {
        result.err = QCoreApplication::translate("Cli", "程序内置的编码对照表无法读取，程序无法运行。\n");
        result.exitCode = command.action == CliCommand::Action::Diff ? kCliTrouble : kCliRefused;
        return result;
    }
    Command(command, program, marksFolder, result).Run();
    return result;
}
