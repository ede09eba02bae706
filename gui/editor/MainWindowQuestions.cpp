// SPDX-License-Identifier: GPL-3.0-or-later
// The main window asks the document's questions: the player's answer widens what is allowed.
#include "TForm_Main.h"

bool TForm_Main::Answer(const Outcome& outcome, Allow& allow)
{
    switch (outcome.question) {
    case Question::None:
        return false;
    case Question::UnsavedEdits:
        allow.dropUnsaved = prompts_.AskUnsaved(this, tr("修改尚未保存，放弃这些修改吗？"), false)
                            == Prompts::Answer::Discard;
        return allow.dropUnsaved;
    case Question::OpenElsewhere:
        return allow.openElsewhere = prompts_.Confirm(this, outcome.text, tr("仍然打开"));
    case Question::ReadOnly:
        return allow.readOnly = prompts_.Confirm(this, outcome.text, tr("仍然保存"));
    case Question::ReplacesUnshown:
        return allow.replaceUnshown = prompts_.Confirm(this, outcome.text, tr("继续修改"));
    case Question::ReplacesOfficers:
        return allow.replaceOfficers = prompts_.Confirm(this, outcome.text, tr("替换"));
    case Question::ChangedOnDisk:
        break; // three answers: the save asks it itself
    case Question::SaveFirst:
        break; // the window saves through its own flow (see Menu_TextClick)
    }
    return false;
}

bool TForm_Main::Settle(const std::function<Outcome(const Allow&)>& flow, bool showReport)
{
    Allow allow;
    Outcome outcome = flow(allow);
    while (outcome.question != Question::None && Answer(outcome, allow))
        outcome = flow(allow);
    if (outcome.error)
        prompts_.ErrorBox(this, outcome.error->Text());
    else if (outcome.done && showReport && !outcome.text.isEmpty())
        prompts_.ShowMessage(this, outcome.text);
    return outcome.done;
}
