// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Csv.h"

#include <QCoreApplication>

namespace {

bool IsLineBreak(QChar c)
{
    // Only CR and LF count as breaks, so any other character stays in the cell.
    return c == u'\r' || c == u'\n';
}

// The length of the line break at i (CR LF counts as one break of two characters), 0 for none.
qsizetype BreakLength(const QString& text, qsizetype i)
{
    // Returns 0 at the end of the text, so callers can use it as a test.
    if (i >= text.size() || !IsLineBreak(text[i]))
        return 0;
    // "\r\n" gives 2, a lone "\r" or "\n" gives 1, and "\n\r" counts as two breaks.
    return text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
}

} // namespace

CsvParse ReadCsv(const QString& text, QChar separator)
{
    // line counts physical lines for CsvRecord.line, while row counts records for the messages, so
    // a break inside quotes advances line but not row.
    CsvParse result;
    const qsizetype n = text.size();
    qsizetype i = 0;
    int line = 1;
    while (i < n) {
        CsvRecord record;
        record.line = line;
        const int row = static_cast<int>(result.records.size()) + 1;
        while (true) {
            QString cell;
            // Only a quote as the very first character opens a quoted cell; a quote after a blank
            // falls in an unquoted cell and is refused.
            if (i < n && text[i] == u'"') {
                ++i;
                while (true) {
                    // Ending inside quotes also clears ended.
                    if (i >= n) {
                        result.error = QCoreApplication::translate("Csv", "第 %1 行：有一个格子的引号直到文件末尾都没有结束，文件可能在这一行的中间断了。").arg(row);
                        result.ended = false;
                        return result;
                    }
                    if (text[i] == u'"') {
                        // Inside quotes, a doubled quote stands for one quote character.
                        if (i + 1 < n && text[i + 1] == u'"') {
                            cell += u'"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (const qsizetype b = BreakLength(text, i)) {
                        cell += text.mid(i, b);
                        i += b;
                        ++line;
                        continue;
                    }
                    cell += text[i++];
                }
                // After the closing quote, only a separator, a break or the end may follow, so
                // "a"b is refused.
                if (i < n && text[i] != separator && !IsLineBreak(text[i])) {
                    result.error = QCoreApplication::translate("Csv", "第 %1 行：引号结束后应是分隔符或换行。").arg(row);
                    return result;
                }
            } else {
                while (i < n && text[i] != separator && !IsLineBreak(text[i])) {
                    if (text[i] == u'"') {
                        result.error = QCoreApplication::translate("Csv", "第 %1 行：未加引号的格子里有引号。").arg(row);
                        return result;
                    }
                    cell += text[i++];
                }
            }
            record.cells << cell;
            // A separator always starts another cell, so "a," gives two cells, the last one empty.
            if (i < n && text[i] == separator) {
                ++i;
                continue;
            }
            break;
        }
        // b is 0 only at the end of the text, so ended records whether the last record had its
        // break; an empty text never enters the loop and keeps the default.
        const qsizetype b = BreakLength(text, i);
        i += b;
        ++line;
        result.ended = b > 0;
        result.records.push_back(std::move(record));
    }
    return result;
}

QChar GuessCsvSeparator(const QString& text)
{
    // A doubled quote toggles twice and leaves the state unchanged.
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && IsLineBreak(c))
            break;
        else if (!quoted && (c == u',' || c == u';' || c == u'\t'))
            return c;
    }
    return u',';
}

QString WriteCsvRecord(const QStringList& cells)
{
    // The writer always uses ',', whatever separator was read.
    QString out;
    for (qsizetype k = 0; k < cells.size(); ++k) {
        const QString& cell = cells[k];
        if (k > 0)
            out += u',';
        // Blanks at either end are quoted too, so that a spreadsheet keeps them.
        const bool quote = cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\r') || cell.contains(u'\n')
                           || cell.startsWith(u' ') || cell.endsWith(u' ');
        if (!quote) {
            out += cell;
            continue;
        }
        out += u'"';
        // Each quote is doubled, so a"b is written as "a""b".
        for (const QChar c : cell) {
            if (c == u'"')
                out += u'"';
            out += c;
        }
        out += u'"';
    }
    out += QStringLiteral("\r\n");
    return out;
}
