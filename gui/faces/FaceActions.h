// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/FaceOriginals.h"
#include "installdir/ArchivePaths.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Document;
class FaceArchive;
class Prompts;
class QMenu;
class QWidget;

// What the window does with faces beyond choosing one: a face saved as a PNG, every face saved
// into a folder, the player's own picture written into a face through the crop dialog, and a
// face put back as the game had it. Errors and questions go through the window's prompts; the
// archive handles the window reads are opened again after a write, since the write replaces the
// file and an open handle would go on reading the old one.
class FaceActions : public QObject {
    Q_OBJECT

public:
    FaceActions(QWidget* window, Document& document, Prompts& prompts, FaceOriginals originals = FaceOriginals());
    ~FaceActions() override;

    // The archives of the game in use; `faces` and `addFaces` are the window's handles on them,
    // opened again after each write (either may be null).
    void SetArchives(const ArchivePaths& paths, FaceArchive* faces = nullptr, FaceArchive* addFaces = nullptr);
    const ArchivePaths& Archives() const { return paths_; }

    // The context menu of the record editor's portrait: `slot` is the officer shown (none: no
    // officer, so no picture can be given), `face` the face the portrait shows. Actions:
    // Action_ExportFace, Action_ReplaceFace, Action_RestoreFace.
    std::unique_ptr<QMenu> PortraitMenu(std::optional<int> slot, std::int32_t face);
    // The context menu of a picker cell: Action_ExportFace; its dialogs stand over `parent`.
    std::unique_ptr<QMenu> CellMenu(std::int32_t face, QWidget* parent);
    // Shows a menu at a point of the screen and runs what is chosen.
    static void Popup(std::unique_ptr<QMenu> menu, QPoint globalPos);

    // 导出头像…: the face as a PNG where the player says; the dialogs over `parent`, by default
    // the window.
    void ExportFace(std::int32_t face, QWidget* parent = nullptr);
    // 导出全部头像…: every face into a folder the player chooses, with a progress dialog that can
    // be cancelled; the window goes on answering meanwhile.
    void ExportAllFaces();
    // 换成自己的图片…: a picture the player chooses, framed in the crop dialog, written into the
    // face chosen there; then the officer of `slot` takes that face as one step of the history.
    void ReplaceFace(int slot);
    // 恢复原头像: the game's own record of the face back in its archive.
    void RestoreFace(std::int32_t face);
    // Whether the face has been replaced, so that its original is kept.
    bool HasOriginal(std::int32_t face) const;

    // The folder dialog of 导出全部头像…; tests answer it themselves. Empty: cancelled.
    std::function<QString(QWidget* parent)> chooseFolder;
    // Asked before 换成自己的图片… changes an officer: the window settles edits typed but not
    // yet committed. False: nothing is done.
    std::function<bool()> mayChangeOfficer;

signals:
    // A face's record changed in its archive, and the handles were opened again: whatever shows
    // that face draws it anew.
    void faceChanged(std::int32_t face);

private:
    void Reopen(std::int32_t face);
    QString StartFolder() const;

    QWidget* window_;
    Document& document_;
    Prompts& prompts_;
    FaceOriginals originals_;
    ArchivePaths paths_;
    FaceArchive* faces_ = nullptr;
    FaceArchive* addFaces_ = nullptr;
    QString lastFolder_; // where the player last took a picture from or saved one to
};
