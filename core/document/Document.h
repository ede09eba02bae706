// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/FileHistory.h"
#include "document/FileWatch.h"
#include "document/OfficerExchange.h"
#include "document/RecordForm.h"
#include "document/UndoHistory.h"
#include "document/WholeOfficers.h"
#include "edit/Edits.h"
#include "officers/Error.h"
#include "officers/Fields.h"
#include "officers/OfficerTable.h"
#include "officers/OpenMark.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The officer file being edited, for any front-end: the table, the file's bytes as last loaded or
// saved, the names the list and the relation lists show, and the history of changes. It shows
// nothing itself. Every flow returns what came of it; a question only the player can answer
// comes back as a value, and the front-end asks it and calls again with the answer in `Allow`.

enum class Question : std::uint8_t {
    None,
    UnsavedEdits,    // Open or Reload would drop committed edits that were not saved
    OpenElsewhere,   // another running copy of the program has the file open
    ChangedOnDisk,   // Save: the file is not what was loaded or last saved (the game wrote it)
    ReadOnly,        // Save: nobody may write the file
    ReplacesUnshown, // Commit: kanji shown as "? " would be replaced in the file
    SaveFirst,       // SetTextMode: committed edits are unsaved; the front-end saves them first
    ReplacesOfficers, // Paste, Merge: officers arriving would take the place of officers there
};

// What the player has already agreed to; the flows ask nothing that is allowed here.
struct Allow {
    bool dropUnsaved = false;
    bool openElsewhere = false;
    bool overwriteChanged = false;
    bool readOnly = false;
    bool replaceUnshown = false;
    bool replaceOfficers = false;
};

struct Outcome {
    bool done = false;                  // the flow ran to its end
    Question question = Question::None; // set when the player must answer first; nothing changed
    QString text;                       // the question, or a report of what was done
    std::optional<Error> error;         // why the flow stopped; nothing changed

    static Outcome Done(QString report = {}) { return {true, Question::None, std::move(report), std::nullopt}; }
    static Outcome Ask(Question q, QString text) { return {false, q, std::move(text), std::nullopt}; }
    static Outcome Fail(Error e) { return {false, Question::None, {}, std::move(e)}; }
};

class Document : public QObject {
    Q_OBJECT

public:
    // `marksFolder` holds the marks by which two running copies see each other's open files (empty
    // for the usual folder);
    // `historyRoot` the generations every save keeps.
    explicit Document(QString marksFolder, QString historyRoot = FileHistory::DefaultRoot(), QObject* parent = nullptr);
    ~Document() override;

    // The table; the same object for the document's whole life.
    const OfficerTable& Table() const { return *table_; }
    const QString& FileName() const { return fileName_; }
    bool IsOpen() const { return !fileName_.isEmpty(); }
    // Whether the table differs from the file as last loaded or saved.
    bool IsModified() const;
    // The file's bytes as last loaded or saved.
    const QByteArray& FileBytes() const { return watch_.Known(); }
    const SlotNames& Names(int slot) const { return names_.at(static_cast<std::size_t>(slot)); }
    // The relation lists' entries in roster order: the game's persons, then the file's officers
    // under the names their slots show, in the document's code.
    QStringList Roster() const;

    // While the front-end asks a question about the file, a change the game makes is looked at
    // only afterwards, so that two questions never stand on each other.
    void PauseWatch(bool paused) { watch_.SetBusy(paused); }
    // Whether changes another program makes to the file are watched for; on unless a front-end
    // that opens, changes and saves at once turns it off before opening.
    void WatchDisk(bool watch) { watch_.SetWatching(watch); }
    // Whether an open file is marked as open here for other running copies to see; on unless a
    // front-end that only reads the file turns it off.
    void MarkOpen(bool mark) { markOpen_ = mark; }

    Outcome Open(const QString& path, Allow allow = {});
    // How the texts the game keeps in Shift-JIS are held and shown; the names and the table's
    // texts are in its code. Simplified unless set.
    TextMode Mode() const { return textMode_; }
    // A name or text of the table as characters, in the document's code.
    QString DecodeText(const QByteArray& bytes) const { return TextToString(bytes, textMode_); }
    // Holds the texts another way from now on: an open file's table is read again from the
    // file's bytes, which drops the history. While edits are unsaved it asks SaveFirst and
    // changes nothing: the front-end saves (or the player undoes them) and calls again.
    Outcome SetTextMode(TextMode mode);
    Outcome Reload(Allow allow = {});
    // Saves, keeping the replaced bytes as a generation of the file's history; a generation that
    // cannot be kept is said in the report, and the save stands.
    Outcome Save(Allow allow = {});
    const FileHistory& History() const { return history_; }

    // Stores what the record editor holds for a slot (see CommitRecordForm); `shown` is the form
    // as the editor showed it. One step of the history when anything changed.
    Outcome Commit(int slot, const RecordForm& current, const RecordForm& shown, Allow allow = {});

    // Applies the edits to every officer of `which` as one step of the history (see ApplyEdits):
    // all of them, or nothing when one officer refuses a value, and then the refusal names him.
    Outcome Edit(const std::vector<int>& which, const std::vector<FieldEdit>& edits, const QString& stepName = {});

