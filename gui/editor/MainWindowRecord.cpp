// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's record editor: its buttons and questions. The controls are RecordEditor's.
#include "TForm_Main.h"

#include "editor/RecordEditor.h"
#include "faces/FaceActions.h"
#include "picker/TfrmPic.h"
#include "portraits/FaceNumbering.h"
#include "ui_TForm_Main.h"

#include <QTreeView>

void TForm_Main::ShowRecord()
{
    recordEditor_->ShowRecord(recordEditor_->Slot());
}

void TForm_Main::ShowSkills()
{
    recordEditor_->ShowSkills();
}

// After a load the editor shows no officer until a row is selected.
void TForm_Main::ClearRecord()
{
    recordEditor_->Clear();
}

bool TForm_Main::HasUncommittedEdits() const
{
    return recordEditor_->HasUncommittedEdits();
}

// Before an action that would drop what the controls hold: commit, discard or cancel.
bool TForm_Main::MayLeaveEdits()
{
    if (!HasUncommittedEdits())
        return true;
    switch (prompts_.AskUncommitted(this, tr("武将 %1 的修改尚未确认。要先确认这些修改吗？")
                                              .arg(kFirstOfficerNumber + CurrentSlot()))) {
    case Prompts::Answer::Commit:
        return CommitControls();
    case Prompts::Answer::Discard:
        ShowRecord();
        ShowSkills();
        return true;
    default:
        return false;
    }
}

// Stores the controls into the slot they show. False when nothing was stored; a refused value
// gets the focus once its error has been shown.
bool TForm_Main::CommitControls()
{
    std::optional<Field> refused;
    const bool done = Settle(
        [this, &refused](const Allow& allow) {
            Outcome outcome = recordEditor_->Commit(allow);
            refused = outcome.error ? outcome.error->field : std::nullopt;
            return outcome;
        },
        false);
    if (!done)
        recordEditor_->Focus(refused);
    return done;
}

void TForm_Main::Btn_MConfirmClick()
{
    if (!recordEditor_->IsShowing()) {
        prompts_.ShowMessage(this, tr("请先在左边的列表中选择一名武将。"));
        return;
    }
    CommitControls();
}

void TForm_Main::Btn_MCancelClick()
{
    if (!recordEditor_->IsShowing()) {
        prompts_.ShowMessage(this, tr("请先在左边的列表中选择一名武将。"));
        return;
    }
    ShowRecord();
    ShowSkills();
}

void TForm_Main::Btn_AllSkillsClick()
{
    recordEditor_->TickAllSkills();
}

void TForm_Main::Btn_BTClick()
{
    recordEditor_->FillAbilities();
}

void TForm_Main::Image_FaceClick()
{
    if (!recordEditor_->IsShowing() || !ui_->ListView_SelPrsn->selectionModel()->hasSelection() || !faces_.IsOpen())
        return;
    TfrmPic picker(this, faces_, addFaces_, prompts_);
    picker.SetCellMenu([this](std::int32_t face, QWidget* parent) { return faceActions_->CellMenu(face, parent); });
    picker.exec();
    recordEditor_->SetFace(IndexToFace(picker.SelectedIndex));
}

void TForm_Main::Image_FaceContextMenu(QPoint globalPos)
{
    const bool showing = recordEditor_->IsShowing() && ui_->ListView_SelPrsn->selectionModel()->hasSelection();
    bool number = false;
    const int face = ui_->Edit_Face->text().toInt(&number);
    FaceActions::Popup(faceActions_->PortraitMenu(showing ? std::optional<int>(CurrentSlot()) : std::nullopt,
                                                  number ? face : -1),
                       globalPos);
}

void TForm_Main::Menu_ExportFacesClick()
{
    faceActions_->ExportAllFaces();
}
