// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "document/MergePlan.h"
#include "document/OfficerList.h"
#include "document/OfficerOperations.h"
#include "exchange/ExchangeFile.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>
#include <utility>

namespace {

// These caps limit how many errors and officers a message lists; the rest are only counted.
constexpr qsizetype kErrorsShown = 15;
constexpr std::size_t kOfficersShown = 15;

// Lists the first kErrorsShown errors and counts the rest: with 20 errors it shows 15 and then
// says 5 more.
QString ImportRefused(const QStringList& errors)
{
    QString text = QCoreApplication::translate("Document", "导入未完成，没有改动任何武将：\n") + errors.mid(0, kErrorsShown).join(u'\n');
    if (errors.size() > kErrorsShown)
        text += QCoreApplication::translate("Document", "\n……另有 %1 处错误。").arg(errors.size() - kErrorsShown);
    return text;
}

// What an import changed: how many officers the file held, and which ones now differ.
QString ImportDone(const OfficerTable& table, std::size_t held, const std::vector<int>& changed, TextMode mode)
{
    // At most kOfficersShown changed officers are named, by their names in the table after the
    // import.
    QString text = QCoreApplication::translate("Document", "已导入文件中的 %1 名武将，其中 %2 名有改动：").arg(held).arg(changed.size());
    for (std::size_t k = 0; k < changed.size() && k < kOfficersShown; ++k)
        text += u'\n' + OfficerName(table, changed[k], mode);
    if (changed.size() > kOfficersShown)
        text += QCoreApplication::translate("Document", "\n……另有 %1 名。").arg(changed.size() - kOfficersShown);
    return text + QCoreApplication::translate("Document", "\n导入可以撤销，保存前不会写入存档。");
}

// Names as read back from the records in the current mode. Change uses these for every step except
// a commit.
SlotNames LoadedNames(const OfficerTable& table, int slot, TextMode mode)
{
    return {ListName(table, slot, mode), RosterName(table, slot, mode)};
}

// Names as the commit set them. They are used only when Change is called with committedNames true.
SlotNames CommittedNames(const OfficerTable& table, int slot)
{
    return {CommittedListName(table, slot), CommittedRosterName(table, slot)};
}

// The bytes of a record the save writes from the table whatever the record holds: numbers,
// choices, relations, skills and the reading. A converted text is not among them, since the
// save keeps its bytes where the table holds it as the record does.
constexpr std::array<bool, kRecordSize> OverwrittenBySave()
{
    // Every byte of every field is marked except those of the Registered field and of converted
    // texts. A text that is not converted is still marked.
    std::array<bool, kRecordSize> mask{};
    for (const FieldInfo& info : kFields)
        if (info.kind != FieldKind::Registered && !info.converted)
            for (int i = 0; i < info.size; ++i)
                mask[static_cast<std::size_t>(info.offset + i)] = true;
    return mask;
}
constexpr std::array<bool, kRecordSize> kOverwrittenBySave = OverwrittenBySave();

// Lists every slot from 0 to kSlotCount - 1 in order. This serves as the identity permutation and
// as the slot list of a step that may touch every officer.
std::vector<int> AllSlots()
{
    std::vector<int> all(kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot)
        all[static_cast<std::size_t>(slot)] = slot;
    return all;
}

} // namespace

// The marks folder goes to mark_ and the history root to history_. The watch's changedOnDisk is
// passed on as this document's own signal.
Document::Document(QString marksFolder, QString historyRoot, QObject* parent)
    : QObject(parent)
    , mark_(std::move(marksFolder))
    , history_(std::move(historyRoot))
{
    connect(&watch_, &FileWatch::changedOnDisk, this, &Document::changedOnDisk);
}

Document::~Document() = default;

QStringList Document::Roster() const
{
    // Starts from the initial roster in the current mode and overwrites each officer's entry, from
    // kRosterFirstOfficer on, with the roster name held in names_.
    QStringList roster = InitialRoster(textMode_);
    for (int slot = 0; slot < kSlotCount; ++slot)
        roster[kRosterFirstOfficer + slot] = DecodeText(names_[static_cast<std::size_t>(slot)].roster);
    return roster;
}

