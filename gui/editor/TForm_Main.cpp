// SPDX-License-Identifier: GPL-3.0-or-later
#include "TForm_Main.h"

#include "faces/FaceActions.h"

#include "document/ComparePlan.h"
#include "help/TForm_Help.h"
#include "installdir/ArchivePaths.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"
#include "widgets/Guard.h"
#include "editor/RecordEditor.h"
#include "ui_TForm_Main.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QScreen>

namespace {

QString OpenFilter()
{
    return QCoreApplication::translate("TForm_Main", "三国志X自登陆武将文件 (TPERSON.S10)");
}

} // namespace

TForm_Main::TForm_Main(const InstallDirEnv& env, QWidget* parent)
    : QMainWindow(parent)
    , document_(QString())
    , ui_(std::make_unique<Ui::TForm_Main>())
    , env_(env)
    , prompts_(env.prompts)
    , settings_(std::make_unique<Settings>(env.settingsFile.isEmpty() ? Settings::FileIn(env.configDir) : env.settingsFile))
{
    ui_->setupUi(this);
    SetUpControls();
    ConnectHandlers();
    SetUpLanguageMenu();
    // No file is open yet: the mode the player chose last time holds from the start.
    document_.SetTextMode(settings_->Text());
    ShowTextMode();
    FillRecentMenu();

    OpenArchives(ResolveInstallDir(this, env_));
}

TForm_Main::~TForm_Main() = default;

void TForm_Main::OpenArchives(const QString& installDir)
{
    const ArchivePaths paths = ArchivePathsFor(installDir);
    faces_.Open(paths.faceFile);
    addFaces_.Open(paths.addFaceFile);
    faceActions_->SetArchives(paths, &faces_, &addFaces_);
}

// Asks before committed edits that were not saved are dropped by Open or Reload.
bool TForm_Main::MayDropEdits()
{
    if (!IsModified())
        return true;
    return prompts_.AskUnsaved(this, tr("修改尚未保存，放弃这些修改吗？"), false)
           == Prompts::Answer::Discard;
}

void TForm_Main::Menu_OpenClick()
{
    if (!MayLeaveEdits() || !MayDropEdits())
        return;
    const QString path = prompts_.OpenFileName(this, OpenFilter(), OpenDialogPlaces(env_.game, FileName()));
    if (path.isEmpty())
        return;
    LoadFrom(path);
}

void TForm_Main::Menu_RecentClick(const QString& path)
{
    if (!MayLeaveEdits() || !MayDropEdits())
        return;
    LoadFrom(path);
}

void TForm_Main::Menu_TextClick(TextMode mode)
{
    // Whatever comes of it, the menu shows the mode the document holds.
    const auto showMode = qScopeGuard([this] { ShowTextMode(); });
    if (mode == document_.Mode())
        return;
    // The table is read again from the file: typed edits first, then committed ones.
    if (!MayLeaveEdits())
        return;
    // The officer on show stays on show, in the other characters.
    const bool showing = recordEditor_->IsShowing();
    const int slot = CurrentSlot();
    while (true) {
        const Outcome outcome = document_.SetTextMode(mode);
        if (outcome.error) {
            prompts_.ErrorBox(this, outcome.error->Text());
            return;
        }
        if (outcome.done)
            break;
        if (outcome.question != Question::SaveFirst)
            return;
        if (!prompts_.Confirm(this, outcome.text, tr("保存并切换")) || !SaveTo())
            return;
    }
    if (showing && document_.IsOpen())
        ShowSlot(slot);
    settings_->SetText(mode);
    settings_->Sync(); // a choice not remembered costs nothing but the next start's default
}

void TForm_Main::R1Click()
{
    if (!FileName().isEmpty() && (!MayLeaveEdits() || !MayDropEdits()))
        return;
    LoadOfficerFile();
}

void TForm_Main::Menu_SaveClick()
{
    if (!MayLeaveEdits())
        return;
    SaveOfficerFile();
}

void TForm_Main::Menu_ExitClick()
{
    close();
}

void TForm_Main::Menu_HelpClick()
{
    TForm_Help help(this, ShownPath(env_.game.prefix, env_.game.home));
    help.exec();
}

void TForm_Main::X1Click()
{
    // Cancel keeps the archives that are open; only an explicit empty choice closes them.
    const std::optional<QString> chosen = ChooseInstallDir(this, env_);
    if (!chosen)
        return;
    const QString dir = *chosen;
    faces_.Close();
    addFaces_.Close();
    if (dir.isEmpty()) {
        prompts_.ShowMessage(this, tr("无法定位安装路径,可能无法显示头像!"));
        return;
    }
    OpenArchives(dir);
}

void TForm_Main::FormClose()
{
    faces_.Close();
    addFaces_.Close();
}

void TForm_Main::LoadOfficerFile()
{
    if (FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先打开一个存档文件！"));
        Menu_OpenClick();
        return;
    }
    LoadFrom(FileName());
}

