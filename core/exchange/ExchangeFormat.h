// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>
#include <vector>

// The formats of the officer exchange file, each one class behind one interface: a new format is
// a new class and a line in ExchangeFormats(), nothing else moves. A format only turns cells into
// bytes and back; what a cell means for an officer is the same in every format.

// An exchange file as read, in any format: rows of cells, each cell under its column.
struct ExchangeCell {
    int column = -1; // an index into kExchangeColumns
    QString text;
};

struct ExchangeSheet {
    // How a row is named in messages: by the line a spreadsheet shows it on, or by the
    // officer's place in the file.
    enum class RowUnit : std::uint8_t { Line, Officer };
    struct Row {
        int row = 0; // Line: the row a spreadsheet shows it on, the header being row 1; Officer: from 1
        std::vector<ExchangeCell> cells; // the columns the row gives, in file order, each once
    };
    std::vector<Row> rows; // rows with some content, in file order
    RowUnit unit = RowUnit::Line;
    // The columns the file has that no officer's field goes by (a player's own 备注, a key of
    // its own), each once: read past, and named in the import's report.
    QStringList ignored;
};

struct ExchangeRead {
    ExchangeSheet sheet;
    QStringList errors; // empty when the file was understood
};

class ExchangeFormat {
public:
    virtual ~ExchangeFormat() = default;

    // The name --format takes ("csv").
    virtual QString Name() const = 0;
    // The file name extensions, lower case, without the dot, the usual one first.
    virtual QStringList Extensions() const = 0;
    // A file dialog's filter for the format, in the window's language.
    virtual QString Filter() const = 0;
    // The file of the given officers, each given as its cells in the order of kExchangeColumns.
    virtual QByteArray Write(const std::vector<QStringList>& officers) const = 0;
    // The file read whole or not at all: every error of the file's form, each naming its place.
    virtual ExchangeRead Read(const QByteArray& bytes) const = 0;

protected:
    ExchangeFormat() = default;
    ExchangeFormat(const ExchangeFormat&) = default;
    ExchangeFormat& operator=(const ExchangeFormat&) = default;
};

const ExchangeFormat& CsvExchange();
const ExchangeFormat& JsonExchange();

// Every format, CSV first.
std::span<const ExchangeFormat* const> ExchangeFormats();
// A format by its Name(), in any case; null for none.
const ExchangeFormat* ExchangeFormatNamed(const QString& name);
// The format a file's extension names, in any case; null for none.
const ExchangeFormat* ExchangeFormatOfPath(const QString& path);
// The format of a file: the one its extension names, else CSV, which the exchange file has
// always been (a spreadsheet's "Unicode text" .txt included).
const ExchangeFormat& ExchangeFormatFor(const QString& path);
// A save dialog's filters: every format's, CSV first, separated by ";;".
QString ExchangeSaveFilters();
// An open dialog's filters: every format's extensions at once, then every format's.
QString ExchangeOpenFilters();
// The names of the formats, "csv、json", for a message.
QString ExchangeFormatNames();

// Messages that name a place in a sheet: its row, and the column by its header in a CSV file
// or by its key in a JSON file.
QString AtRow(const ExchangeSheet& sheet, int row, const QString& reason);
QString AtCell(const ExchangeSheet& sheet, int row, int column, const QString& reason);