bool Document::IsModified() const
{
    // The whole table is compared with the last loaded or saved one. Edits undone back to the
    // saved records therefore count as unmodified.
    return !(*table_ == *saved_);
}

bool Document::WritesWhole(int slot) const
{
    // Returns true when a byte the save does not write from the fields differs from the saved
    // record. Save then lists that slot in wholeSlots.
    const RecordBytes& now = (*table_)[slot].Record();
    const RecordBytes& file = (*saved_)[slot].Record();
    for (std::size_t i = 0; i < now.size(); ++i)
        if (!kOverwrittenBySave[i] && now[i] != file[i])
            return true;
    return false;
}

Outcome Document::Open(const QString& path, Allow allow)
{
    // Unsaved edits are only checked when a file is open. The question is returned unless the
    // caller already allowed dropping them.
    if (IsOpen() && IsModified() && !allow.dropUnsaved)
        return Outcome::Ask(Question::UnsavedEdits,
                            tr("已确认的修改尚未保存。打开其他文件会丢失这些修改。"));
    // Reloading the file this document holds is not opening it anew.
    if (path != fileName_ && !allow.openElsewhere && mark_.HeldElsewhere(path))
        return Outcome::Ask(Question::OpenElsewhere,
                            tr("文件“%1”已在另一个 Quillmark 窗口中打开。\n\n"
                               "两个窗口都修改并保存它时，后保存的一方会被告知文件已被改动，"
                               "只能在覆盖对方的修改和放弃自己的修改之间选择。最好只在一个窗口中编辑它。\n\n"
                               "仍要在这里打开吗？")
                                .arg(path));
    // Both checks have passed or been allowed at this point. Load either replaces everything or
    // changes nothing.
    return Load(path);
}

Outcome Document::Reload(Allow allow)
{
    // There is no check for another window here, since this document already holds the file.
    if (IsModified() && !allow.dropUnsaved)
        return Outcome::Ask(Question::UnsavedEdits,
                            tr("已确认的修改尚未保存。重新载入会丢失这些修改。"));
    return Load(fileName_);
}

Outcome Document::SetTextMode(TextMode mode)
{
    // The same mode returns at once and rereads nothing, even with unsaved edits.
    if (mode == textMode_)
        return Outcome::Done();
    // The table is read again from the file's bytes: an unsaved edit would be lost.
    if (IsOpen() && IsModified())
        return Outcome::Ask(Question::SaveFirst,
                            tr("已确认的修改尚未保存。切换文字的显示方式会按文件重新读入武将，"
                               "所以要先保存这些修改；切换后也无法再撤销之前的修改。\n\n"
                               "保存并切换吗？"));
    // The mode is set before anything is read. With no file open, only the mode changes, and the
    // next load reads in it.
    textMode_ = mode;
    if (!IsOpen())
        return Outcome::Done();
    // From the bytes as loaded or saved, not the disk: the game may have written it since.
    const QByteArray& bytes = watch_.Known();
    // The bytes are unpacked into a new table and then copied in place, as Load does, so
    // references to the table stay valid.
    auto read = std::make_unique<OfficerTable>();
    UnpackOfficerRecords(bytes, *read, textMode_);
    *table_ = *read;
    *saved_ = *table_;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names_[static_cast<std::size_t>(slot)] = LoadedNames(*table_, slot, textMode_);
    changes_.Clear(); // the steps hold texts in the other code
    emit loaded();
    emit historyChanged();
    return Outcome::Done();
}

