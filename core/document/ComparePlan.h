// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Compare.h"
#include "document/Document.h"
#include "document/FileHistory.h"
#include "document/WholeOfficers.h"
#include "officers/OfficerTable.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The states of the officer file the comparison sets side by side, and what differs between
// them. It shows nothing itself; the comparison and history dialogs show it.

enum class StateKind { Table, Disk, Backup, Generation };

// A state the player can pick: the table now, the file on disk, its .bak, or a generation.
struct StateSource {
    StateKind kind = StateKind::Table;
    QString caption;
    Generation generation; // for a generation
};

// A state read: its table and each slot's record, the texts in the document's code.
struct LoadedState {
    std::unique_ptr<OfficerTable> table = std::make_unique<OfficerTable>();
    TextMode mode = TextMode::Simplified;

    FileState View() const { return {*table, mode}; }
};

// Where StatesOf puts each state.
constexpr int kTableState = 0;
constexpr int kDiskState = 1;
constexpr int kBackupState = 2;
constexpr int kFirstGenerationState = 3; // the newest; the older ones follow

// Every state of the document's file, in the order the player sees them: the table, the file
// on disk, the .bak, then the generations newest first.
std::vector<StateSource> StatesOf(const Document& document);

// Where StatesOf puts a generation listed before, found by its file: a save since may have put
// a newer one before it. Nothing when it has gone since.
std::optional<int> StateOfGeneration(const Document& document, const Generation& generation);

// Reads a state, its texts in the document's code; nothing, with the reason in `error`, when it
// cannot be read or is not a whole officer file. Reading never writes anything.
std::optional<LoadedState> LoadState(const Document& document, const StateSource& source, QString* error);

// The officers named in a comparison, "650 赵飞、651 林远".
QString ChangedNames(const std::vector<OfficerChange>& changes);

// The time of a generation as the player reads it.
QString GenerationTime(const Generation& generation);
