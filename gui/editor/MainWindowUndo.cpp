// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's undo and redo, and how it shows slots that changed in the document.
#include "TForm_Main.h"

#include "editor/RecordEditor.h"
#include "platform/Gbk.h"
#include "ui_TForm_Main.h"

// The roster entries of the slots take the document's names (their list rows take them from
// the list's model); the editor shows the slot again when it is one of them.
void TForm_Main::ShowChangedSlots(const std::vector<int>& changed)
{
    bool shownChanged = false;
    for (int slot : changed) {
        recordEditor_->SetRosterEntry(kFirstOfficerNumber + slot, document_.DecodeText(document_.Names(slot).roster));
        shownChanged = shownChanged || slot == CurrentSlot();
    }
    FitNameColumn();
    if (recordEditor_->IsShowing() && shownChanged) {
        ShowRecord();
        ShowSkills();
    }
}

// A step may redraw the editor, so what is typed there and not committed is asked about first.
void TForm_Main::Menu_UndoClick()
{
    if (MayLeaveEdits())
        document_.Undo();
}

void TForm_Main::Menu_RedoClick()
{
    if (MayLeaveEdits())
        document_.Redo();
}
