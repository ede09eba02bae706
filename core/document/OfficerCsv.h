// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMode.h"

#include "officers/OfficerTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// The officer exchange file: a CSV table that spreadsheets open, one row per officer.
//
// Columns, under the editor's labels: 编号 (officer number), the texts, 性别, the numbers, the
// other choices, the relations, 列传, then one column per skill under its caption.
// - Numbers are decimal.
// - A choice is its entry's text; a byte with no entry is written as its number and read back
//   as that byte.
// - A relation is a roster number, "无" for none (65535); any other stored value is written as
//   its number and read back as that value.
// - Texts are Unicode; 列传 keeps its line breaks inside the cell.
// - 读音 is bytes the program never converts: printable ASCII as itself, "\\" for a backslash,
//   "\xHH" for any other byte. Reading back also takes other characters as their GBK bytes.
// - A skill is "1" when the officer has it and empty otherwise ("0" reads as empty).
// Export then import changes no byte of the table.

// The column labels in the order an export writes them, in the window's language.
QStringList OfficerCsvLabels();

// The column (an index into OfficerCsvLabels) a header names: a label in any of the window's
// languages, or a field's own name ("Wuli", in any case); -1 for none.
int OfficerCsvColumn(const QString& label);

// The file for the given slots, in the given order: UTF-8 with a byte order mark, so that
// spreadsheets keep the Chinese, and a header row. `mode` says what the table's texts hold; the
// file holds characters either way.
QByteArray ExportOfficerCsv(const OfficerTable& table, const std::vector<int>& officers,
                            TextMode mode = TextMode::Simplified);

// An exchange file read and split into cells, its header understood.
struct OfficerCsv {
    struct Row {
        int row = 0; // the row a spreadsheet shows it on; the header is row 1
        QStringList cells;
    };
    std::vector<int> columns; // per cell position, the column (an index into OfficerCsvLabels), -1 for ignored
    std::vector<Row> rows;    // rows with some content, in file order
};

struct OfficerCsvRead {
    OfficerCsv csv;
    QStringList errors; // empty when the file was understood
};

// Decodes (UTF-8 with or without a byte order mark, UTF-16 with one, or else GBK as a Chinese
// spreadsheet may save it; a file in any other encoding is refused as such), splits and reads
// the header. Columns may come in any order and any may be left out; an unknown or repeated
// column is an error. The file is read whole or not at all: every row must have exactly the
// header's number of cells, and a file that ends inside a row (inside quotes, inside a
// character or without the line break that ends every row) is refused, naming the row.
// Empty lines are skipped.
OfficerCsvRead ParseOfficerCsv(const QByteArray& bytes);

// As ParseOfficerCsv, reading the named file first the way the officer file is read: only a
// regular file of a sensible size, opened so that a FIFO or a device never blocks the program.
OfficerCsvRead ReadOfficerCsvFile(const QString& path);

// Writes the bytes to the named file through the officer file's atomic replace: a replaced file
// keeps its permissions and owner, a link keeps pointing at it. On failure returns a message
// that says what happened to the file.
[[nodiscard]] std::optional<QString> WriteOfficerCsvFile(const QString& path, const QByteArray& bytes);

// The slot a row's 编号 names, when it names one.
std::optional<int> RowSlot(const OfficerCsv& csv, const OfficerCsv::Row& row);

struct OfficerCsvImport {
    std::unique_ptr<OfficerTable> table; // the table after the import; null when there were errors
    std::vector<int> officers;           // the slots the rows replaced, in file order
    std::vector<int> changed;            // of those, the slots whose bytes the import changes
    QStringList errors;                  // each naming its row, its column and the reason
};

// Applies every row to a copy of the table, each replacing the fields its columns give in the
// slot its 编号 names (or, with intoSlot, the one row of the file into that slot). A row goes
// through the record editor's commit, so every check of a commit holds. Fields whose column is
// left out, and skill bits that carry no skill, keep their values. Any error anywhere gives no
// table.
OfficerCsvImport ImportOfficerCsv(const OfficerCsv& csv, const OfficerTable& table,
                                  std::optional<int> intoSlot = std::nullopt,
                                  TextMode mode = TextMode::Simplified);