// A failed load changes nothing: not the table, the names, the history nor the file name.
Outcome Document::Load(const QString& path)
{
    // The file is read into a fresh table first, so a failed read leaves *table_ untouched.
    // `bytes` keeps the file as read, for the watch.
    QByteArray bytes;
    auto read = std::make_unique<OfficerTable>();
    if (const std::optional<QString> error = ReadOfficerFile(path, *read, &bytes, textMode_))
        return Outcome::Fail({*error, {}, std::nullopt});
    *table_ = *read; // in place: front-ends may hold on to the table
    *saved_ = *table_;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names_[static_cast<std::size_t>(slot)] = LoadedNames(*table_, slot, textMode_);
    // The file name, the watch and the mark are set only after the read has succeeded.
    fileName_ = path;
    watch_.Track(path, bytes);
    // The file is marked as held by this window only when markOpen_ is set.
    if (markOpen_)
        mark_.Hold(path);
    changes_.Clear(); // the steps belong to the table as it was before
    emit loaded();
    emit historyChanged();
    return Outcome::Done();
}

Outcome Document::Save(Allow allow)
{
    // The watch is set busy for the save. The scope guard restores its earlier state on every
    // return, including the questions and failures.
    const bool wasPaused = watch_.Busy();
    watch_.SetBusy(true);
    const auto idle = qScopeGuard([this, wasPaused] { watch_.SetBusy(wasPaused); });
    SaveOptions options;
    // options.expected carries the known bytes, so the write is refused when the file has changed
    // since. It is left out when overwriting was allowed or the watch tracks another path.
    if (fileName_ == watch_.Path() && !allow.overwriteChanged)
        options.expected = watch_.Known();
    options.allowReadOnly = allow.readOnly;
    options.textMode = textMode_;
    // Slots holding bytes the save would not write from the fields are listed, so those records go
    // out whole.
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (WritesWhole(slot))
            options.wholeSlots.push_back(slot);
    OfficerFileSave result = WriteOfficerFileIfUnchanged(fileName_, *table_, options);
    // The checks come in order: changed on disk, then read-only, then any other error. Each
    // returns before the table or the watch is touched.
    if (result.changedOnDisk)
        return Outcome::Ask(Question::ChangedOnDisk,
                            tr("文件“%1”在载入或上次保存之后被其他程序（例如游戏）改动了。\n\n"
                               "覆盖：用编辑器里的武将覆盖文件里的武将（其他程序的改动会丢失）；\n"
                               "重新载入：读入文件现在的内容（编辑器里未保存的修改会丢失）；\n"
                               "取消：不保存，什么也不改。")
                                .arg(fileName_));
    if (result.readOnly)
        // Someone made the file read-only, perhaps to keep its officers as they are.
        return Outcome::Ask(Question::ReadOnly,
                            tr("文件“%1”是只读的：谁都没有写入它的权限，也许是有意防止它被改动。\n\n"
                               "仍要保存吗？保存后它仍是只读的。")
                                .arg(fileName_));
    if (result.error)
        return Outcome::Fail({*result.error, {}, std::nullopt});
    // Whether the file held what was loaded or last saved, so the save wrote nothing but ours.
    const bool onlyOurs = result.replaced == watch_.Known();
    // The watch now holds the bytes just written, so the next save expects exactly those.
    watch_.Track(fileName_, result.written);
    // The officers' records are now as the file holds them, their texts among them.
    const auto before = std::make_unique<OfficerTable>(*table_);
    // Each slot's record is copied back from the written file at kHeaderSize + slot * kRecordSize.
    for (int slot = 0; slot < kSlotCount; ++slot)
        std::copy_n(result.written.constData() + kHeaderSize + slot * kRecordSize, kRecordSize,
                    (*table_)[slot].Record().begin());
    *saved_ = *table_;
    // changes_ is told of the save only when the replaced file held exactly the known bytes.
    if (onlyOurs)
        changes_.Saved(*before, *table_, names_);
    // The file and its .bak are in place by now; the history is a further net, not a condition.
    if (const std::optional<QString> note = history_.Keep(fileName_, result.replaced))
        return Outcome::Done(tr("文件已保存，备份也已写好，但%1").arg(*note));
    return Outcome::Done();
}

