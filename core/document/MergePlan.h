// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/WholeOfficers.h"
#include "officers/OfficerTable.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// Bringing officers over from another officer file: which slots they go to, and what becomes
// of the relations. It shows nothing itself; the merge dialog asks the player.

// A slot holds nobody when it has no type and no name at all (surname, given name, style).
bool IsEmptySlot(const OfficerTable& table, int slot);

// A target slot for each incoming officer in order: the player's own choice where `fixed` holds
// one, otherwise the first slot nobody takes yet, the empty ones before the occupied ones, each
// in slot order. -1 when no slot is left.
std::vector<int> ProposeTargets(const OfficerTable& ours, const std::vector<std::optional<int>>& fixed);

// The group's officers in a table of their own, each in the slot it was taken from.
std::unique_ptr<OfficerTable> TableOfGroup(const OfficerGroup& group);

// The relations that change when `chosen` goes into `targets` (one each, in order), one line
// each: one among the chosen that follows its officer to the new number; one that names an
// officer of the other file who stays behind, which becomes none; and one of ours that names a
// target slot, and so will name the newcomer.
// Our officers are named in `mode`, theirs in the group's.
QStringList MergeRelationChanges(const OfficerTable& ours, const OfficerGroup& chosen, const std::vector<int>& targets,
                                 TextMode mode = TextMode::Simplified);