// A failed load changes nothing: not the table, the list, the editor nor the file name.
bool TForm_Main::LoadFrom(const QString& path)
{
    Allow allow;
    allow.dropUnsaved = true; // asked already, before the open dialog
    while (true) {
        const Outcome outcome = path == FileName() ? document_.Reload(allow) : document_.Open(path, allow);
        if (outcome.error) {
            prompts_.ErrorBox(this, outcome.error->Text());
            return false;
        }
        if (outcome.done) {
            RememberFile();
            return true;
        }
        if (!Answer(outcome, allow))
            return false;
    }
}

void TForm_Main::ShowLoaded()
{
    ShowTextMode();
    ClearRecord();
    ShownFlags every;
    every.fill(1);
    FillList(every);
    FillRelationNames();
}

void TForm_Main::SaveOfficerFile()
{
    if (FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先打开新武将登陆文件！"));
        Menu_OpenClick();
        return;
    }
    SaveTo();
}

bool TForm_Main::SaveTo()
{
    document_.PauseWatch(true);
    const auto resume = qScopeGuard([this] { document_.PauseWatch(false); });
    Allow allow;
    while (true) {
        const Outcome outcome = document_.Save(allow);
        if (outcome.error) {
            prompts_.ErrorBox(this, outcome.error->Text());
            return false;
        }
        if (outcome.done) {
            RememberFile();
            if (!outcome.text.isEmpty()) // saved, but something short of it: the history
                prompts_.ShowMessage(this, outcome.text);
            return true;
        }
        if (outcome.question == Question::ChangedOnDisk) {
            switch (prompts_.AskFileChanged(this, outcome.text, true)) {
            case Prompts::DiskAnswer::Overwrite:
                allow.overwriteChanged = true;
                continue;
            case Prompts::DiskAnswer::Reload:
                LoadFrom(FileName());
                return false;
            case Prompts::DiskAnswer::Compare: // then the save asks again
                ShowComparison(kDiskState, kTableState);
                continue;
            case Prompts::DiskAnswer::Cancel:
                return false;
            }
        }
        if (!Answer(outcome, allow))
            return false;
    }
}

// With nothing unsaved, the game's newer officers are offered; otherwise Save will ask.
void TForm_Main::FileChangedOnDisk()
{
    const QString question =
        tr("文件“%1”已被其他程序（例如游戏）改动。要重新载入，显示文件现在的武将吗？").arg(FileName());
    if (IsModified())
        return;
    Prompts::DiskAnswer answer;
    while ((answer = prompts_.AskFileChanged(this, question, false)) == Prompts::DiskAnswer::Compare)
        ShowComparison(kDiskState, kTableState);
    if (answer == Prompts::DiskAnswer::Reload)
        R1Click();
}

void TForm_Main::closeEvent(QCloseEvent* event)
{
    if (!MayLeaveEdits()) {
        event->ignore();
        return;
    }
    if (IsModified()) {
        const Prompts::Answer answer =
            prompts_.AskUnsaved(this, tr("修改尚未保存，退出前保存吗？"), true);
        bool mayClose = answer == Prompts::Answer::Discard;
        if (answer == Prompts::Answer::Save) {
            // Without a file there is nowhere to save; Save would only offer Open.
            if (FileName().isEmpty())
                prompts_.ShowMessage(this, tr("请先打开新武将登陆文件！"));
            else
                mayClose = SaveTo();
        }
        if (!mayClose) {
            event->ignore();
            return;
        }
    }
    FormClose();
    event->accept();
}

// Menu shortcuts act before the focused control: Ctrl+X ends the program and Ctrl+H opens the
// about box even from inside an edit box, where they would otherwise cut or delete.
bool TForm_Main::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && (watched == ui_->Image_Face || watched == ui_->Image_NoFace)) {
        const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
        Run([this, at] { Image_FaceContextMenu(at); });
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease
        && (watched == ui_->Image_Face || watched == ui_->Image_NoFace)) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            Run([this] { Image_FaceClick(); });
        return true;
    }
    if (auto* box = qobject_cast<QComboBox*>(watched)) {
        // A stray wheel over a closed list must not change a choice.
        if (event->type() == QEvent::Wheel && !box->hasFocus()) {
            event->ignore();
            return true;
        }
        // Delete or Backspace takes a choice list back to no selection.
        if (event->type() == QEvent::KeyPress && !box->isEditable()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Delete || key == Qt::Key_Backspace) && box->isEnabled()) {
                box->setCurrentIndex(-1);
                return true;
            }
        }
    }
    if (event->type() == QEvent::Drop && watched == ui_->ListView_SelPrsn->viewport())
        return DropOnList(static_cast<QDropEvent*>(event));
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : {ui_->Menu_Open, ui_->R1, ui_->Menu_Save, ui_->Menu_Exit, ui_->Menu_Help})
            if (action->shortcut() == pressed)
                return true; // left unaccepted, so the shortcut fires
        // A view may take Ctrl+C for a cell's text before the shortcut sees it; in the list the
        // officers' keys win.
        if (watched == ui_->ListView_SelPrsn)
            for (const QAction* action : ui_->ListView_SelPrsn->actions())
                if (!action->shortcut().isEmpty() && action->shortcut() == pressed)
                    return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
