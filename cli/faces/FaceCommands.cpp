// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/faces/FaceCommands.h"

#include "faces/FaceExport.h"
#include "faces/FaceWrite.h"
#include "installdir/ArchivePaths.h"
#include "installdir/InstallIni.h"
#include "installdir/RegistryInstallDir.h"
#include "installdir/WinePrefixes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Empty text adds nothing, so optional notes such as exported.note can be passed without a check.
void Say(CliResult& result, const QString& text)
{
    if (!text.isEmpty())
        result.err += text + u'\n';
}

// Marks the run kCliRefused and still adds the text to err.
void Refuse(CliResult& result, const QString& text)
{
    Say(result, text);
    result.exitCode = kCliRefused;
}

void Export(const CliCommand& command, const ArchivePaths& paths, CliResult& result)
{
    // The usage check has already required a number at operands[1] and exactly three operands.
    const int face = command.operands[1].toInt();
    const QString& out = command.operands[2];
    if (const std::optional<QString> error = ExportFace(paths, face, out))
        return Refuse(result, *error);
    Say(result, QCoreApplication::translate("Cli", "已把头像 %1 导出为“%2”。").arg(face).arg(out));
}

void ExportAll(const CliCommand& command, const ArchivePaths& paths, CliResult& result)
{
    const QString& folder = command.operands[1];
    // The note is printed first, even when the export then stops. On an error, the message reports
    // how many of the total were written before it stopped.
    const FacesExported exported = ExportAllFaces(paths, folder);
    Say(result, exported.note);
    if (exported.error) {
        Refuse(result, *exported.error + u'\n'
                           + QCoreApplication::translate("Cli", "导出中止：已导出 %1 个头像（共 %2 个）。").arg(exported.written).arg(exported.total));
        return;
    }
    Say(result, QCoreApplication::translate("Cli", "已把 %1 个头像导出到“%2”。").arg(exported.written).arg(folder));
}

// An error refuses the run. An unchanged archive prints only the `same` text, with no archive or
// .bak line. Otherwise the `done` text, the archive path with its .bak, and any note are printed
// in that order.
void Written(const FaceWritten& written, int face, const QString& done, const QString& same, CliResult& result)
{
    if (written.error)
        return Refuse(result, *written.error);
    if (written.unchanged)
        return Say(result, same);
    Say(result, done);
    Say(result, QCoreApplication::translate("Cli", "已写入“%1”，写入前的内容在“%1.bak”。").arg(written.archive));
    Say(result, written.note);
    (void)face;
}

void Import(const CliCommand& command, const ArchivePaths& paths, CliResult& result)
{
    const int face = command.operands[1].toInt();
    const QString& picture = command.operands[2];
    // The crop is passed through as given; without --crop it is empty.
    const FaceWritten written = ImportPicture(paths, face, picture, FaceOriginals(), command.crop);
    Written(written, face,
            QCoreApplication::translate("Cli", "已把头像 %1 换成“%2”。游戏原来的头像已留存，可用 face restore %1 恢复。").arg(face).arg(picture),
            QCoreApplication::translate("Cli", "头像 %1 已经是这张图片，头像文件未写入。").arg(face), result);
}

void Restore(const CliCommand& command, const ArchivePaths& paths, CliResult& result)
{
    const int face = command.operands[1].toInt();
    const FaceWritten written = RestoreFace(paths, face, FaceOriginals());
    Written(written, face, QCoreApplication::translate("Cli", "已把头像 %1 恢复为游戏原来的头像。").arg(face),
            QCoreApplication::translate("Cli", "头像 %1 已经是游戏原来的头像，头像文件未写入。").arg(face), result);
}

} // namespace

QString KnownGameDir()
{
    // The registry found through the Wine prefixes is tried first: the home folder, plus
    // WINEPREFIX when it is set. The remembered directory is used only when the registry gives
    // none.
    const WineScan scan = ScanWinePrefixes(QDir::homePath(), qEnvironmentVariable("WINEPREFIX"));
    const std::unique_ptr<Registry> registry = GamePrefixRegistry(scan);
    if (std::optional<QString> dir = InstallDirFromRegistry(*registry))
        return *dir;
    return ReadRememberedDir(QCoreApplication::applicationDirPath(), DefaultConfigDir());
}

void RunFaces(const CliCommand& command, const QString& program, CliResult& result)
{
    // --game takes precedence over any directory found automatically. Without it, an empty
    // KnownGameDir() refuses the run with an example command line.
    QString dir = command.game;
    if (dir.isEmpty()) {
        dir = KnownGameDir();
        if (dir.isEmpty())
            return Refuse(result, QCoreApplication::translate("Cli", "未找到三国志X的安装目录。请用 --game 目录 指定它，例如 %1 --game ~/.wine/drive_c/Koei/San10 faces export 头像。")
                                      .arg(program));
    }
    // A path that does not exist, or that is a file, is refused before any archive path is built.
    if (!QFileInfo(dir).isDir())
        return Refuse(result, QCoreApplication::translate("Cli", "游戏的安装目录“%1”不存在或不是文件夹。").arg(dir));
    const ArchivePaths paths = ArchivePathsFor(dir);
    const QString sub = command.operands.value(0);
    // faces always means export all. For face, any subcommand other than export or import runs
    // restore, since the usage check has already allowed only restore in that case.
    if (command.action == CliCommand::Action::Faces)
        ExportAll(command, paths, result);
    else if (sub == QStringLiteral("export"))
        Export(command, paths, result);
    else if (sub == QStringLiteral("import"))
        Import(command, paths, result);
    else
        Restore(command, paths, result);
}
