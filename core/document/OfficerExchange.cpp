// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/OfficerExchange.h"

#include "document/ExchangeCells.h"
#include "document/RecordForm.h"
#include "officers/Roster.h"
#include "officers/Skills.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// One row applied to the table through the record editor's commit. The commit cannot keep
// everything the file may hold (a choice byte with no entry, a relation of 860 to 65534, skill
// bits that carry no skill, 读音 bytes that are not GBK), so those fields are settled here
// and put back after it; the commit still checks the numbers and the texts.
class RowImport {
public:
    // Reads the slot's current record into shown_ and copies it into form_; that copy works only
    // because shown_ is declared before form_. The choice bytes, relation values and skill bytes
    // are taken raw from the table so that values the form cannot express survive the row
    // untouched.
    RowImport(const ExchangeSheet& sheet, const ExchangeSheet::Row& row, OfficerTable& table, int slot, TextMode mode)
        : sheet_(sheet), row_(row), table_(table), slot_(slot), mode_(mode), shown_(ReadRecordForm(table, slot, mode)),
          form_(shown_)
    {
        for (int i = 0; i < FormChoice::Count; ++i)
            choices_[i] = static_cast<std::uint8_t>(FieldValue(table, FormChoice::kFields[i], slot));
        for (int i = 0; i < FormRelation::Count; ++i)
            relations_[i] = FieldValue(table, FormRelation::kFields[i], slot);
        skills_ = table[slot].Skills();
    }

    // Errors go into the list shared by every row of the import, so this row's errors are counted
    // from its starting size.
    void Run(QStringList& errors)
    {
        const qsizetype before = errors.size();
        const CellContext context{table_, slot_, mode_, shown_};
        for (const ExchangeCell& cell : row_.cells) {
            const ExchangeColumn& column = ColumnAt(cell.column);
            // The slot was already settled from 编号 (or from intoSlot) before this row was handed
            // over, so the column is not applied as a field.
            if (column.kind == ExchangeColumn::Kind::Id)
                continue;
            const CellRead read = ReadCell(column, cell.text, context);
            if (read.error)
                errors << AtCell(sheet_, row_.row, cell.column, *read.error);
            else
                Take(column, read.value);
        }
        // Each cell is read and reported before anything is committed, so one row can report
        // several bad cells at once.
        if (errors.size() > before)
            return; // the commit would only repeat what is already said

        // A byte inside the choice list becomes its entry index, and anything else becomes -1. For
        // example, with 5 entries a byte of 7 gives -1 here, and the line after the commit writes
        // 7 back.
        for (int i = 0; i < FormChoice::Count; ++i)
            form_.choices[i] = choices_[i] < InfoOf(FormChoice::kFields[i]).choices.size() ? choices_[i] : -1;
        for (int i = 0; i < FormRelation::Count; ++i)
            form_.relations[i] = RelationToPosition(relations_[i]);
        form_.skills = skills_;
        // The commit writes the texts and numbers into the scratch table. It refuses out-of-range
        // numbers and bad texts, and its error is mapped to a column by CommitError.
        if (const auto error = CommitRecordForm(form_, shown_, table_, slot_, mode_, FixIn::Import)) {
            errors << CommitError(*error);
            return;
        }
        // These run only after a successful commit, and they overwrite whatever the commit stored
        // for the choices, relations and skills with the raw values gathered from the cells.
        for (int i = 0; i < FormChoice::Count; ++i)
            SetFieldValue(table_, FormChoice::kFields[i], slot_, choices_[i]);
        for (int i = 0; i < FormRelation::Count; ++i)
            SetFieldValue(table_, FormRelation::kFields[i], slot_, relations_[i]);
        table_[slot_].SetSkills(skills_);
        // 读音 arrives as bytes, so it bypasses the form's text conversion. For example, 3 bytes
        // fill positions 0 to 2 and put '\0' at 3, and later bytes of the field stay as they were.
        if (yin_) {
            // As a commit stores a text: the bytes and a terminator; the rest keeps its bytes.
            const std::span<char> field = table_[slot_].Bytes(Field::Yin);
            std::copy(yin_->cbegin(), yin_->cend(), field.begin());
            field[static_cast<std::size_t>(yin_->size())] = '\0';
        }
    }

private:
    // A skill column sets its bit for a nonzero value and clears it for zero. Skill bits that no
    // column names keep their table values.
    void Take(const ExchangeColumn& column, const CellValue& value)
    {
        if (column.kind == ExchangeColumn::Kind::Skill) {
            const SkillInfo& skill = kSkills[static_cast<std::size_t>(column.skill)];
            if (value.number)
                skills_[skill.byte] |= skill.mask;
            else
                skills_[skill.byte] &= static_cast<std::uint8_t>(~skill.mask);
            return;
        }
        const int position = FormPosition(column.field);
        switch (InfoOf(column.field).kind) {
        case FieldKind::Text:
            // A cell that decoded to bytes (读音) is held in yin_ for the write after the commit.
            // Any other text goes through the form, so the commit converts and checks it.
            if (value.bytes)
                yin_ = value.bytes;
            else if (value.text)
                form_.texts[position] = *value.text;
            break;
        case FieldKind::Choice: choices_[position] = static_cast<std::uint8_t>(value.number); break;
        case FieldKind::Number: form_.numbers[position] = QString::number(value.number); break; // the commit checks the range
        case FieldKind::Relation: relations_[position] = static_cast<std::uint16_t>(value.number); break;
        // These kinds are not written through a field column: skills arrive through their own
        // columns above.
        case FieldKind::Skills:
        case FieldKind::Registered: break;
        }
    }

