// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"

#include "document/OfficerList.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <algorithm>

namespace {

constexpr qsizetype kErrorsShown = 15;
constexpr std::size_t kOfficersShown = 15;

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
    QString text = QCoreApplication::translate("Document", "已导入文件中的 %1 名武将，其中 %2 名有改动：").arg(held).arg(changed.size());
    for (std::size_t k = 0; k < changed.size() && k < kOfficersShown; ++k)
        text += u'\n' + OfficerName(table, changed[k], mode);
    if (changed.size() > kOfficersShown)
        text += QCoreApplication::translate("Document", "\n……另有 %1 名。").arg(changed.size() - kOfficersShown);
    return text + QCoreApplication::translate("Document", "\n导入可以撤销，保存前不会写入存档。");
}

SlotNames LoadedNames(const OfficerTable& table, int slot, TextMode mode)
{
    return {ListName(table, slot, mode), RosterName(table, slot, mode)};
}

SlotNames CommittedNames(const OfficerTable& table, int slot)
{
    return {CommittedListName(table, slot), CommittedRosterName(table, slot)};
}

} // namespace

Document::Document(QString marksFolder, QString historyRoot, QObject* parent)
    : QObject(parent)
    , mark_(std::move(marksFolder))
    , history_(std::move(historyRoot))
{
    connect(&watch_, &FileWatch::changedOnDisk, this, &Document::changedOnDisk);
}

Document::~Document() = default;

bool Document::IsModified() const
{
    return !(*table_ == *saved_) || std::find(whole_.begin(), whole_.end(), true) != whole_.end();
}

Outcome Document::Open(const QString& path, Allow allow)
{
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
    return Load(path);
}

Outcome Document::Reload(Allow allow)
{
    if (IsModified() && !allow.dropUnsaved)
        return Outcome::Ask(Question::UnsavedEdits,
                            tr("已确认的修改尚未保存。重新载入会丢失这些修改。"));
    return Load(fileName_);
}

Outcome Document::SetTextMode(TextMode mode)
{
    if (mode == textMode_)
        return Outcome::Done();
    // The table is read again from the file's bytes: an unsaved edit would be lost.
    if (IsOpen() && IsModified())
        return Outcome::Ask(Question::SaveFirst,
                            tr("已确认的修改尚未保存。切换文字的显示方式会按文件重新读入武将，"
                               "所以要先保存这些修改；切换后也无法再撤销之前的修改。\n\n"
                               "保存并切换吗？"));
    textMode_ = mode;
    if (!IsOpen())
        return Outcome::Done();
    // From the bytes as loaded or saved, not the disk: the game may have written it since.
    const QByteArray& bytes = watch_.Known();
    auto read = std::make_unique<OfficerTable>();
    UnpackOfficerRecords(bytes, *read, textMode_);
    *table_ = *read;
    *saved_ = *table_;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names_[static_cast<std::size_t>(slot)] = LoadedNames(*table_, slot, textMode_);
    steps_.clear(); // the steps hold texts in the other code
    done_ = 0;
    emit loaded();
    emit historyChanged();
    return Outcome::Done();
}

// A failed load changes nothing: not the table, the names, the history nor the file name.
Outcome Document::Load(const QString& path)
{
    QByteArray bytes;
    auto read = std::make_unique<OfficerTable>();
    if (const std::optional<QString> error = ReadOfficerFile(path, *read, &bytes, textMode_))
        return Outcome::Fail({*error, {}, std::nullopt});
    *table_ = *read; // in place: front-ends may hold on to the table
    *saved_ = *table_;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names_[static_cast<std::size_t>(slot)] = LoadedNames(*table_, slot, textMode_);
    records_ = RecordsOf(bytes);
    whole_.assign(kSlotCount, false);
    fileName_ = path;
    watch_.Track(path, bytes);
    mark_.Hold(path);
    steps_.clear(); // the steps belong to the table as it was before
    done_ = 0;
    emit loaded();
    emit historyChanged();
    return Outcome::Done();
}

