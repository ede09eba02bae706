// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/ExchangeFormat.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// Officers to the rows of the exchange file and back, in any format (see ExchangeCells.h for
// what a cell holds). Export then import changes no byte of the table.

// The file of the given slots, in the given order. `mode` says what the table's texts hold; the
// file holds characters either way.
QByteArray ExportOfficers(const ExchangeFormat& format, const OfficerTable& table, const std::vector<int>& officers,
                          TextMode mode = TextMode::Simplified);

// The officers as CSV rows, as a spreadsheet takes them from the clipboard.
inline QByteArray ExportOfficerCsv(const OfficerTable& table, const std::vector<int>& officers,
                                   TextMode mode = TextMode::Simplified)
{
    return ExportOfficers(CsvExchange(), table, officers, mode);
}

// The slot a row's 编号 names, when it names one.
std::optional<int> RowSlot(const ExchangeSheet::Row& row);

struct OfficerImport {
    std::unique_ptr<OfficerTable> table; // the table after the import; null when there were errors
    std::vector<int> officers;           // the slots the rows replaced, in file order
    std::vector<int> changed;            // of those, the slots whose bytes the import changes
    QStringList errors;                  // each naming its row, its column and the reason
};

// Applies every row to a copy of the table, each replacing the fields its cells give in the
// slot its 编号 names (or, with intoSlot, the one row of the file into that slot). A row goes
// through the record editor's commit, so every check of a commit holds. Fields the row leaves
// out, and skill bits that carry no skill, keep their values. Any error anywhere gives no table.
OfficerImport ImportOfficers(const ExchangeSheet& sheet, const OfficerTable& table,
                             std::optional<int> intoSlot = std::nullopt, TextMode mode = TextMode::Simplified);
