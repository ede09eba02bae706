// SPDX-License-Identifier: GPL-3.0-or-later
// Rows pasted from a spreadsheet, as the window takes them: the clipboard's text ended by a line
// break, read as the exchange file's CSV (tab-separated as a spreadsheet copies), and a single
// row going into the selected slot.
//
// Input: one byte that selects a slot (its value modulo 110, or none from 220 up), then the text.
#include "fuzz/ExchangeCheck.h"

#include "document/Document.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return exchange_fuzz::Initialize();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::optional<int> selected = data[0] < 220 ? std::optional<int>(data[0] % kSlotCount) : std::nullopt;
    QByteArray text(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (!text.endsWith('\n') && !text.endsWith('\r'))
        text += "\r\n";
    ExchangeSheet sheet;
    const Outcome read = Document::ReadExchangeText(text, sheet);
    FUZZ_CHECK(read.done != read.error.has_value(), "a read is done or says why");
    if (!read.done)
        return 0;
    ExchangeRead rows{sheet, {}};
    exchange_fuzz::Check(CsvExchange(), rows, sheet.rows.size() == 1 ? selected : std::nullopt);
    return 0;
}