    // The exchange file: every row or none, as one step of the history (see ImportOfficers).
    // Its format is `format`, or when that is null the one the file's extension names (CSV
    // for any other). Columns of no officer's field are read past and named in the report.
    Outcome Import(const QString& path, std::optional<int> intoSlot = std::nullopt,
                   const ExchangeFormat* format = nullptr);
    // As Import, for a file already read (the front-end may look at it first).
    Outcome Import(const ExchangeSheet& sheet, std::optional<int> intoSlot = std::nullopt);
    // Reads an exchange file for Import, its format chosen as Import chooses it; a refusal as
    // Import gives it.
    static Outcome ReadExchangeFile(const QString& path, ExchangeSheet& sheet, const ExchangeFormat* format = nullptr);
    // As ReadExchangeFile, for rows pasted from a spreadsheet (CSV, or its tab-separated text).
    static Outcome ReadExchangeText(const QByteArray& bytes, ExchangeSheet& sheet);
    // Writes the officers `which` in `format`, or when that is null the one the file's
    // extension names (CSV for any other).
    Outcome Export(const QString& path, const std::vector<int>& which, const ExchangeFormat* format = nullptr) const;

    // Officers as whole things. Each operation is one step of the history; an officer that
    // arrives in a slot brings its whole record, and the relations that name a moved officer
    // follow it.
    OfficerGroup Officers(const std::vector<int>& which) const;
    // Puts the group's officers into the target slots, one by one in order. Relations among the
    // group point to their new slots; one that names an officer of another file outside the
    // group becomes none, and the report says which. Asks ReplacesOfficers, naming them, when a
    // target holds an officer.
    Outcome Paste(const std::vector<int>& targets, const OfficerGroup& group, Allow allow = {});
    // As Paste, for officers brought over from another officer file: said as an import.
    Outcome Merge(const std::vector<int>& targets, const OfficerGroup& group, Allow allow = {});
    Outcome Swap(int a, int b);
    // The officer at `from` goes to `to`, and nobody else moves: onto an empty slot it takes the
    // empty slot's place, onto an officer the two change places.
    Outcome Move(int from, int to);
    // Takes officers back from another state of this file (a generation, the .bak): each goes
    // whole into its own slot, relations as they were then.
    Outcome Restore(const OfficerGroup& group);
    // The officers' owned fields as in an unused slot, and the registered byte 0. Relations of
    // other officers that name one of them become none; the report says which, and is empty
    // when there were none.
    Outcome Clear(const std::vector<int>& which);

    // The changes of the table since the file was opened, for undo and redo.
    const UndoHistory& Changes() const { return changes_; }
    bool CanUndo() const { return changes_.CanUndo(); }
    bool CanRedo() const { return changes_.CanRedo(); }
    QString UndoText() const;
    QString RedoText() const;
    void Undo();
    void Redo();

signals:
    // A file was opened or reloaded: the table and every name are new.
    void loaded();
    // These slots changed, by a commit, an import, an undo or a redo.
    void slotsChanged(const std::vector<int>& changed);
    // What can be undone or redone changed.
    void historyChanged();
    // Another program changed the file on disk.
    void changedOnDisk();

private:
    // Runs `change` on the table as one step of the history named `text` covering `which`;
    // their names are given anew as a load gives them.
    void ChangeSlots(const QString& text, const std::vector<int>& which,
                     const std::function<void(OfficerTable&)>& change);
    Outcome Load(const QString& path);
    SlotState StateOf(int slot) const;
    std::vector<SlotState> StatesOf(const std::vector<int>& which) const;
    // Runs `change` as one step covering `which`; the names of the slots are given anew.
    void Change(const QString& text, const std::vector<int>& which, const std::function<void()>& change,
                bool committedNames = false);
    void Apply(const std::vector<SlotState>& states);
    // Moves officers by a permutation (new slot of each old slot), relations following.
    void Permute(const QString& text, const std::vector<int>& newSlotOf);
    Outcome PasteAs(const std::vector<int>& targets, const OfficerGroup& group, Allow allow, bool merge);
    // Whether the save writes the slot's record whole rather than only its owned fields.
    bool WritesWhole(int slot) const;

    std::unique_ptr<OfficerTable> table_ = std::make_unique<OfficerTable>();
    // The table as last loaded or saved: each officer's record as the file holds it. Where an
    // officer's record now differs beyond the fields the save writes anyway (it arrived from
    // elsewhere, was cleared, or an undo gave back the one it had), the save writes it whole, so
    // the game's own bytes are the officer's.
    std::unique_ptr<OfficerTable> saved_ = std::make_unique<OfficerTable>();
    std::vector<SlotNames> names_ = std::vector<SlotNames>(kSlotCount);
    QString fileName_;
    TextMode textMode_ = TextMode::Simplified;
    FileWatch watch_;
    OpenMark mark_;
    bool markOpen_ = true;
    FileHistory history_;
    UndoHistory changes_;
};
