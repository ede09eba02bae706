#include "document/Document.h"

#include "document/OfficerList.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"

#include <QScopeGuard>
#include <algorithm>

namespace {

QString OfficerName(const OfficerTable& table, int slot)
{
    return QStringLiteral("%1 %2").arg(kFirstOfficerNumber + slot).arg(GbkToString(RosterName(table, slot)));
}

constexpr qsizetype kErrorsShown = 15;
constexpr std::size_t kOfficersShown = 15;

QString ImportRefused(const QStringList& errors)
{
    QString text = QStringLiteral("导入未完成，没有改动任何武将：\n") + errors.mid(0, kErrorsShown).join(u'\n');
    if (errors.size() > kErrorsShown)
        text += QStringLiteral("\n……另有 %1 处错误。").arg(errors.size() - kErrorsShown);
    return text;
}

// What an import changed: how many officers the file held, and which ones now differ.
QString ImportDone(const OfficerTable& table, std::size_t held, const std::vector<int>& changed)
{
    QString text = QStringLiteral("已导入文件中的 %1 名武将，其中 %2 名有改动：").arg(held).arg(changed.size());
    for (std::size_t k = 0; k < changed.size() && k < kOfficersShown; ++k)
        text += u'\n' + OfficerName(table, changed[k]);
    if (changed.size() > kOfficersShown)
        text += QStringLiteral("\n……另有 %1 名。").arg(changed.size() - kOfficersShown);
    return text + QStringLiteral("\n导入可以撤销，保存前不会写入存档。");
}

Error ErrorOf(const FormError& error)
{
    return {error.message, error.advice, error.field};
}

SlotNames LoadedNames(const OfficerTable& table, int slot)
{
    return {ListName(table, slot), RosterName(table, slot)};
}

SlotNames CommittedNames(const OfficerTable& table, int slot)
{
    return {CommittedListName(table, slot), CommittedRosterName(table, slot)};
}

} // namespace

Document::Document(QString marksFolder, QObject* parent)
    : QObject(parent)
    , mark_(std::move(marksFolder))
{
    connect(&watch_, &FileWatch::changedOnDisk, this, &Document::changedOnDisk);
}

Document::~Document() = default;

bool Document::IsModified() const
{
    return !(*table_ == *saved_);
}

