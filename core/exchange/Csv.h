// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Comma-separated text as spreadsheets write it (RFC 4180): records end in CR LF (a lone LF or
// CR is taken too), a cell holding a separator, a quote or a line break is quoted, and a quote
// inside a quoted cell is doubled. The reader is strict: a stray quote is an error, not a guess.

struct CsvRecord {
    int line = 0; // the line of the text the record starts on, from 1
    QStringList cells;
};

struct CsvParse {
    std::vector<CsvRecord> records;
    // Set when the text is not well formed, naming the row (the record's number from 1, as a
    // spreadsheet numbers its rows); records are then partial.
    std::optional<QString> error;
    // Whether the last record ends with a line break, as every row a spreadsheet writes does.
    // A text cut inside its last record does not; an empty text counts as ended.
    bool ended = true;
};

// Splits a text into records. A line break inside a quoted cell stays in the cell as it was
// written. An empty last line is no record; an empty line elsewhere is a record of one empty
// cell. separator is ',' unless the text says otherwise (see GuessCsvSeparator).
CsvParse ReadCsv(const QString& text, QChar separator = u',');

// The separator of a text: the first of ',', ';' and tab found outside quotes on its first
// line, or ',' when there is none. Spreadsheets in some languages save with ';', and "Unicode
// text" with tabs.
QChar GuessCsvSeparator(const QString& text);

// One record, cells quoted where they need to be, ended by CR LF.
QString WriteCsvRecord(const QStringList& cells);
