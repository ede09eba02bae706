// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The property every reader of the exchange file must keep, whatever bytes come in: a refused
// input changes nothing; an accepted one gives a table whose export reads back, cell by cell, as
// what the input said, and which a second import of that export leaves as it is.

#include "fuzz/FuzzCheck.h"

#include "codeconv/Jislib.h"
#include "document/ExchangeCells.h"
#include "document/OfficerExchange.h"
#include "document/RecordForm.h"

#include <QByteArray>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

namespace exchange_fuzz {

// Officers a player may have made: names, a reading, a biography, values in and out of the
// lists; the other slots empty. Built once, so that every run starts from the same table.
inline const OfficerTable& Start()
{
    static const std::unique_ptr<OfficerTable> table = [] {
        auto t = std::make_unique<OfficerTable>();
        for (int slot = 0; slot < kSlotCount; slot += 7) {
            OfficerRecord& officer = (*t)[slot];
            officer.SetText(Field::Xing, "\xD5\xC5");              // 张
            officer.SetText(Field::Ming, "\xB7\xC9");              // 飞
            officer.SetText(Field::Yin, "zhang\\\x82");
            officer.SetText(Field::Story, "\xD1\xE0\xC8\xCB\r\n\"a\"");
            officer.SetValue(Field::Wuli, static_cast<std::uint16_t>(slot * 601));
            officer.SetValue(Field::Type, static_cast<std::uint16_t>(slot % 9));
            officer.SetValue(Field::Father, static_cast<std::uint16_t>(slot * 613));
            officer.SetSkills({static_cast<std::uint8_t>(slot), 0, 0, 0, 0, 0xFF});
        }
        return t;
    }();
    return *table;
}

// What a cell reads as against the officer `slot` of `table`, in a form that compares.
struct Meaning {
    std::int32_t number;
    std::optional<QString> text;
    std::optional<QByteArray> bytes;
    bool refused;
    bool operator==(const Meaning&) const = default;
};

inline Meaning MeaningOf(int column, const QString& cell, const OfficerTable& table, int slot, const RecordForm& shown)
{
    const CellRead read = ReadCell(ColumnAt(column), cell, {table, slot, TextMode::Simplified, shown});
    return {read.value.number, read.value.text, read.value.bytes, read.error.has_value()};
}

inline void Check(const ExchangeFormat& format, const ExchangeRead& read, std::optional<int> into)
{
    const OfficerTable& start = Start();
    static const std::unique_ptr<OfficerTable> pristine = std::make_unique<OfficerTable>(Start());
    if (!read.errors.isEmpty())
        return; // a refusal of the reader gives no sheet to import
    const OfficerImport imported = ImportOfficers(read.sheet, start, into);
    FUZZ_CHECK(std::memcmp(&start, pristine.get(), sizeof(OfficerTable)) == 0, "the import changed the table it was given");
    if (!imported.table) {
        FUZZ_CHECK(!imported.errors.isEmpty() && imported.officers.empty(), "a refused import says why and names no officer");
        return;
    }
    FUZZ_CHECK(imported.errors.isEmpty(), "an import that gives a table has no errors");
    FUZZ_CHECK(imported.officers.size() == read.sheet.rows.size(), "every row went into a slot");

    const QByteArray exported = ExportOfficers(format, *imported.table, imported.officers);
    const ExchangeRead again = format.Read(exported);
    FUZZ_CHECK(again.errors.isEmpty(), "an export reads back: %s", qPrintable(again.errors.join(u'\n')));
    FUZZ_CHECK(again.sheet.rows.size() == imported.officers.size(), "an export has a row per officer");
    for (std::size_t r = 0; r < read.sheet.rows.size(); ++r) {
        const int slot = imported.officers[r];
        const RecordForm shown = ReadRecordForm(*imported.table, slot);
        std::map<int, QString> written;
        for (const ExchangeCell& cell : again.sheet.rows[r].cells)
            written[cell.column] = cell.text;
        for (const ExchangeCell& cell : read.sheet.rows[r].cells) {
            if (into && cell.column == kIdColumn)
                continue; // the row went into the chosen slot, not its own
            const Meaning given = MeaningOf(cell.column, cell.text, *imported.table, slot, shown);
            const Meaning back = MeaningOf(cell.column, written[cell.column], *imported.table, slot, shown);
            FUZZ_CHECK(given == back, "row %zu, column %d: \"%s\" was imported, \"%s\" exported", r, cell.column,
                       qPrintable(cell.text), qPrintable(written[cell.column]));
        }
    }
    const OfficerImport twice = ImportOfficers(again.sheet, *imported.table);
    FUZZ_CHECK(twice.table && twice.changed.empty(), "the export imported again changes nothing: %s",
               qPrintable(twice.errors.join(u'\n')));
}

inline int Initialize()
{
    if (!LoadCodeTable())
        std::abort();
    return 0;
}

} // namespace exchange_fuzz
