// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ExchangeFormat.h"

#include "exchange/ExchangeColumns.h"

#include <QCoreApplication>
#include <QFileInfo>

std::span<const ExchangeFormat* const> ExchangeFormats()
{
    // Built on the first call. Its order puts CSV first in the filters and names, and decides
    // which format wins if two list the same extension.
    static const ExchangeFormat* const formats[] = {&CsvExchange(), &JsonExchange()};
    return formats;
}

const ExchangeFormat* ExchangeFormatNamed(const QString& name)
{
    // Compared without case, so "JSON" and "Json" both select json.
    for (const ExchangeFormat* format : ExchangeFormats())
        if (format->Name().compare(name, Qt::CaseInsensitive) == 0)
            return format;
    return nullptr;
}

const ExchangeFormat* ExchangeFormatOfPath(const QString& path)
{
    // The suffix is the text after the last dot, lowercased: "a.tar.JSON" gives "json". A name
    // without a dot gives an empty suffix.
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const ExchangeFormat* format : ExchangeFormats())
        if (format->Extensions().contains(suffix))
            return format;
    return nullptr;
}

const ExchangeFormat& ExchangeFormatFor(const QString& path)
{
    const ExchangeFormat* format = ExchangeFormatOfPath(path);
    // An unknown or missing extension falls back to CSV rather than null.
    return format ? *format : CsvExchange();
}

QString ExchangeSaveFilters()
{
    QStringList filters;
    for (const ExchangeFormat* format : ExchangeFormats())
        filters << format->Filter();
    return filters.join(QStringLiteral(";;"));
}

QString ExchangeOpenFilters()
{
    QStringList patterns;
    for (const ExchangeFormat* format : ExchangeFormats())
        for (const QString& extension : format->Extensions())
            patterns << QStringLiteral("*.") + extension;
    // The first filter gathers every format's patterns, "*.json" among them, separated by spaces.
    // Each format's own filter follows.
    return QCoreApplication::translate("Exchange", "武将交换文件 (%1)").arg(patterns.join(u' ')) + QStringLiteral(";;")
           + ExchangeSaveFilters();
}

QString ExchangeFormatNames()
{
    QStringList names;
    for (const ExchangeFormat* format : ExchangeFormats())
        names << format->Name();
    // Joined with the Chinese enumeration comma.
    return names.join(QStringLiteral("、"));
}

QString AtRow(const ExchangeSheet& sheet, int row, const QString& reason)
{
    // JSON sheets number officers from 1 within the array; CSV sheets number the line a
    // spreadsheet shows.
    if (sheet.unit == ExchangeSheet::RowUnit::Officer)
        return QCoreApplication::translate("Exchange", "第 %1 个武将：%2").arg(row).arg(reason);
    return QCoreApplication::translate("OfficerCsv", "第 %1 行：%2").arg(row).arg(reason);
}

QString AtCell(const ExchangeSheet& sheet, int row, int column, const QString& reason)
{
    if (sheet.unit == ExchangeSheet::RowUnit::Officer)
        return QCoreApplication::translate("Exchange", "第 %1 个武将的“%2”：%3").arg(row).arg(ExchangeColumnKey(column), reason);
    return QCoreApplication::translate("OfficerCsv", "第 %1 行“%2”列：%3").arg(row).arg(ExchangeColumnLabel(column), reason);
}
