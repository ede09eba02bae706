// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/UndoHistory.h"

#include <algorithm>

// Pairs before and after by position, up to the shorter list, and keeps only the pairs that
// differ. For example, before {slot 3 A, slot 5 B} and after {slot 3 A, slot 5 C} keeps just slot
// 5. With no differing pair the history is left untouched.
bool UndoHistory::Push(UndoStep step)
{
    // A slot the step left as it was: its state stays whatever else is undone or redone.
    std::vector<SlotState> before, after;
    for (std::size_t i = 0; i < step.before.size() && i < step.after.size(); ++i) {
        if (step.before[i] == step.after[i])
            continue;
        before.push_back(std::move(step.before[i]));
        after.push_back(std::move(step.after[i]));
    }
    if (before.empty())
        return false;
    steps_.resize(done_); // what was undone is gone once something new is done
    steps_.push_back({std::move(step.text), std::move(before), std::move(after)});
    // The new step is the one undo takes back next, and nothing remains to redo.
    done_ = steps_.size();
    return true;
}

void UndoHistory::Clear()
{
    steps_.clear();
    done_ = 0;
}

const std::vector<SlotState>* UndoHistory::Undo()
{
    if (!CanUndo())
        return nullptr;
    // Stepping back first makes done_ index the step being undone. The pointer is into steps_, so
    // it lasts only until the history next changes.
    --done_;
    return &steps_[done_].before;
}

const std::vector<SlotState>* UndoHistory::Redo()
{
    if (!CanRedo())
        return nullptr;
    // With done_ at 2 of 3 steps, done_ becomes 3 and the third step's after states are returned.
    ++done_;
    return &steps_[done_ - 1].after;
}

void UndoHistory::Saved(const OfficerTable& before, const OfficerTable& now, const std::vector<SlotNames>& names)
{
    // Overwrites only the record bytes of every state held for the slot, leaving its names, and
    // tells whether the slot was there at all.
    const auto update = [](std::vector<SlotState>& states, int slot, const RecordBytes& record) {
        bool found = false;
        for (SlotState& state : states)
            if (state.slot == slot) {
                state.officer.Record() = record;
                found = true;
            }
        return found;
    };
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const RecordBytes& saved = now[slot].Record();
        if (before[slot].Record() == saved)
            continue;
        // at() throws when names has no entry for this slot.
        const SlotNames& slotNames = names.at(static_cast<std::size_t>(slot));
        const SlotState unsavedState{slot, before[slot], slotNames};
        const SlotState savedState{slot, now[slot], slotNames};
        if (done_ > 0) {
            // The step behind leads into this state, so its after takes the saved record. A slot
            // it never touched gains a pair, so that undoing it gives back the unsaved record.
            UndoStep& back = steps_[done_ - 1];
            if (!update(back.after, slot, saved)) {
                back.before.push_back(unsavedState);
                back.after.push_back(savedState);
            }
        }
        if (done_ < steps_.size()) {
            // The step ahead starts from this state, so its before takes the saved record. A slot
            // it never touched gains a pair, so that redoing it restores the unsaved record.
            UndoStep& ahead = steps_[done_];
            if (!update(ahead.before, slot, saved)) {
                ahead.before.push_back(savedState);
                ahead.after.push_back(unsavedState);
            }
        }
    }
}
