// SPDX-License-Identifier: GPL-3.0-or-later
// The exchange file as CSV, from any bytes: decoding, splitting, the header, every cell's reading
// and the record editor's commit. See ExchangeCheck.h for the property.
#include "fuzz/ExchangeCheck.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    return exchange_fuzz::Initialize();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    exchange_fuzz::Check(CsvExchange(), CsvExchange().Read(bytes), std::nullopt);
    return 0;
}