    // A failed commit names the field at fault, and so the column; its message leaves the label
    // to the cell's place and advises importing again (FixIn::Import).
    QString CommitError(const Error& error) const
    {
        // The loop runs only when the error names a field. It picks the first column bound to that
        // field, and otherwise the message falls back to the row as a whole.
        for (int k = 0; error.field && k < kExchangeColumnCount; ++k)
            if (ColumnAt(k).kind == ExchangeColumn::Kind::Field && ColumnAt(k).field == *error.field)
                return AtCell(sheet_, row_.row, k, error.message);
        return AtRow(sheet_, row_.row, error.message);
    }

    const ExchangeSheet& sheet_;
    const ExchangeSheet::Row& row_;
    OfficerTable& table_;
    const int slot_;
    const TextMode mode_;
    const RecordForm shown_;
    RecordForm form_;
    // Raw values gathered from the table and the cells, applied after the commit. yin_ stays empty
    // unless the row has a 读音 cell.
    std::array<std::uint8_t, FormChoice::Count> choices_{};
    std::array<std::uint16_t, FormRelation::Count> relations_{};
    std::array<std::uint8_t, kSkillBytes> skills_{};
    std::optional<QByteArray> yin_;
};

// Returns the row's cell in the 编号 column, or null when the row has none.
const ExchangeCell* IdCell(const ExchangeSheet::Row& row)
{
    const auto at = std::ranges::find(row.cells, kIdColumn, &ExchangeCell::column);
    return at == row.cells.end() ? nullptr : &*at;
}

} // namespace

// Each slot listed in officers becomes one row of cells in kExchangeColumns order, read through
// the same record form the editor shows. The format then turns the rows into file bytes.
QByteArray ExportOfficers(const ExchangeFormat& format, const OfficerTable& table, const std::vector<int>& officers,
                          TextMode mode)
{
    std::vector<QStringList> rows;
    for (const int slot : officers) {
        const RecordForm shown = ReadRecordForm(table, slot, mode);
        const CellContext context{table, slot, mode, shown};
        QStringList cells;
        for (const ExchangeColumn& column : kExchangeColumns)
            cells << ExportCell(column, context);
        rows.push_back(std::move(cells));
    }
    return format.Write(rows);
}

