// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Arguments.h"

#include "cli/Faces.h"
#include "exchange/ExchangeFormat.h"

#include <QCoreApplication>
#include <limits>

namespace {

// One row per command: least and most bound the count of operands after the command's name, and
// operands is the translatable text the usage error shows.
struct CommandEntry {
    const char* name;
    CliCommand::Action action;
    int least;
    int most;
    const char* operands; // as the usage error names them
};

// Used as the most, it leaves the operand count without an upper bound.
constexpr int kAny = std::numeric_limits<int>::max();

// The operands as the usage error names them, translated where they are shown.
const CommandEntry kCommands[] = {
    {"show", CliCommand::Action::Show, 1, kAny, QT_TRANSLATE_NOOP("Cli", "文件 [武将…]")},
    {"export", CliCommand::Action::Export, 2, kAny, QT_TRANSLATE_NOOP("Cli", "文件 交换文件|- [武将…]")},
    {"import", CliCommand::Action::Import, 2, 2, QT_TRANSLATE_NOOP("Cli", "文件 交换文件|-")},
    {"set", CliCommand::Action::Set, 3, kAny, QT_TRANSLATE_NOOP("Cli", "文件 武将 项=值…")},
    {"check", CliCommand::Action::Check, 1, 1, QT_TRANSLATE_NOOP("Cli", "文件")},
    {"copy", CliCommand::Action::Copy, 3, 3, QT_TRANSLATE_NOOP("Cli", "文件 来源武将 目标武将")},
    {"swap", CliCommand::Action::Swap, 3, 3, QT_TRANSLATE_NOOP("Cli", "文件 武将 武将")},
    {"merge", CliCommand::Action::Merge, 3, kAny, QT_TRANSLATE_NOOP("Cli", "文件 另一个文件 武将[=目标]…")},
    {"history", CliCommand::Action::History, 1, 1, QT_TRANSLATE_NOOP("Cli", "文件")},
    {"diff", CliCommand::Action::Diff, 1, 2, QT_TRANSLATE_NOOP("Cli", "文件 [另一个文件 | --bak | --generation N]")},
    {"face", CliCommand::Action::Face, 2, 3, QT_TRANSLATE_NOOP("Cli", "export 头像 图片.png | import 头像 图片 | restore 头像")},
    {"faces", CliCommand::Action::Faces, 2, 2, QT_TRANSLATE_NOOP("Cli", "export 文件夹")},
};

// The formats show prints besides the exchange formats: the list, tab-separated.
const QString kTsv = QStringLiteral("tsv");

// Every parse failure returns through here: a command with Action::Usage and the reason to print.
CliCommand Usage(const QString& why)
{
    CliCommand command;
    command.action = CliCommand::Action::Usage;
    command.usageError = why;
    return command;
}

} // namespace