Outcome Document::Open(const QString& path, Allow allow)
{
    if (IsOpen() && IsModified() && !allow.dropUnsaved)
        return Outcome::Ask(Question::UnsavedEdits,
                            QStringLiteral("已确认的修改尚未保存。打开其他文件会丢失这些修改。"));
    // Reloading the file this document holds is not opening it anew.
    if (path != fileName_ && !allow.openElsewhere && mark_.HeldElsewhere(path))
        return Outcome::Ask(Question::OpenElsewhere,
                            QStringLiteral("文件“%1”已在另一个 Quillmark 窗口中打开。\n\n"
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
                            QStringLiteral("已确认的修改尚未保存。重新载入会丢失这些修改。"));
    return Load(fileName_);
}

// A failed load changes nothing: not the table, the names, the history nor the file name.
Outcome Document::Load(const QString& path)
{
    QByteArray bytes;
    auto read = std::make_unique<OfficerTable>();
    if (const std::optional<QString> error = ReadOfficerFile(path, *read, &bytes))
        return Outcome::Fail({*error, {}, std::nullopt});
    *table_ = *read; // in place: front-ends may hold on to the table
    *saved_ = *table_;
    for (int slot = 0; slot < kSlotCount; ++slot)
        names_[static_cast<std::size_t>(slot)] = LoadedNames(*table_, slot);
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
    watch_.SetBusy(true);
    const auto idle = qScopeGuard([this] { watch_.SetBusy(false); });
    SaveOptions options;
    if (fileName_ == watch_.Path() && !allow.overwriteChanged)
        options.expected = watch_.Known();
    options.allowReadOnly = allow.readOnly;
    OfficerFileSave result = WriteOfficerFileIfUnchanged(fileName_, *table_, options);
    if (result.changedOnDisk)
        return Outcome::Ask(Question::ChangedOnDisk,
                            QStringLiteral("文件“%1”在载入或上次保存之后被其他程序（例如游戏）改动了。\n\n"
                                           "覆盖：用编辑器里的武将覆盖文件里的武将（其他程序的改动会丢失）；\n"
                                           "重新载入：读入文件现在的内容（编辑器里未保存的修改会丢失）；\n"
                                           "取消：不保存，什么也不改。")
                                .arg(fileName_));
    if (result.readOnly)
        // Someone made the file read-only, perhaps to keep its officers as they are.
        return Outcome::Ask(Question::ReadOnly,
                            QStringLiteral("文件“%1”是只读的：谁都没有写入它的权限，也许是有意防止它被改动。\n\n"
                                           "仍要保存吗？保存后它仍是只读的。")
                                .arg(fileName_));
    if (result.error)
        return Outcome::Fail({*result.error, {}, std::nullopt});
    watch_.Track(fileName_, result.written);
    *saved_ = *table_;
    return Outcome::Done();
}

Outcome Document::Commit(int slot, const RecordForm& current, const RecordForm& shown, Allow allow)
{
    if (slot < 0 || slot >= kSlotCount)
        return Outcome::Fail({QStringLiteral("没有编号为 %1 的武将。").arg(kFirstOfficerNumber + slot), {}, std::nullopt});
    // Tried on a copy first, so that a refusal comes before any question about the kanji.
    auto committed = std::make_unique<OfficerTable>(*table_);
    if (const std::optional<FormError> error = CommitRecordForm(current, shown, *committed, slot))
        return Outcome::Fail(ErrorOf(*error));
    if (!allow.replaceUnshown) {
        if (const QStringList losing = TextsLosingKanji(current, shown, *table_, watch_.Known(), slot); !losing.isEmpty())
            return Outcome::Ask(Question::ReplacesUnshown,
                                QStringLiteral("“%1”在文件中含有本程序无法显示的日文汉字（显示为“? ”）。"
                                               "确认修改后，这些字将被“? ”替换，游戏中也将如此显示。要继续吗？")
                                    .arg(losing.join(QStringLiteral("”、“"))));
    }
    Step step{QStringLiteral("确认修改"), {CaptureSlot(*table_, slot)}, {}, {Names(slot)}, {}};
    *table_ = *committed;
    names_[static_cast<std::size_t>(slot)] = CommittedNames(*table_, slot);
    step.after = {CaptureSlot(*table_, slot)};
    step.namesAfter = {Names(slot)};
    Push(std::move(step));
    emit slotsChanged({slot});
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

Outcome Document::Import(const QString& path, std::optional<int> intoSlot)
{
    OfficerCsv csv;
    if (Outcome read = ReadExchangeFile(path, csv); !read.done)
        return read;
    return Import(csv, intoSlot);
}

Outcome Document::Import(const OfficerCsv& csv, std::optional<int> intoSlot)
{
    OfficerCsvImport result = ImportOfficerCsv(csv, *table_, intoSlot);
    if (!result.table)
        return Outcome::Fail({ImportRefused(result.errors), {}, std::nullopt});
    if (result.changed.empty())
        return Outcome::Done(
            QStringLiteral("文件中的 %1 名武将与现有的完全相同，没有改动任何武将。").arg(csv.rows.size()));
    // One step of the history; only the changed which differ from the table as it is.
    ChangeSlots(QStringLiteral("导入武将"), result.changed, [&](OfficerTable& table) { table = *result.table; });
    return Outcome::Done(ImportDone(*table_, csv.rows.size(), result.changed));
}

Outcome Document::Export(const QString& path, const std::vector<int>& which) const
{
    if (const std::optional<QString> error = WriteOfficerCsvFile(path, ExportOfficerCsv(*table_, which)))
        return Outcome::Fail({*error, {}, std::nullopt});
    return Outcome::Done(QStringLiteral("已导出 %1 名武将到“%2”。").arg(which.size()).arg(path));
}

void Document::ChangeSlots(const QString& text, const std::vector<int>& which,
                           const std::function<void(OfficerTable&)>& change)
{
    Step step{text, CaptureSlots(*table_, which), {}, {}, {}};
    for (int slot : which)
        step.namesBefore.push_back(Names(slot));
    change(*table_);
    for (int slot : which) {
        names_[static_cast<std::size_t>(slot)] = LoadedNames(*table_, slot);
        step.namesAfter.push_back(Names(slot));
    }
    step.after = CaptureSlots(*table_, which);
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

void Document::Apply(const std::vector<SlotSnapshot>& fields, const std::vector<SlotNames>& names)
{
    std::vector<int> which;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        RestoreSlot(*table_, fields[i]);
        names_[static_cast<std::size_t>(fields[i].slot)] = names[i];
        which.push_back(fields[i].slot);
    }
    emit slotsChanged(which);
    emit historyChanged();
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
    Apply(steps_[done_].before, steps_[done_].namesBefore);
}

void Document::Redo()
{
    if (!CanRedo())
        return;
    ++done_;
    Apply(steps_[done_ - 1].after, steps_[done_ - 1].namesAfter);
}
