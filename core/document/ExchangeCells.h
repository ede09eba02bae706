// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/RecordForm.h"
#include "exchange/ExchangeColumns.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What one cell of the exchange file holds for one column of one officer, the same in every
// format:
// - Numbers are decimal.
// - A choice is its entry's text; a byte with no entry is written as its number and read back
//   as that byte.
// - A relation is a roster number, "无" for none (65535); any other stored value is written as
//   its number and read back as that value.
// - Texts are Unicode; 列传 keeps its line breaks inside the cell.
// - 读音 is bytes the program never converts: printable ASCII as itself, "\\" for a backslash,
//   "\xHH" for any other byte. Reading back also takes other characters as their GBK bytes.
// - A skill is "1" when the officer has it and empty otherwise ("0" reads as empty).

// The officer a cell is read for, as the record editor shows it.
struct CellContext {
    const OfficerTable& table;
    int slot;
    TextMode mode;
    const RecordForm& shown; // ReadRecordForm of the slot in `mode`
};

// The names a relation cell may give: the game's persons and the table's officers, as the
// relation lists show them in `mode`.
QStringList ExchangeRoster(const OfficerTable& table, TextMode mode);

// What a cell says, by its column's kind.
struct CellValue {
    // Number: the integer, whose range the commit checks; Choice: the byte; Relation: the stored
    // value; Skill: 1 when the officer has it, else 0.
    std::int32_t number = 0;
    // Text but 读音: the text to commit; none when the cell is the text as stored, whose bytes
    // then stay, whatever they are.
    std::optional<QString> text;
    // 读音: its bytes when they differ from the stored ones.
    std::optional<QByteArray> bytes;
};

struct CellRead {
    CellValue value;
    std::optional<QString> error; // why the cell was refused, without its place
};

// The one reading of a cell for a column of the officer in `context`. 编号 reads as its number.
CellRead ReadCell(const ExchangeColumn& column, const QString& cell, const CellContext& context);

// The cell of a column for the officer in `context`: what ReadCell reads back to the stored value.
QString ExportCell(const ExchangeColumn& column, const CellContext& context);