Outcome Document::Commit(int slot, const RecordForm& current, const RecordForm& shown, Allow allow)
{
    // The message shows the officer number, kFirstOfficerNumber + slot, not the slot index.
    if (slot < 0 || slot >= kSlotCount)
        return Outcome::Fail({tr("没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot), {}, std::nullopt});
    // Tried on a copy first, so that a refusal comes before any question about the kanji.
    auto committed = std::make_unique<OfficerTable>(*table_);
    if (const std::optional<Error> error = CommitRecordForm(current, shown, *committed, slot, textMode_))
        return Outcome::Fail(*error);
    if (!allow.replaceUnshown) {
        // Unless the caller has allowed it, texts are checked against the bytes as loaded or
        // saved. A text whose kanji came in as "? " and would be written back as "? " leads to a
        // question.
        if (const QStringList losing = TextsLosingKanji(current, shown, *table_, watch_.Known(), slot, textMode_); !losing.isEmpty())
            return Outcome::Ask(Question::ReplacesUnshown,
                                tr("“%1”在文件中含有本程序无法显示的日文汉字（显示为“? ”）。"
                                   "确认修改后，这些字将被“? ”替换，游戏中也将如此显示。要继续吗？")
                                    .arg(losing.join(tr("”、“", "between quoted labels"))));
    }
    // committedNames is true, so names_ takes the names as committed rather than as read back from
    // the records.
    Change(tr("确认修改"), {slot}, [&] { *table_ = *committed; }, true);
    return Outcome::Done();
}

Outcome Document::Edit(const std::vector<int>& which, const std::vector<FieldEdit>& edits, const QString& stepName)
{
    // ApplyEdits works on a table of its own. An absent table means a refusal with its error, and
    // the document changes only through Change below.
    EditResult result = ApplyEdits(*table_, which, edits, textMode_);
    if (!result.table)
        return Outcome::Fail(*result.error);
    // When the edits change nothing, a message is returned and no undo step is pushed.
    if (result.changed.empty())
        return Outcome::Done(tr("这些武将的各项已是要改成的样子，没有改动任何武将。"));
    Change(stepName.isEmpty() ? tr("修改多名武将") : stepName, result.changed, [&] { *table_ = *result.table; });
    return Outcome::Done(tr("已修改 %1 名武将。").arg(result.changed.size()));
}

Outcome Document::ReadExchangeFile(const QString& path, ExchangeSheet& sheet, const ExchangeFormat* format)
{
    // A given format overrides the one ExchangeFormatFor picks from the path. Any read error
    // refuses the whole file, and `sheet` is left as it was.
    ExchangeRead read = ::ReadExchangeFile(path, format ? *format : ExchangeFormatFor(path));
    if (!read.errors.isEmpty())
        return Outcome::Fail({ImportRefused(read.errors), {}, std::nullopt});
    sheet = std::move(read.sheet);
    return Outcome::Done();
}

Outcome Document::ReadExchangeText(const QByteArray& bytes, ExchangeSheet& sheet)
{
    // The bytes are always read as CSV. Any error refuses them and leaves `sheet` as it was.
    ExchangeRead read = CsvExchange().Read(bytes);
    if (!read.errors.isEmpty())
        return Outcome::Fail({ImportRefused(read.errors), {}, std::nullopt});
    sheet = std::move(read.sheet);
    return Outcome::Done();
}

Outcome Document::Import(const QString& path, std::optional<int> intoSlot, const ExchangeFormat* format)
{
    ExchangeSheet sheet;
    // A failed read returns its own Outcome; otherwise the sheet is imported.
    if (Outcome read = ReadExchangeFile(path, sheet, format); !read.done)
        return read;
    return Import(sheet, intoSlot);
}

Outcome Document::Import(const ExchangeSheet& sheet, std::optional<int> intoSlot)
{
    // ImportOfficers either builds a new table or returns errors, with intoSlot passed on as
    // given.
    OfficerImport result = ImportOfficers(sheet, *table_, intoSlot, textMode_);
    if (!result.table)
        return Outcome::Fail({ImportRefused(result.errors), {}, std::nullopt});
    // A player's own column is no error, but what was not read is said.
    const QString ignored = sheet.ignored.isEmpty()
                                ? QString()
                                : tr("\n文件中不认识的列已略过：“%1”。").arg(sheet.ignored.join(tr("”、“", "between quoted labels")));
    if (result.changed.empty())
        return Outcome::Done(tr("文件中的 %1 名武将与现有的完全相同，没有改动任何武将。").arg(sheet.rows.size()) + ignored);
    // One step of the history; only the changed which differ from the table as it is.
    ChangeSlots(tr("导入武将"), result.changed, [&](OfficerTable& table) { table = *result.table; });
    return Outcome::Done(ImportDone(*table_, sheet.rows.size(), result.changed, textMode_) + ignored);
}

Outcome Document::Export(const QString& path, const std::vector<int>& which, const ExchangeFormat* format) const
{
    // The export comes from the table as it is now, unsaved edits included, in the current text
    // mode.
    const QByteArray bytes = ExportOfficers(format ? *format : ExchangeFormatFor(path), *table_, which, textMode_);
    if (const std::optional<QString> error = WriteExchangeFile(path, bytes))
        return Outcome::Fail({*error, {}, std::nullopt});
    return Outcome::Done(tr("已导出 %1 名武将到“%2”。").arg(which.size()).arg(path));
}

void Document::ChangeSlots(const QString& text, const std::vector<int>& which,
                           const std::function<void(OfficerTable&)>& change)
{
    // Lets a caller change the table by reference inside one undo step, with names read back in
    // the current mode.
    Change(text, which, [&] { change(*table_); });
}

SlotState Document::StateOf(int slot) const
{
    const auto at = static_cast<std::size_t>(slot);
    // A snapshot of one slot: its officer and its names.
    return {slot, (*table_)[slot], names_[at]};
}

std::vector<SlotState> Document::StatesOf(const std::vector<int>& which) const
{
    std::vector<SlotState> states;
    for (int slot : which)
        states.push_back(StateOf(slot));
    return states;
}

void Document::Change(const QString& text, const std::vector<int>& which, const std::function<void()>& change,
                      bool committedNames)
{
    // The listed slots are snapshotted before `change` runs and again after it. Undo and redo
    // restore only these slots, so `which` must cover every slot `change` touches.
    UndoStep step{text, StatesOf(which), {}};
    change();
    for (int slot : which)
        names_[static_cast<std::size_t>(slot)] =
            committedNames ? CommittedNames(*table_, slot) : LoadedNames(*table_, slot, textMode_);
    step.after = StatesOf(which);
    // historyChanged is emitted only when Push returns true; slotsChanged is emitted every time.
    if (changes_.Push(std::move(step)))
        emit historyChanged();
    emit slotsChanged(which);
}

void Document::Apply(const std::vector<SlotState>& states)
{
    std::vector<int> changed;
    // Each officer and his names are put back exactly as snapshotted, so undo and redo need not
    // read the names again.
    for (const SlotState& state : states) {
        const int slot = state.slot;
        const auto at = static_cast<std::size_t>(slot);
        (*table_)[slot] = state.officer;
        names_[at] = state.names;
        changed.push_back(slot);
    }
    emit slotsChanged(changed);
    emit historyChanged();
}

OfficerGroup Document::Officers(const std::vector<int>& which) const
{
    // The group is tagged with this file's canonical path, so PasteAs can tell a paste within the
    // same file.
    return TakeOfficers(*table_, which, QFileInfo(fileName_).canonicalFilePath(), textMode_);
}

Outcome Document::Paste(const std::vector<int>& targets, const OfficerGroup& group, Allow allow)
{
    return PasteAs(targets, group, allow, false);
}

Outcome Document::Merge(const std::vector<int>& targets, const OfficerGroup& group, Allow allow)
{
    return PasteAs(targets, group, allow, true);
}

Outcome Document::PasteAs(const std::vector<int>& targets, const OfficerGroup& given, Allow allow, bool merge)
{
    // From a window or a file read in the other code, the texts come over in this one.
    const OfficerGroup group = GroupInMode(given, textMode_);
    // Extra targets or extra officers are ignored: three targets and two officers paste two.
    const std::size_t count = std::min(targets.size(), group.officers.size());
    if (count == 0)
        return Outcome::Fail({tr("没有可以粘贴的武将。"), {}, std::nullopt});
    std::vector<int> into(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(count));
    for (int slot : into)
        if (slot < 0 || slot >= kSlotCount)
            return Outcome::Fail({tr("没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot), {}, std::nullopt});
    // A target listed twice is refused. Each target is checked against the ones before it.
    for (std::size_t i = 0; i < count; ++i)
        if (std::find(into.begin(), into.begin() + static_cast<std::ptrdiff_t>(i), into[i]) != into.begin() + static_cast<std::ptrdiff_t>(i))
            return Outcome::Fail({tr("两名武将不能放到同一个位置 %1。").arg(kFirstOfficerNumber + into[i]), {}, std::nullopt});
    // Unless the caller has allowed it, every target that holds an officer is named in a question.
    if (!allow.replaceOfficers) {
        QStringList held;
        for (int slot : into)
            if (!IsEmptySlot(*table_, slot))
                held << OfficerName(*table_, slot, textMode_);
        if (!held.isEmpty())
            return Outcome::Ask(Question::ReplacesOfficers,
                                tr("目标位置上已有武将：%1。\n\n放进来的武将会替换他们（可以撤销）。要替换吗？")
                                    .arg(held.join(tr("、", "list separator"))));
    }
    // Within this file an officer outside the group is still there to be named; from another
    // file it is not.
    const bool sameFile = !group.sourceFile.isEmpty() && group.sourceFile == QFileInfo(fileName_).canonicalFilePath();
    // Within the same file, relations to officers outside the group keep their slot. From another
    // file every slot maps to -1 except the group's own, which map to their targets.
    SlotMap map = Unmoved();
    if (!sameFile)
        map.fill(-1);
    for (std::size_t i = 0; i < count; ++i)
        map[static_cast<std::size_t>(group.officers[i].slot)] = into[i];

    std::vector<UnnamedRelation> unnamed;
    // PlaceOfficers runs inside Change, so the undo step covers the targets. It returns the
    // relations it could not map, which the report lists.
    Change(merge ? tr("从其他武将档导入") : tr("粘贴武将"), into,
           [&] { unnamed = PlaceOfficers(*table_, into, group, map); });
    QStringList cleared;
    for (const UnnamedRelation& relation : unnamed)
        cleared << tr("%1 的“%2”（原文件中的武将 %3）")
                       .arg(OfficerName(*table_, relation.slot, textMode_))
                       .arg(ShownFieldText(InfoOf(relation.field).label))
                       .arg(relation.person);
    QString report = merge ? tr("已从其他武将档导入 %1 名武将。").arg(count) : tr("已粘贴 %1 名武将。").arg(count);
    if (!cleared.isEmpty())
        report += tr("\n以下关系指向没有一起带来的武将，已改为“无”：\n") + cleared.join(u'\n');
    return Outcome::Done(report);
}

void Document::Permute(const QString& text, const std::vector<int>& newSlotOf)
{
    // newSlotOf[k] is where slot k's officer goes. The identity pushes no undo step.
    SlotMap map{};
    std::copy(newSlotOf.begin(), newSlotOf.end(), map.begin());
    if (map == Unmoved())
        return;
    // Every slot may hold a relation to a moved officer.
    Change(text, AllSlots(), [&] { PermuteOfficers(*table_, map); });
}

Outcome Document::Swap(int a, int b)
{
    // Out-of-range slots and a slot swapped with itself are refused with the same message.
    if (a < 0 || a >= kSlotCount || b < 0 || b >= kSlotCount || a == b)
        return Outcome::Fail({tr("请选择两名不同的武将来交换。"), {}, std::nullopt});
    std::vector<int> newSlotOf = AllSlots();
    std::swap(newSlotOf[static_cast<std::size_t>(a)], newSlotOf[static_cast<std::size_t>(b)]);
    Permute(tr("交换武将"), newSlotOf);
    return Outcome::Done(tr("已交换武将 %1 和 %2。").arg(kFirstOfficerNumber + a).arg(kFirstOfficerNumber + b));
}

Outcome Document::Move(int from, int to)
{
    if (from < 0 || from >= kSlotCount || to < 0 || to >= kSlotCount)
        return Outcome::Fail({tr("没有这个武将位置。"), {}, std::nullopt});
    if (from == to)
        return Outcome::Done();
    // The empty slot's own record goes where the officer was, so nothing of either is lost and
    // nobody else is renumbered.
    const bool ontoEmpty = IsEmptySlot(*table_, to);
    std::vector<int> newSlotOf = AllSlots();
    std::swap(newSlotOf[static_cast<std::size_t>(from)], newSlotOf[static_cast<std::size_t>(to)]);
    Permute(ontoEmpty ? tr("移动武将") : tr("交换武将"), newSlotOf);
    if (ontoEmpty)
        return Outcome::Done(tr("已把武将 %1 移到空位 %2。").arg(kFirstOfficerNumber + from).arg(kFirstOfficerNumber + to));
    return Outcome::Done(tr("已交换武将 %1 和 %2。").arg(kFirstOfficerNumber + from).arg(kFirstOfficerNumber + to));
}

Outcome Document::Restore(const OfficerGroup& given)
{
    const OfficerGroup group = GroupInMode(given, textMode_);
    std::vector<int> which;
    // `which` lists each valid slot once, in first-seen order. If two officers name the same slot,
    // the later one wins inside the step.
    for (const WholeOfficer& whole : group.officers)
        if (whole.slot >= 0 && whole.slot < kSlotCount && std::find(which.begin(), which.end(), whole.slot) == which.end())
            which.push_back(whole.slot);
    if (which.empty())
        return Outcome::Fail({tr("没有要恢复的武将。")});
    Change(tr("恢复武将"), which, [&] {
        for (const WholeOfficer& whole : group.officers)
            if (whole.slot >= 0 && whole.slot < kSlotCount)
                (*table_)[whole.slot] = whole.officer;
    });
    return Outcome::Done(tr("已恢复 %1 名武将；保存后才写入文件。").arg(which.size()));
}

Outcome Document::Clear(const std::vector<int>& which)
{
    for (int slot : which)
        if (slot < 0 || slot >= kSlotCount)
            return Outcome::Fail({tr("没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot), {}, std::nullopt});
    // The officers that stay and name a cleared one: their relations would name an empty slot,
    // or whoever comes there later.
    std::vector<int> covered = which;
    // Officers that name a cleared one are added to the step, so undo restores their relations
    // too.
    for (int slot : SlotsNaming(*table_, which))
        covered.push_back(slot);
    std::vector<UnnamedRelation> unnamed;
    Change(tr("清除武将"), covered, [&] { unnamed = ClearOfficers(*table_, which); });
    QStringList lines;
    for (const UnnamedRelation& relation : unnamed)
        lines << tr("%1 的“%2”（武将 %3）")
                     .arg(OfficerName(*table_, relation.slot, textMode_))
                     .arg(ShownFieldText(InfoOf(relation.field).label))
                     .arg(relation.person);
    // Said only when more changed than the officers the player chose.
    if (lines.isEmpty())
        return Outcome::Done();
    return Outcome::Done(tr("已清除 %1 名武将。以下关系指向被清除的武将，已改为“无”（可以撤销）：\n").arg(which.size())
                         + lines.join(u'\n'));
}

QString Document::UndoText() const
{
    return changes_.UndoText();
}

QString Document::RedoText() const
{
    return changes_.RedoText();
}

void Document::Undo()
{
    // Nothing happens when there is no step to undo; otherwise the step's states are applied.
    if (const std::vector<SlotState>* states = changes_.Undo())
        Apply(*states);
}

void Document::Redo()
{
    // Nothing happens when there is no step to redo; otherwise the step's states are applied.
    if (const std::vector<SlotState>* states = changes_.Redo())
        Apply(*states);
}