// Options and operands may come in any order; arguments[0] is skipped. All options are gathered in
// one pass, and only after the command is known are they checked against it.
CliCommand ParseCliArguments(const QStringList& arguments)
{
    bool help = false;
    bool version = false;
    bool force = false;
    bool bak = false;
    int generation = 0;
    TextMode text = TextMode::Simplified;
    QString format;
    FaceOptions faceOptions;
    QString unknown;
    QStringList positional;
    // After "--" every argument, even one starting with '-', is positional.
    bool options = true;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (options && argument == QStringLiteral("--")) {
            options = false;
        } else if (options && argument.size() > 1 && argument.startsWith(u'-')) {
            if (argument == QStringLiteral("-h") || argument == QStringLiteral("--help"))
                help = true;
            else if (argument == QStringLiteral("-v") || argument == QStringLiteral("--version"))
                version = true;
            else if (argument == QStringLiteral("-f") || argument == QStringLiteral("--force"))
                force = true;
            else if (argument == QStringLiteral("--bak"))
                bak = true;
            else if (argument == QStringLiteral("--generation") || argument.startsWith(QStringLiteral("--generation="))) {
                // "--generation=3" takes the text after the first '='; "--generation 3" consumes
                // the next argument by advancing i. At the end of the list the value is empty,
                // toInt fails, and the usage error follows.
                const QString value = argument.contains(u'=') ? argument.section(u'=', 1)
                                                              : (i + 1 < arguments.size() ? arguments[++i] : QString());
                bool ok = false;
                generation = value.toInt(&ok);
                // Zero is rejected here because zero also marks the option as not given in the
                // checks below.
                if (!ok || generation < 1)
                    return Usage(QCoreApplication::translate("Cli", "--generation 后面应是历史版本的序号（1 是最新的一个）。"));
            }
            else if (argument == QStringLiteral("--text") || argument.startsWith(QStringLiteral("--text="))) {
                const QString value = argument.contains(u'=') ? argument.section(u'=', 1)
                                                              : (i + 1 < arguments.size() ? arguments[++i] : QString());
                // Only these two exact lowercase values are accepted; if --text appears twice, the
                // last one wins.
                if (value == QStringLiteral("original"))
                    text = TextMode::Original;
                else if (value == QStringLiteral("simplified"))
                    text = TextMode::Simplified;
                else
                    return Usage(QCoreApplication::translate("Cli", "--text 后面应是 original（原文，游戏字形）或 simplified（简体中文，转换）。"));
            }
            else if (argument == QStringLiteral("--format") || argument.startsWith(QStringLiteral("--format="))) {
                // Here any exchange format or "tsv" in any case passes; which command may use
                // which format is checked after the command is found.
                format = argument.contains(u'=') ? argument.section(u'=', 1)
                                                 : (i + 1 < arguments.size() ? arguments[++i] : QString());
                if (!ExchangeFormatNamed(format) && format.compare(kTsv, Qt::CaseInsensitive) != 0)
                    return Usage(QCoreApplication::translate("Cli", "--format 后面应是 %1 或 tsv（只用于 show）。").arg(ExchangeFormatNames()));
            }
            else if (const std::optional<QString> faceUsage = TakeFaceOption(arguments, i, faceOptions)) {
                if (!faceUsage->isEmpty())
                    return Usage(*faceUsage);
            }
            else if (unknown.isEmpty())
                unknown = argument;
        } else {
            positional << argument;
        }
    }
    // Printing wins over everything else on the line, as it does for the window.
    CliCommand command;
    // With both -h and -v, help wins; either one wins over unknown options, missing commands and
    // bad operands.
    if (help) {
        command.action = CliCommand::Action::Help;
        return command;
    }
    if (version) {
        command.action = CliCommand::Action::Version;
        return command;
    }
    if (!unknown.isEmpty())
        return Usage(QCoreApplication::translate("Cli", "不认识的选项“%1”。").arg(unknown));
    if (positional.isEmpty())
        return Usage(QCoreApplication::translate("Cli", "没有给出命令（show、export、import、set、check、copy、swap、merge、history、diff、face 或 faces）。"));

    // The first positional is the command's name; the rest are its operands.
    const QString name = positional.takeFirst();
    for (const CommandEntry& entry : kCommands) {
        if (name != QLatin1String(entry.name))
            continue;
        // The counts exclude the name: "import f" leaves one operand, fewer than import's least of
        // 2, so it is a usage error.
        if (positional.size() < entry.least || positional.size() > entry.most)
            return Usage(QCoreApplication::translate("Cli", "命令 %1 的参数应为：%2")
                             .arg(name, QCoreApplication::translate("Cli", entry.operands)));
        // A nonzero generation means --generation was given.
        if ((bak || generation) && entry.action != CliCommand::Action::Diff)
            return Usage(QCoreApplication::translate("Cli", "--bak 和 --generation 只用于 diff。"));
        if (!format.isEmpty()) {
            // "tsv" with export or import passed the first check but fails here, since it is not
            // an exchange format; with show it is accepted.
            const bool exchange = entry.action == CliCommand::Action::Export || entry.action == CliCommand::Action::Import;
            if (entry.action != CliCommand::Action::Show && !exchange)
                return Usage(QCoreApplication::translate("Cli", "--format 只用于 show、export 和 import。"));
            if (exchange && !ExchangeFormatNamed(format))
                return Usage(QCoreApplication::translate("Cli", "export 和 import 的 --format 应是 %1。").arg(ExchangeFormatNames()));
        }
        // Exactly one comparison source: "diff A --bak" sums to 1 and passes; "diff A B --bak"
        // sums to 2 and "diff A" to 0, and both are rejected.
        if (entry.action == CliCommand::Action::Diff && (bak + (generation > 0) + (positional.size() > 1)) != 1)
            return Usage(QCoreApplication::translate("Cli", "diff 要和一样东西比较：另一个文件、--bak 或 --generation N，只能选一个。"));
        command.action = entry.action;
        command.operands = positional;
        command.force = force;
        command.bak = bak;
        command.generation = generation;
        command.text = text;
        // Lowercased, so "--format TSV" reaches the commands as "tsv".
        command.format = format.toLower();
        command.game = faceOptions.game;
        command.crop = faceOptions.crop;
        // The face options are checked last, against the finished command.
        if (const std::optional<QString> faceUsage = FaceUsageError(command, faceOptions))
            return Usage(*faceUsage);
        return command;
    }
    // Reached only when no entry's name matches exactly; the comparison is case-sensitive.
    return Usage(QCoreApplication::translate("Cli", "不认识的命令“%1”（可用的命令：show、export、import、set、check、copy、swap、merge、history、diff、face、faces）。")
                     .arg(name));
}

