// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceActions.h"

#include "document/Document.h"
#include "faces/FaceCrop.h"
#include "faces/FaceCropDialog.h"
#include "faces/FaceExport.h"
#include "faces/FaceRecords.h"
#include "faces/FaceTargets.h"
#include "faces/FaceWrite.h"
#include "portraits/FaceArchive.h"
#include "widgets/Guard.h"
#include "widgets/Prompts.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QThread>

#include <atomic>

namespace {

QString PictureFilter()
{
    return QCoreApplication::translate("FaceActions",
                                       "图片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp);;PNG 图片 (*.png);;"
                                       "JPEG 图片 (*.jpg *.jpeg);;BMP 图片 (*.bmp);;GIF 图片 (*.gif);;"
                                       "WebP 图片 (*.webp);;所有文件 (*)");
}

QString ChooseFolderDialog(QWidget* parent, const QString& start)
{
    // Qt's own dialog, as for the other files, in the program's language.
    return QFileDialog::getExistingDirectory(parent, QCoreApplication::translate("FaceActions", "把全部头像导出到文件夹"),
                                             start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

} // namespace

FaceActions::FaceActions(QWidget* window, Document& document, Prompts& prompts, FaceOriginals originals)
    : QObject(window), window_(window), document_(document), prompts_(prompts), originals_(std::move(originals))
{
    chooseFolder = [this](QWidget* parent) { return ChooseFolderDialog(parent, StartFolder()); };
}

FaceActions::~FaceActions() = default;

void FaceActions::SetArchives(const ArchivePaths& paths, FaceArchive* faces, FaceArchive* addFaces)
{
    paths_ = paths;
    faces_ = faces;
    addFaces_ = addFaces;
}

QString FaceActions::StartFolder() const
{
    if (!lastFolder_.isEmpty())
        return lastFolder_;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

bool FaceActions::HasOriginal(std::int32_t face) const
{
    if (!HasPortrait(face))
        return false;
    const QString archive = ArchiveFor(paths_, face);
    return !archive.isEmpty() && originals_.Original(archive, face).has_value();
}

std::unique_ptr<QMenu> FaceActions::PortraitMenu(std::optional<int> slot, std::int32_t face)
{
    auto menu = std::make_unique<QMenu>(window_);
    menu->setObjectName(QStringLiteral("Menu_Portrait"));
    QAction* exportFace = menu->addAction(tr("导出头像…"));
    exportFace->setObjectName(QStringLiteral("Action_ExportFace"));
    exportFace->setEnabled(HasPortrait(face) && !ArchiveFor(paths_, face).isEmpty());
    connect(exportFace, &QAction::triggered, this, [this, face] { Guarded(prompts_, window_, [&] { ExportFace(face); }); });

    QAction* replace = menu->addAction(tr("换成自己的图片…"));
    replace->setObjectName(QStringLiteral("Action_ReplaceFace"));
    replace->setEnabled(slot.has_value() && !paths_.faceFile.isEmpty());
    const int target = slot.value_or(-1);
    connect(replace, &QAction::triggered, this, [this, target] { Guarded(prompts_, window_, [&] { ReplaceFace(target); }); });

    QAction* restore = menu->addAction(tr("恢复原头像"));
    restore->setObjectName(QStringLiteral("Action_RestoreFace"));
    restore->setEnabled(HasOriginal(face));
    connect(restore, &QAction::triggered, this, [this, face] { Guarded(prompts_, window_, [&] { RestoreFace(face); }); });
    return menu;
}

std::unique_ptr<QMenu> FaceActions::CellMenu(std::int32_t face, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    menu->setObjectName(QStringLiteral("Menu_Cell"));
    QAction* exportFace = menu->addAction(tr("导出头像…"));
    exportFace->setObjectName(QStringLiteral("Action_ExportFace"));
    exportFace->setEnabled(HasPortrait(face) && !ArchiveFor(paths_, face).isEmpty());
    connect(exportFace, &QAction::triggered, this,
            [this, face, parent] { Guarded(prompts_, parent, [&] { ExportFace(face, parent); }); });
    return menu;
}

void FaceActions::Popup(std::unique_ptr<QMenu> menu, QPoint globalPos)
{
    menu->exec(globalPos);
}

void FaceActions::ExportFace(std::int32_t face, QWidget* parent)
{
    if (parent == nullptr)
        parent = window_;
    const QString suggested = QDir(StartFolder()).filePath(FacePngName(face));
    const QString path = prompts_.SaveFileName(parent, tr("PNG 图片 (*.png)"), suggested);
    if (path.isEmpty())
        return;
    lastFolder_ = QFileInfo(path).absolutePath();
    if (const std::optional<QString> error = ::ExportFace(paths_, face, path))
        prompts_.ErrorBox(parent, *error);
}

void FaceActions::ExportAllFaces()
{
    if (paths_.faceFile.isEmpty()) {
        prompts_.ErrorBox(window_, tr("没有找到游戏的头像文件。请先选择游戏的安装目录。"));
        return;
    }
    const QString folder = chooseFolder ? chooseFolder(window_) : QString();
    if (folder.isEmpty())
        return;
    lastFolder_ = folder;

    QProgressDialog progress(tr("正在导出头像到“%1”…").arg(QDir::toNativeSeparators(folder)), tr("取消"), 0, 0, window_);
    progress.setObjectName(QStringLiteral("Progress_ExportFaces"));
    progress.setWindowTitle(tr("导出全部头像"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    std::atomic<bool> cancelled{false};
    // The cancel button, Escape and closing the dialog all stop the export.
    connect(&progress, &QProgressDialog::canceled, &progress, [&cancelled] { cancelled = true; });
    connect(&progress, &QDialog::rejected, &progress, [&cancelled] { cancelled = true; });

    // The faces are written by a worker; it only tells the dialog how far it got, through the
    // event loop, and looks at the cancel flag before each face.
    FacesExported result;
    const ArchivePaths paths = paths_;
    const auto work = [&result, &progress, &cancelled, paths, folder] {
        try {
            result = ::ExportAllFaces(paths, folder, [&progress, &cancelled](int done, int total) {
                QMetaObject::invokeMethod(
                    &progress,
                    [&progress, done, total] {
                        progress.setMaximum(total);
                        progress.setValue(done);
                    },
                    Qt::QueuedConnection);
                return !cancelled.load();
            });
        } catch (...) {
            result.error = QCoreApplication::translate("FaceActions", "导出头像时内存不足。");
        }
    };
    const std::unique_ptr<QThread> worker(QThread::create(work));
    QEventLoop loop;
    connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    progress.show();
    loop.exec();
    worker->wait();
    progress.close();

    const QString where = QDir::toNativeSeparators(folder);
    if (result.error) {
        prompts_.ErrorBox(window_, tr("%1\n已导出 %2 个头像到“%3”。").arg(*result.error).arg(result.written).arg(where));
        return;
    }
    QString text = result.cancelled ? tr("已取消：已导出 %1 个头像（共 %2 个）到“%3”。").arg(result.written).arg(result.total).arg(where)
                                     : tr("已导出 %1 个头像到“%2”。").arg(result.written).arg(where);
    if (!result.note.isEmpty())
        text += QLatin1Char('\n') + result.note;
    prompts_.ShowMessage(window_, text);
}

void FaceActions::ReplaceFace(int slot)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    if (mayChangeOfficer && !mayChangeOfficer())
        return;
    if (paths_.faceFile.isEmpty()) {
        prompts_.ErrorBox(window_, tr("没有找到游戏的头像文件。请先选择游戏的安装目录。"));
        return;
    }
    const QString picture = prompts_.OpenFileName(window_, PictureFilter(), {StartFolder(), {}});
    if (picture.isEmpty())
        return;
    lastFolder_ = QFileInfo(picture).absolutePath();
    PictureRead read = ReadPicture(picture);
    if (read.error) {
        prompts_.ErrorBox(window_, *read.error);
        return;
    }

    FaceCropSetup setup;
    setup.picture = std::move(read.image);
    setup.faces = ReplaceableFaces(QFileInfo(paths_.addFaceFile).isFile());
    setup.face = DefaultTargetFace(setup.faces, document_.Table(), FieldValue(document_.Table(), Field::Face, slot));
    setup.baseRecord = [paths = paths_](std::int32_t face) -> std::variant<FaceRecord, QString> {
        QString error;
        if (std::optional<FaceRecord> record = ReadFaceRecord(paths, face, &error))
            return *record;
        return error;
    };
    setup.users = [this](std::int32_t face) {
        QStringList names;
        for (int user : SlotsUsingFace(document_.Table(), face))
            names << QStringLiteral("%1 %2").arg(kFirstOfficerNumber + user).arg(document_.DecodeText(document_.Names(user).list));
        return names;
    };
    FaceCropDialog dialog(window_, std::move(setup));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::optional<FaceRecord> record = dialog.Record();
    const std::int32_t face = dialog.Face();
    if (!record)
        return;

    const FaceWritten written = WriteFace(paths_, face, *record, originals_);
    if (written.error) {
        prompts_.ErrorBox(window_, *written.error);
        return;
    }
    if (!written.unchanged)
        Reopen(face);

    // The officer takes the face as one step of the history; the archive itself is undone with
    // 恢复原头像, as the message says.
    if (FieldValue(document_.Table(), Field::Face, slot) != face) {
        const FieldEdit setFace{Field::Face, FieldEdit::Op::Set, static_cast<std::uint16_t>(face)};
        document_.Edit({slot}, {setFace}, tr("换成自己的头像"));
    }
    QString text = tr("图片已写入头像 %1，武将 %2 的头像改为 %1；保存新武将档后，游戏中也会这样显示。"
                      "“撤销”可换回原来的头像编号，右键点头像选“恢复原头像”可把头像文件恢复原样。")
                       .arg(face)
                       .arg(kFirstOfficerNumber + slot);
    if (!written.note.isEmpty())
        text += QLatin1Char('\n') + written.note;
    prompts_.ShowMessage(window_, text);
}

void FaceActions::RestoreFace(std::int32_t face)
{
    if (!HasOriginal(face)) {
        prompts_.ShowMessage(window_, tr("头像 %1 没有换过，不需要恢复。").arg(face));
        return;
    }
    if (!prompts_.Confirm(window_, tr("把头像 %1 恢复成游戏原来的样子吗？现在的图片会留在历史版本中。").arg(face), tr("恢复")))
        return;
    const FaceWritten written = ::RestoreFace(paths_, face, originals_);
    if (written.error) {
        prompts_.ErrorBox(window_, *written.error);
        return;
    }
    if (written.unchanged) {
        prompts_.ShowMessage(window_, tr("头像 %1 已经是游戏原来的样子。").arg(face));
        return;
    }
    Reopen(face);
    if (!written.note.isEmpty())
        prompts_.ShowMessage(window_, written.note);
}

void FaceActions::Reopen(std::int32_t face)
{
    // The write put a new file in the archive's place; a handle still open reads the old one.
    if (faces_ && !paths_.faceFile.isEmpty())
        faces_->Open(paths_.faceFile);
    if (addFaces_ && !paths_.addFaceFile.isEmpty())
        addFaces_->Open(paths_.addFaceFile);
    emit faceChanged(face);
}