Outcome Document::Save(Allow allow)
{
    const bool wasPaused = watch_.Busy();
    watch_.SetBusy(true);
    const auto idle = qScopeGuard([this, wasPaused] { watch_.SetBusy(wasPaused); });
    SaveOptions options;
    if (fileName_ == watch_.Path() && !allow.overwriteChanged)
        options.expected = watch_.Known();
    options.allowReadOnly = allow.readOnly;
    options.textMode = textMode_;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (whole_[static_cast<std::size_t>(slot)])
            options.wholeRecords.emplace_back(slot, QByteArray(records_[static_cast<std::size_t>(slot)].data(), kRecordSize));
    OfficerFileSave result = WriteOfficerFileIfUnchanged(fileName_, *table_, options);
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
    watch_.Track(fileName_, result.written);
    *saved_ = *table_;
    records_ = RecordsOf(result.written);
    whole_.assign(kSlotCount, false);
    // The file and its .bak are in place by now; the history is a further net, not a condition.
    if (const std::optional<QString> note = history_.Keep(fileName_, result.replaced))
        return Outcome::Done(tr("文件已保存，备份也已写好，但%1").arg(*note));
    return Outcome::Done();
}

Outcome Document::Commit(int slot, const RecordForm& current, const RecordForm& shown, Allow allow)
{
    if (slot < 0 || slot >= kSlotCount)
        return Outcome::Fail({tr("没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot), {}, std::nullopt});
    // Tried on a copy first, so that a refusal comes before any question about the kanji.
    auto committed = std::make_unique<OfficerTable>(*table_);
    if (const std::optional<Error> error = CommitRecordForm(current, shown, *committed, slot, textMode_))
        return Outcome::Fail(*error);
    if (!allow.replaceUnshown) {
        if (const QStringList losing = TextsLosingKanji(current, shown, *table_, watch_.Known(), slot, textMode_); !losing.isEmpty())
            return Outcome::Ask(Question::ReplacesUnshown,
                                tr("“%1”在文件中含有本程序无法显示的日文汉字（显示为“? ”）。"
                                   "确认修改后，这些字将被“? ”替换，游戏中也将如此显示。要继续吗？")
                                    .arg(losing.join(tr("”、“", "between quoted labels"))));
    }
    Change(tr("确认修改"), {slot}, [&] { *table_ = *committed; }, true);
    return Outcome::Done();
}

Outcome Document::ReadExchangeFile(const QString& path, OfficerCsv& csv)
{
    OfficerCsvRead read = ReadOfficerCsvFile(path);
    if (!read.errors.isEmpty())
        return Outcome::Fail({ImportRefused(read.errors), {}, std::nullopt});
    csv = std::move(read.csv);
    return Outcome::Done();
}

Outcome Document::ReadExchangeText(const QByteArray& bytes, OfficerCsv& csv)
{
    OfficerCsvRead read = ParseOfficerCsv(bytes);
    if (!read.errors.isEmpty())
        return Outcome::Fail({ImportRefused(read.errors), {}, std::nullopt});
    csv = std::move(read.csv);
    return Outcome::Done();
}

Outcome Document::Import(const QString& path, std::optional<int> intoSlot)
{
    OfficerCsv csv;
    if (Outcome read = ReadExchangeFile(path, csv); !read.done)
        return read;
    return Import(csv, intoSlot);
}

Outcome Document::Import(const OfficerCsv& csv, std::optional<int> intoSlot)
{
    OfficerCsvImport result = ImportOfficerCsv(csv, *table_, intoSlot, textMode_);
    if (!result.table)
        return Outcome::Fail({ImportRefused(result.errors), {}, std::nullopt});
    if (result.changed.empty())
        return Outcome::Done(
            tr("文件中的 %1 名武将与现有的完全相同，没有改动任何武将。").arg(csv.rows.size()));
    // One step of the history; only the changed which differ from the table as it is.
    ChangeSlots(tr("导入武将"), result.changed, [&](OfficerTable& table) { table = *result.table; });
    return Outcome::Done(ImportDone(*table_, csv.rows.size(), result.changed, textMode_));
}

Outcome Document::Export(const QString& path, const std::vector<int>& which) const
{
    if (const std::optional<QString> error = WriteOfficerCsvFile(path, ExportOfficerCsv(*table_, which, textMode_)))
        return Outcome::Fail({*error, {}, std::nullopt});
    return Outcome::Done(tr("已导出 %1 名武将到“%2”。").arg(which.size()).arg(path));
}

void Document::ChangeSlots(const QString& text, const std::vector<int>& which,
                           const std::function<void(OfficerTable&)>& change)
{
    Change(text, which, [&] { change(*table_); });
}

Document::SlotState Document::StateOf(int slot) const
{
    const auto at = static_cast<std::size_t>(slot);
    return {CaptureSlot(*table_, slot), records_[at], whole_[at], names_[at]};
}

std::vector<Document::SlotState> Document::StatesOf(const std::vector<int>& which) const
{
    std::vector<SlotState> states;
    for (int slot : which)
        states.push_back(StateOf(slot));
    return states;
}

void Document::Change(const QString& text, const std::vector<int>& which, const std::function<void()>& change,
                      bool committedNames)
{
    Step step{text, StatesOf(which), {}};
    change();
    for (int slot : which)
        names_[static_cast<std::size_t>(slot)] =
            committedNames ? CommittedNames(*table_, slot) : LoadedNames(*table_, slot, textMode_);
    step.after = StatesOf(which);
    Push(std::move(step));
    emit slotsChanged(which);
}

void Document::Push(Step step)
{
    steps_.resize(done_); // what was undone is gone once something new is done
    steps_.push_back(std::move(step));
    done_ = steps_.size();
    emit historyChanged();
}

void Document::Apply(const std::vector<SlotState>& states)
{
    std::vector<int> changed;
    for (const SlotState& state : states) {
        const int slot = state.fields.slot;
        const auto at = static_cast<std::size_t>(slot);
        RestoreSlot(*table_, state.fields);
        records_[at] = state.record;
        whole_[at] = state.whole;
        names_[at] = state.names;
        changed.push_back(slot);
    }
    emit slotsChanged(changed);
    emit historyChanged();
}

OfficerGroup Document::Officers(const std::vector<int>& which) const
{
    return TakeOfficers(*table_, records_, which, QFileInfo(fileName_).canonicalFilePath(), textMode_);
}

Outcome Document::Paste(const std::vector<int>& targets, const OfficerGroup& given)
{
    // From a window or a file read in the other code, the texts come over in this one.
    const OfficerGroup group = GroupInMode(given, textMode_);
    const std::size_t count = std::min(targets.size(), group.officers.size());
    if (count == 0)
        return Outcome::Fail({tr("没有可以粘贴的武将。"), {}, std::nullopt});
    std::vector<int> into(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(count));
    for (int slot : into)
        if (slot < 0 || slot >= kSlotCount)
            return Outcome::Fail({tr("没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot), {}, std::nullopt});
    // Within this file an officer outside the group is still there to be named; from another
    // file it is not.
    const bool sameFile = !group.sourceFile.isEmpty() && group.sourceFile == QFileInfo(fileName_).canonicalFilePath();
    std::vector<std::pair<int, int>> moved; // source slot -> target slot
    for (std::size_t i = 0; i < count; ++i)
        moved.emplace_back(group.officers[i].fields.slot, into[i]);

    QStringList cleared;
    Change(tr("粘贴武将"), into, [&] {
        for (std::size_t i = 0; i < count; ++i) {
            SlotSnapshot fields = group.officers[i].fields;
            fields.slot = into[i];
            RestoreSlot(*table_, fields);
            records_[static_cast<std::size_t>(into[i])] = group.officers[i].record;
            whole_[static_cast<std::size_t>(into[i])] = true;
        }
        for (std::size_t i = 0; i < count; ++i) {
            const int slot = into[i];
            for (const FieldInfo& info : kFields) {
                if (info.kind != FieldKind::Relation)
                    continue;
                const int person = FieldValue(*table_, info.field, slot);
                if (person < kFirstOfficerNumber || person >= kFirstOfficerNumber + kSlotCount)
                    continue; // the game's own persons, and none
                const auto at = std::find_if(moved.begin(), moved.end(), [&](const std::pair<int, int>& m) {
                    return kFirstOfficerNumber + m.first == person;
                });
                if (at != moved.end()) {
                    SetFieldValue(*table_, info.field, slot, static_cast<std::uint16_t>(kFirstOfficerNumber + at->second));
                } else if (!sameFile) {
                    SetFieldValue(*table_, info.field, slot, kNoPerson);
                    cleared << tr("%1 的“%2”（原文件中的武将 %3）")
                                   .arg(OfficerName(*table_, slot, textMode_))
                                   .arg(ShownFieldText(info.label))
                                   .arg(person);
                }
            }
        }
    });
    QString report = tr("已粘贴 %1 名武将。").arg(count);
    if (!cleared.isEmpty())
        report += tr("\n以下关系指向没有一起带来的武将，已改为“无”：\n") + cleared.join(u'\n');
    return Outcome::Done(report);
}

void Document::Permute(const QString& text, const std::vector<int>& newSlotOf)
{
    std::vector<std::pair<int, int>> moved;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (newSlotOf[static_cast<std::size_t>(slot)] != slot)
            moved.emplace_back(slot, newSlotOf[static_cast<std::size_t>(slot)]);
    if (moved.empty())
        return;
    // Every slot may hold a relation to a moved officer.
    std::vector<int> all(kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot)
        all[static_cast<std::size_t>(slot)] = slot;
    Change(text, all, [&] {
        const std::vector<SlotState> before = StatesOf(all);
        for (const auto& [from, to] : moved) {
            SlotSnapshot fields = before[static_cast<std::size_t>(from)].fields;
            fields.slot = to;
            RestoreSlot(*table_, fields);
            records_[static_cast<std::size_t>(to)] = before[static_cast<std::size_t>(from)].record;
            whole_[static_cast<std::size_t>(to)] = true;
        }
        RenumberRelations(*table_, moved);
    });
}

Outcome Document::Swap(int a, int b)
{
    if (a < 0 || a >= kSlotCount || b < 0 || b >= kSlotCount || a == b)
        return Outcome::Fail({tr("请选择两名不同的武将来交换。"), {}, std::nullopt});
    std::vector<int> newSlotOf(kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot)
        newSlotOf[static_cast<std::size_t>(slot)] = slot;
    std::swap(newSlotOf[static_cast<std::size_t>(a)], newSlotOf[static_cast<std::size_t>(b)]);
    Permute(tr("交换武将"), newSlotOf);
    return Outcome::Done(tr("已交换武将 %1 和 %2。").arg(kFirstOfficerNumber + a).arg(kFirstOfficerNumber + b));
}

Outcome Document::Move(int from, int to)
{
    if (from < 0 || from >= kSlotCount || to < 0 || to >= kSlotCount)
        return Outcome::Fail({tr("没有这个武将位置。"), {}, std::nullopt});
    std::vector<int> newSlotOf(kSlotCount);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        int target = slot;
        if (slot == from)
            target = to;
        else if (from < to && slot > from && slot <= to)
            target = slot - 1;
        else if (to < from && slot >= to && slot < from)
            target = slot + 1;
        newSlotOf[static_cast<std::size_t>(slot)] = target;
    }
    Permute(tr("移动武将"), newSlotOf);
    return Outcome::Done();
}

Outcome Document::Restore(const OfficerGroup& given)
{
    const OfficerGroup group = GroupInMode(given, textMode_);
    std::vector<int> which;
    for (const WholeOfficer& officer : group.officers)
        if (std::find(which.begin(), which.end(), officer.fields.slot) == which.end())
            which.push_back(officer.fields.slot);
    if (which.empty())
        return Outcome::Fail({tr("没有要恢复的武将。")});
    Change(tr("恢复武将"), which, [&] {
        for (const WholeOfficer& officer : group.officers) {
            RestoreSlot(*table_, officer.fields);
            records_[static_cast<std::size_t>(officer.fields.slot)] = officer.record;
            whole_[static_cast<std::size_t>(officer.fields.slot)] = true;
        }
    });
    return Outcome::Done(tr("已恢复 %1 名武将；保存后才写入文件。").arg(which.size()));
}

Outcome Document::Clear(const std::vector<int>& which)
{
    for (int slot : which)
        if (slot < 0 || slot >= kSlotCount)
            return Outcome::Fail({tr("没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot), {}, std::nullopt});
    Change(tr("清除武将"), which, [&] {
        for (int slot : which) {
            ClearOwnedFields(*table_, slot);
            // The game counts the slot as registered by this byte; the record's other bytes stay.
            records_[static_cast<std::size_t>(slot)][InfoOf(Field::Registered).offset] = 0;
            whole_[static_cast<std::size_t>(slot)] = true;
        }
    });
    return Outcome::Done();
}

QString Document::UndoText() const
{
    return CanUndo() ? steps_[done_ - 1].text : QString();
}

QString Document::RedoText() const
{
    return CanRedo() ? steps_[done_].text : QString();
}

void Document::Undo()
{
    if (!CanUndo())
        return;
    --done_;
    Apply(steps_[done_].before);
}

void Document::Redo()
{
    if (!CanRedo())
        return;
    ++done_;
    Apply(steps_[done_ - 1].after);
}
