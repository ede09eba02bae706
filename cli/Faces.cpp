// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Faces.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE"; nothing when the argument
// is not that option.
std::optional<QString> OptionValue(const QStringList& arguments, qsizetype& i, const QString& name)
{
    // Returns the value of "--name VALUE" or "--name=VALUE", and nothing when the argument is some
    // other option. A prefix alone does not match: "--gamex" is not "--game", because the "=" form
    // needs the "=" right after the name.
    const QString& argument = arguments[i];
    // In the separate form, i is moved onto the value so the caller's loop skips it. When the
    // option is the last argument, the result is an empty text and i stays where it was;
    // TakeFaceOption reports that empty text as an error.
    if (argument == name)
        return i + 1 < arguments.size() ? arguments[++i] : QString();
    if (argument.startsWith(name + u'='))
        return argument.mid(name.size() + 1);
    return std::nullopt;
}

// Parses a crop given as four comma-separated integers, each trimmed. For example, " 100, 50,640
// ,800" gives QRect(100, 50, 640, 800). The text is rejected when it has three or five parts, when
// any part is negative, or when the width or height is 0.
std::optional<QRect> CropOf(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return std::nullopt;
    int values[4] = {};
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        values[k] = parts[k].trimmed().toInt(&ok);
        if (!ok || values[k] < 0)
            return std::nullopt;
    }
    if (values[2] < 1 || values[3] < 1)
        return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

// Where the module may be: beside the program (the build tree), or in lib/quillmark beside its
// bin/ (the package and the portable bundle).
QStringList ModuleCandidates()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("quillmark-cli-faces.so");
    return {QDir(dir).filePath(name), QDir::cleanPath(dir + QStringLiteral("/../lib/quillmark/") + name)};
}

} // namespace

std::optional<QString> TakeFaceOption(const QStringList& arguments, qsizetype& i, FaceOptions& options)
{
    // --game is tried before --crop. Each option is taken from arguments[i] only, so one call
    // takes at most one option.
    if (std::optional<QString> game = OptionValue(arguments, i, QStringLiteral("--game"))) {
        if (game->isEmpty())
            return QCoreApplication::translate("Cli", "--game 后面应是游戏的安装目录。");
        options.game = *game;
        return QString();
    }
    if (std::optional<QString> crop = OptionValue(arguments, i, QStringLiteral("--crop"))) {
        // Assigning here replaces any earlier --crop. A later text that does not parse leaves crop
        // empty as well as reporting the error.
        options.crop = CropOf(*crop);
        if (!options.crop)
            return QCoreApplication::translate("Cli", "--crop 后面应是 左,上,宽,高 四个整数（像素，宽和高至少为 1），例如 --crop 100,50,640,800。");
        return QString();
    }
    return std::nullopt;
}

// Accepts any whole number that fits an int, negative numbers too. For example, "-3" gives -3,
// while "12a" and "" give nothing.
std::optional<int> FaceNumber(const QString& operand)
{
    bool ok = false;
    const int face = operand.toInt(&ok);
    return ok ? std::optional<int>(face) : std::nullopt;
}

std::optional<QString> FaceUsageError(const CliCommand& command, const FaceOptions& options)
{
    // Commands other than face and faces may not carry --game or --crop. The face commands get
    // their operands checked below.
    const bool face = command.action == CliCommand::Action::Face;
    const bool faces = command.action == CliCommand::Action::Faces;
    if (!face && !faces) {
        if (!options.game.isEmpty() || options.crop)
            return QCoreApplication::translate("Cli", "--game 和 --crop 只用于 face 和 faces。");
        return std::nullopt;
    }
    const QStringList& operands = command.operands;
    const QString sub = operands.value(0);
    // Gives the exact operand count each form needs, with the subcommand included. "faces export
    // DIR" needs 2, "face export N OUT" and "face import N PIC" need 3, and "face restore N" needs
    // 2. Any other subcommand gives -1, and that is always a usage error.
    const qsizetype wanted = faces ? (sub == QStringLiteral("export") ? 2 : -1)
                             : sub == QStringLiteral("export") ? 3
                             : sub == QStringLiteral("import") ? 3
                             : sub == QStringLiteral("restore") ? 2
                                                                : -1;
    if (wanted < 0 || operands.size() != wanted)
        return faces ? QCoreApplication::translate("Cli", "命令 faces 的参数应为：export 文件夹")
                     : QCoreApplication::translate("Cli", "命令 face 的参数应为：export 头像 图片.png、import 头像 图片 或 restore 头像");
    // operands[1] exists here because the count check above has passed with at least 2 operands.
    if (face && !FaceNumber(operands[1]))
        return QCoreApplication::translate("Cli", "“%1”不是头像编号（0 到 1593，或 2000 到 2049）。").arg(operands[1]);
    // --crop is allowed with face import only. "face export 5 a.png --crop 0,0,1,1" is refused
    // here.
    if (options.crop && !(face && sub == QStringLiteral("import")))
        return QCoreApplication::translate("Cli", "--crop 只用于 face import。");
    return std::nullopt;
}

void RunFaceCommand(const CliCommand& command, const QString& program, CliResult& result)
{
    // Candidates are tried in order: first beside the program, then in ../lib/quillmark. A
    // candidate that is not a file, or whose entry symbol does not resolve, falls through to the
    // next. resolve() loads the library itself.
    for (const QString& path : ModuleCandidates()) {
        if (!QFileInfo(path).isFile())
            continue;
        QLibrary module(path);
        // The module stays loaded until the program ends: Qt's plugins it loaded may still hold on to it.
        module.setLoadHints(QLibrary::PreventUnloadHint);
        if (const auto run = reinterpret_cast<RunFacesEntry>(module.resolve(kRunFacesSymbol))) {
            run(command, program, result);
            return;
        }
    }
    // Reached only when no candidate gave the entry. Both searched paths are listed in the
    // message, and the result carries kCliRefused with nothing else set.
    result.err += QCoreApplication::translate("Cli", "头像命令需要的模块 quillmark-cli-faces.so 没有找到或无法载入（查找了：%1）。"
                                                     "请重新安装 Quillmark。什么也没有改动。\n")
                      .arg(ModuleCandidates().join(QCoreApplication::translate("Cli", "、")));
    result.exitCode = kCliRefused;
}
