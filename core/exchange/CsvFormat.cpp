// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange file as a CSV table that spreadsheets open: a header row of labels, one row per
// officer. The file is UTF-8 with a byte order mark, so that spreadsheets keep the Chinese.
#include "exchange/Csv.h"
#include "exchange/ExchangeColumns.h"
#include "exchange/ExchangeFormat.h"
#include "exchange/ExchangeText.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

bool Blank(const QStringList& cells)
{
    return std::ranges::all_of(cells, [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

class CsvFormat final : public ExchangeFormat {
public:
    QString Name() const override { return QStringLiteral("csv"); }
    QStringList Extensions() const override { return {QStringLiteral("csv")}; }
    QString Filter() const override { return QCoreApplication::translate("Exchange", "CSV 表格 (*.csv)"); }

    QByteArray Write(const std::vector<QStringList>& officers) const override
    {
        QString text = WriteCsvRecord(ExchangeColumnLabels());
        for (const QStringList& cells : officers)
            text += WriteCsvRecord(cells);
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }

    // Columns may come in any order and any may be left out; a column of no officer's field is
    // read past, a repeated one is an error. Every row must have exactly the header's number of
    // cells, and a file that ends inside a row (inside quotes, inside a character or without the
    // line break that ends every row) is refused, naming the row. Empty lines are skipped.
    ExchangeRead Read(const QByteArray& bytes) const override
    {
        ExchangeRead result;
        ExchangeSheet& sheet = result.sheet;
        const DecodedText decoded = DecodeExchangeText(bytes);
        if (decoded.error) {
            result.errors << *decoded.error;
            return result;
        }
        const CsvParse parse = ReadCsv(decoded.text, GuessCsvSeparator(decoded.text));
        if (parse.error) {
            result.errors << *parse.error;
            return result;
        }
        // Every row a spreadsheet writes ends with a line break, the last one too: a file that
        // ends inside a row was cut, and its last row would read with cells missing or shortened.
        if (!parse.ended || decoded.cut) {
            const std::size_t row = parse.ended ? parse.records.size() + 1 : parse.records.size();
            result.errors << AtRow(sheet, static_cast<int>(row),
                                   QCoreApplication::translate("OfficerCsv", "文件在这一行的中间就结束了（每一行都应以换行结束），文件不完整。"
                                                                             "请重新导出或重新保存后再导入。"));
            return result;
        }
        if (parse.records.empty()) {
            result.errors << QCoreApplication::translate("OfficerCsv", "文件是空的，没有标题行。");
            return result;
        }

        const QStringList& header = parse.records.front().cells;
        std::vector<int> columns;
        for (const QString& cell : header) {
            const QString label = cell.trimmed();
            const int column = label.isEmpty() ? -1 : ExchangeColumnOfHeader(label);
            if (!label.isEmpty() && column < 0 && !sheet.ignored.contains(label))
                sheet.ignored << label;
            else if (column >= 0 && std::ranges::find(columns, column) != columns.end())
                result.errors << AtRow(sheet, 1, QCoreApplication::translate("OfficerCsv", "“%1”列出现了不止一次。").arg(label));
            columns.push_back(column);
        }
        // Another encoding read as GBK gives column names of strange characters; the one true
        // error is the encoding.
        if (!sheet.ignored.isEmpty() && decoded.guessedGbk && !LooksLikeGbk(bytes)) {
            result.errors = QStringList{OtherEncodingError()};
            sheet.ignored.clear();
            return result;
        }
        if (!result.errors.isEmpty())
            return result; // the rows' cells mean nothing under a header that is not understood

        for (std::size_t r = 1; r < parse.records.size(); ++r) {
            const QStringList& cells = parse.records[r].cells;
            const int row = static_cast<int>(r) + 1;
            if (cells.size() == 1 && cells.front().isEmpty())
                continue; // an empty line
            // A row short of a cell or over one is a cut or a broken row, never read by guessing.
            if (cells.size() != header.size()) {
                result.errors << AtRow(sheet, row,
                                       QCoreApplication::translate("OfficerCsv", "有 %1 个格子，标题行有 %2 个；这一行不完整，或多了、少了分隔符。")
                                           .arg(cells.size())
                                           .arg(header.size()));
                continue;
            }
            if (Blank(cells))
                continue;
            ExchangeSheet::Row read{row, {}};
            for (qsizetype k = 0; k < cells.size(); ++k) {
                const int column = columns[static_cast<std::size_t>(k)];
                if (column >= 0)
                    read.cells.push_back({column, cells[k]});
                else if (header[k].trimmed().isEmpty() && !cells[k].trimmed().isEmpty()) {
                    result.errors << AtRow(sheet, row, QCoreApplication::translate("OfficerCsv", "第 %1 格所在的列没有列名。").arg(k + 1));
                    break;
                }
            }
            sheet.rows.push_back(std::move(read));
        }
        return result;
    }
};

} // namespace

const ExchangeFormat& CsvExchange()
{
    static const CsvFormat format;
    return format;
}