std::optional<int> RowSlot(const ExchangeSheet::Row& row)
{
    const ExchangeCell* id = IdCell(row);
    if (!id)
        return std::nullopt;
    // 编号 needs no officer to be read.
    static const OfficerTable none{};
    static const RecordForm shown{};
    const CellRead read = ReadCell(ColumnAt(kIdColumn), id->text, {none, 0, TextMode::Simplified, shown});
    const std::int32_t number = read.value.number;
    // Only numbers from kFirstOfficerNumber through kFirstOfficerNumber + kSlotCount - 1 name a
    // slot. For example, kFirstOfficerNumber + 3 gives slot 3.
    if (read.error || number < kFirstOfficerNumber || number >= kFirstOfficerNumber + kSlotCount)
        return std::nullopt;
    return number - kFirstOfficerNumber;
}

OfficerImport ImportOfficers(const ExchangeSheet& sheet, const OfficerTable& table, std::optional<int> intoSlot,
                             TextMode mode)
{
    OfficerImport result;
    if (sheet.rows.empty()) {
        result.errors << QCoreApplication::translate("OfficerCsv", "文件里没有武将。");
        return result;
    }
    // intoSlot needs a slot inside the table and a file of exactly one row.
    if (intoSlot && (*intoSlot < 0 || *intoSlot >= kSlotCount || sheet.rows.size() != 1)) {
        result.errors << QCoreApplication::translate("OfficerCsv", "文件里有 %1 名武将；导入到选中的武将时文件里只能有一名。").arg(sheet.rows.size());
        return result;
    }
    // A CSV file names 编号 once in its header; a JSON file in each officer.
    if (!intoSlot && sheet.unit == ExchangeSheet::RowUnit::Line && !IdCell(sheet.rows.front())) {
        // This is reported against row 1, the header, and nothing further is read.
        result.errors << AtRow(sheet, 1, QCoreApplication::translate("OfficerCsv", "缺少“编号”列，不知道每行是哪一名武将。"));
        return result;
    }

    // Rows are applied to this copy, so the caller's table is never touched. A later row sees
    // earlier rows' changes only in their own slots, because each slot is taken once.
    auto scratch = std::make_unique<OfficerTable>(table);
    // Zero marks a slot no row has named yet, so the row number stored for a slot must be nonzero.
    std::array<int, kSlotCount> rowOfSlot{};
    for (const ExchangeSheet::Row& row : sheet.rows) {
        if (!intoSlot && !IdCell(row)) {
            result.errors << AtRow(sheet, row.row, QCoreApplication::translate("Exchange", "缺少“Number”，不知道是哪一名武将。"));
            continue;
        }
        std::optional<int> slot = intoSlot ? intoSlot : RowSlot(row);
        if (!slot) {
            result.errors << AtCell(sheet, row.row, kIdColumn,
                                    QCoreApplication::translate("OfficerCsv", "应为 %1 到 %2 的武将编号").arg(kFirstOfficerNumber).arg(kFirstOfficerNumber + kSlotCount - 1));
            continue;
        }
        int& seen = rowOfSlot[static_cast<std::size_t>(*slot)];
        if (seen != 0) {
            result.errors << AtCell(sheet, row.row, kIdColumn,
                                    sheet.unit == ExchangeSheet::RowUnit::Line
                                        ? QCoreApplication::translate("OfficerCsv", "与第 %1 行是同一名武将").arg(seen)
                                        : QCoreApplication::translate("Exchange", "与第 %1 个武将是同一名武将").arg(seen));
            continue;
        }
        seen = row.row;
        // Rows keep being applied after an error elsewhere, so that one pass reports every faulty
        // row.
        RowImport(sheet, row, *scratch, *slot, mode).Run(result.errors);
        result.officers.push_back(*slot);
    }
    // Any error from any row discards the scratch table and the list of slots, leaving
    // result.table null.
    if (!result.errors.isEmpty()) {
        result.officers.clear();
        return result;
    }
    // The changed slots are found by comparing the scratch record with the original slot by slot,
    // so a row that rewrote identical bytes is left out.
    for (const int slot : result.officers)
        if ((*scratch)[slot] != table[slot])
            result.changed.push_back(slot);
    result.table = std::move(scratch);
    return result;
}
