#include "cli/Cli.h"

#include "cli/Arguments.h"
#include "cli/Assignments.h"
#include "cli/Show.h"
#include "codeconv/Jislib.h"
#include "document/Document.h"

#include <QFileInfo>
#include <numeric>

namespace {

constexpr int kLastOfficerNumber = kFirstOfficerNumber + kSlotCount - 1;

// What a question needs on a command line, where nobody can be asked.
QString Unanswered(Question question)
{
    switch (question) {
    case Question::ChangedOnDisk:
        return QStringLiteral("文件未保存，也未改动。再运行一次这条命令，就在文件现在的内容上修改；"
                              "加上 --force 则用这里的修改覆盖其他程序的改动。");
    case Question::ReadOnly:
        return QStringLiteral("文件未保存，也未改动。确实要写入这个只读文件时，加上 --force 再运行一次（保存后它仍是只读的）。");
    default: return QStringLiteral("命令行上无法回答这个问题，什么也没有改动。确实要这样做时，加上 --force 再运行一次。");
    }
}

class Command {
public:
    Command(const CliCommand& command, QString program, const QString& marksFolder, CliResult& result)
        : command_(command), program_(std::move(program)), document_(marksFolder), result_(result)
    {
    }

    void Run()
    {
        switch (command_.action) {
        case CliCommand::Action::Show: Show(); break;
        case CliCommand::Action::Export: Export(); break;
        case CliCommand::Action::Import: Import(); break;
        case CliCommand::Action::Set: Set(); break;
        case CliCommand::Action::Check: Check(); break;
        default: break;
        }
    }

private:
    void Show()
    {
        std::vector<int> officers;
        if (!Officers(command_.operands.mid(1), officers) || !Open(false))
            return;
        if (officers.empty()) {
            result_.out += OfficerListText(document_);
            return;
        }
        const QStringList roster = DocumentRoster(document_);
        for (std::size_t k = 0; k < officers.size(); ++k)
            result_.out += (k > 0 ? QStringLiteral("\n") : QString()) + OfficerText(document_, officers[k], roster);
    }

    void Export()
    {
        std::vector<int> officers;
        if (!Officers(command_.operands.mid(2), officers) || !Open(false))
            return;
        // Two file names swapped or repeated would put a table where the officers were.
        const QString target = QFileInfo(command_.operands[1]).canonicalFilePath();
        if (!target.isEmpty() && target == QFileInfo(document_.FileName()).canonicalFilePath()) {
            Usage(QStringLiteral("不能导出到武将档“%1”本身：它会被表格覆盖。").arg(command_.operands[1]));
            return;
        }
        if (officers.empty()) {
            officers.resize(kSlotCount);
            std::iota(officers.begin(), officers.end(), 0);
        }
        const Outcome exported = document_.Export(command_.operands[1], officers);
        if (Settle(exported))
            Say(exported.text);
    }

    void Import()
    {
        if (!Open(true))
            return;
        const Outcome imported = document_.Import(command_.operands[1]);
        if (!Settle(imported))
            return;
        // The window's report speaks of undo before a save; here the save follows at once.
        QString report = imported.text;
        report.remove(QStringLiteral("\n导入可以撤销，保存前不会写入存档。"));
        if (document_.IsModified())
            Save(report);
        else
            Say(report);
    }

    void Set()
    {
        std::vector<int> officers;
        if (!Officers(command_.operands.mid(1, 1), officers))
            return;
        // The whole command line is checked before the file is read.
        for (const QString& assignment : command_.operands.mid(2)) {
            if (const std::optional<QString> usage = AssignmentUsageError(assignment)) {
                Usage(*usage);
                return;
            }
        }
        if (!Open(true))
            return;
        const int slot = officers.front();
        const RecordForm shown = ShowRecordForm(document_.Table(), slot);
        RecordForm form = shown;
        const QStringList roster = DocumentRoster(document_);
        for (const QString& assignment : command_.operands.mid(2)) {
            if (const std::optional<AssignmentError> error = Assign(assignment, roster, form)) {
                if (error->usage)
                    Usage(error->message);
                else
                    Refuse(error->message + QStringLiteral("\n什么也没有改动。"));
                return;
            }
        }
        const Outcome committed = document_.Commit(slot, form, shown, Allow{.replaceUnshown = command_.force});
        if (committed.error) {
            // The editor's words name its button; here the command is what is run again.
            Refuse(committed.error->Text().replace(QStringLiteral("后再确认修改"), QStringLiteral("后再运行"))
                   + QStringLiteral("\n什么也没有改动。"));
            return;
        }
        if (!Settle(committed))
            return;
        if (!document_.IsModified()) {
            Say(QStringLiteral("武将 %1 的各项与文件中的相同，文件未写入。").arg(kFirstOfficerNumber + slot));
            return;
        }
        Save(QStringLiteral("已修改武将 %1。").arg(kFirstOfficerNumber + slot));
    }

    void Check()
    {
        if (Open(false))
            result_.out += CheckText(document_);
    }

    // Reading is harmless while a window has the file open; a change asks first, as the window does.
    bool Open(bool toChange)
    {
        const QString path = QFileInfo(command_.operands.front()).absoluteFilePath();
        return Settle(document_.Open(path, Allow{.openElsewhere = !toChange || command_.force}));
    }

    // `report` says what was changed; it is said once the change is in the file.
    void Save(const QString& report)
    {
        const Allow allow{.overwriteChanged = command_.force, .readOnly = command_.force};
        if (!Settle(document_.Save(allow)))
            return;
        Say(report);
        Say(QStringLiteral("已保存“%1”，保存前的内容在“%1.bak”。").arg(document_.FileName()));
    }

    // Officer numbers (650..759) as slots; none gives an empty list.
    bool Officers(const QStringList& numbers, std::vector<int>& found)
    {
        for (const QString& number : numbers) {
            bool ok = false;
            const int value = number.toInt(&ok);
            if (!ok || value < kFirstOfficerNumber || value > kLastOfficerNumber) {
                Usage(QStringLiteral("“%1”不是武将编号（%2 到 %3）。")
                          .arg(number, QString::number(kFirstOfficerNumber), QString::number(kLastOfficerNumber)));
                return false;
            }
            found.push_back(value - kFirstOfficerNumber);
        }
        return true;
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
        result_.exitCode = kCliRefused;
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
    // No officer file may be read or written without the code table.
    if (!LoadCodeTable()) {
        result.err = QStringLiteral("程序内置的编码对照表无法读取，程序无法运行。\n");
        result.exitCode = kCliRefused;
        return result;
    }
    Command(command, program, marksFolder, result).Run();
    return result;
}