QString CliUsageText(const QString& program, const QString& why)
{
    // The program's name fills both %1 places.
    return QCoreApplication::translate("Cli", "%1：%2\n用法见 %1 --help。\n").arg(program, why);
}

QString CliHelpText(const QString& program)
{
    // The help text is translated as one whole, and every %1 in it, the examples included, becomes
    // the program's name.
    return QCoreApplication::translate(
               "Cli",
               "用法：%1 [选项] 命令 参数…\n"
               "Quillmark 的命令行版本：不开窗口，查看、导出、导入和修改三国志X的新武将档（TPERSON.S10）。\n"
               "修改过的文件与窗口保存的一样：先备份为“文件.bak”，再整个替换。\n"
               "\n"
               "命令：\n"
               "  show 文件 [武将…]\n"
               "      不给武将时列出全部武将：编号、姓名、统率、武力、智力、政治、魅力，以制表符分隔。\n"
               "      给出武将编号（650 到 759）时列出每名武将的每一项。\n"
               "      --format tsv 总是给出上面的列表（只列给出的武将）；--format csv 或 json 把武将\n"
               "      （默认全部）按交换文件的格式写到标准输出，供脚本读取。\n"
               "  export 文件 交换文件 [武将…]\n"
               "      把武将（默认全部 110 名）导出为交换文件，与窗口的“导出”相同。交换文件写 - 时\n"
               "      写到标准输出。只替换普通文件：符号链接保留，替换它指向的文件；命名管道、设备、\n"
               "      文件夹和指向不存在的文件的符号链接都被拒绝。\n"
               "      交换文件的格式按扩展名：.json 是 JSON，其他（.csv）是 CSV 表格；也可用 --format 指定。\n"
               "  import 文件 交换文件\n"
               "      从交换文件（CSV 或 JSON，格式同上）导入武将，与窗口的“导入”相同，然后保存。\n"
               "      交换文件写 - 时从标准输入读取；也可以是命名管道。\n"
               "      文件有任何错误时什么也不改；不认识的列（或 JSON 的键）略过，并在报告中列出。\n"
               "  set 文件 武将 项=值…\n"
               "      按编辑器“确认修改”的规则修改武将：任何一项被拒绝时什么也不改，否则保存。\n"
               "      武将写编号、范围或用逗号隔开的列表（650、650-659、650-659,700）；几名武将一起修改，\n"
               "      其中一名不能改时（数值增减后超出范围）谁也不改，并指出是哪一名。\n"
               "      项写标签或字段名（武力 或 Wuli）。数值写整数（全角数字也可以），带正负号时是增减\n"
               "      （武力=+5、智力=-10），结果须在 0 到 65535 之间；选项写选项的文字（简体、繁体、英文、\n"
               "      日文都可以）或序号（从 0 起）；父亲、母亲、配偶、相性写人物编号、名字或“无”；\n"
               "      姓、名、字、读音、列传写文字，一次只能改一名武将。\n"
               "      技能=农业,商业 只留下这些技能（技能= 去掉全部），技能=+农业 增加，技能=-农业 去掉；\n"
               "      农业=1 或 农业=0 增减一项技能。\n"
               "  check 文件\n"
               "      检查文件能否打开；能打开时给出概况，并列出显示为“? ”的字。\n"
               "  copy 文件 来源武将 目标武将\n"
               "      把一名武将整个（连同游戏自己的字节）复制到另一个位置，然后保存。\n"
               "  swap 文件 武将 武将\n"
               "      交换两名武将的位置，然后保存；指向他们的父亲、母亲、配偶、相性随之改变。\n"
               "  merge 文件 另一个文件 武将[=目标]…\n"
               "      把另一个武将档中的武将整个带进来，然后保存；另一个文件只读取，不会被写入。\n"
               "      武将写另一个文件中的编号，目标写本文件中的编号；不写目标时依次放进本文件的空位\n"
               "      （类型为 255、姓和名都空的位置）。一起带来的武将之间的关系随之改变；\n"
               "      指向没有一起带来的武将的关系改为“无”，并逐一列出。\n"
               "  history 文件\n"
               "      列出每次保存前留下的历史版本：序号（1 是最新的）、时间，以及与文件现在不同的武将。\n"
               "  diff 文件 另一个文件 | --bak | --generation N\n"
               "      逐个武将列出两个状态的不同：项目、旧值 → 新值。diff A B 从 A 到 B；\n"
               "      --bak 和 --generation N 从备份或第 N 个历史版本到文件现在的内容。\n"
               "      退出码与 diff(1) 相同：0 相同，1 不同，2 出错。\n"
               "  face export 头像 图片.png\n"
               "      把一个头像（头像编号 0 到 1593 或 2000 到 2049）存为 64 × 80 的 PNG，颜色与游戏的完全相同。\n"
               "  faces export 文件夹\n"
               "      把全部头像存为文件夹中的 face-0000.png … face-2049.png。\n"
               "  face import 头像 图片 [--crop 左,上,宽,高]\n"
               "      把图片（PNG、JPEG、BMP、GIF 等）换成这个头像：裁剪（默认取图片中间最大的 64:80 部分）、\n"
               "      缩小，颜色减少到头像的调色板。只改动头像文件中这一个头像，先备份为“头像文件.bak”；\n"
               "      游戏原来的头像留存在 ~/.local/state/quillmark/faces/。\n"
               "  face restore 头像\n"
               "      把头像恢复为游戏原来的头像，与替换前逐字节相同。\n"
               "\n"
               "选项：\n"
               "  -f, --force    保存前文件被其他程序改动过、文件是只读的、文件正在窗口中打开、\n"
               "                 修改会把显示为“? ”的字写进文件，或 copy、merge 的目标上已有武将时，\n"
               "                 仍然继续；没有它时这些情况都会被拒绝。\n"
               "  --text original | simplified\n"
               "                 show、export、import、set 中姓、名、字和列传的文字：original 是原文\n"
               "                 （游戏字形，不转换、不丢字，只能输入游戏字库里的字）；simplified 是\n"
               "                 简体中文（转换，默认）。\n"
               "  --format csv | json | tsv\n"
               "                 export、import 的交换文件格式（csv 或 json），不给时按文件的扩展名；\n"
               "                 show 的输出格式（见上）。\n"
               "  --game 目录    face 和 faces 使用的游戏安装目录；不给时与窗口一样查找（注册表，\n"
               "                 然后是记住的目录）。\n"
               "  --crop 左,上,宽,高\n"
               "                 face import 取图片中的这一部分（像素）。\n"
               "  -h, --help     显示本帮助后退出。\n"
               "  -v, --version  显示版本后退出。\n"
               "\n"
               "退出码：0 完成；1 被拒绝，原因写在标准错误上，文件未改动；2 命令行用法有误。\n"
               "diff 除外（见上）。语言按 LANGUAGE、LC_ALL、LC_MESSAGES、LANG，窗口中选过语言时按窗口的设置。\n"
               "\n"
               "例：\n"
               "  %1 show TPERSON.S10 650\n"
               "  %1 set TPERSON.S10 650 武力=99 性格=冷静 父亲=无 技能=农业,商业\n"
               "  %1 set TPERSON.S10 650-659,700 武力=+5 技能=+农业\n"
               "  %1 export TPERSON.S10 武将.csv\n"
               "  %1 export TPERSON.S10 - 650 651 | less\n"
               "  %1 show --format json TPERSON.S10 650\n"
               "  %1 swap TPERSON.S10 650 655\n"
               "  %1 merge TPERSON.S10 朋友的TPERSON.S10 660=651 661 662\n"
               "  %1 face import 2000 我的照片.jpg --crop 120,40,480,600\n")
        .arg(program);
}
