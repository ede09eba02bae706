// SPDX-License-Identifier: GPL-3.0-or-later
#include "codeconv/Jislib.h"
#include "officers/OfficerFile.h"
#include "officers/Fields.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A temporary officer file built from a table in which every slot has the same surname, given name
// and 140-byte story, with the path and table kept for the benchmarks.
struct Fixture {
    QTemporaryDir dir;
    QString path;
    OfficerTable table;

    Fixture()
    {
        LoadCodeTable();
        path = dir.filePath(QStringLiteral("TPERSON.S10"));
        // Sixteen bytes longer than kOfficerFileSize and filled with one repeated byte before the
        // records are patched in.
        QByteArray bytes(kOfficerFileSize + 16, '\x5A');
        for (int slot = 0; slot < kSlotCount; ++slot) {
            table[slot].SetText(Field::Xing, "\xC1\xF5");
            table[slot].SetText(Field::Ming, "\xB1\xB8");
            table[slot].SetText(Field::Story, std::string(140, 'a'));
        }
        PatchOfficerRecords(bytes, table);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
};

void BM_LoadOfficerFile(benchmark::State& state)
{
    // Built before the timed loop, so each benchmark makes its own temporary directory and file
    // once.
    Fixture fixture;
    for (auto _ : state) {
        // A new table in every round, so each read fills an empty table.
        OfficerTable t;
        benchmark::DoNotOptimize(ReadOfficerFile(fixture.path, t));
    }
}
BENCHMARK(BM_LoadOfficerFile);

void BM_SaveOfficerFile(benchmark::State& state)
{
    Fixture fixture;
    SaveOptions options;
    options.allowReadOnly = true;
    // Every round writes the same unchanged table back to the same path.
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteOfficerFileIfUnchanged(fixture.path, fixture.table, options));
}
BENCHMARK(BM_SaveOfficerFile);

} // namespace
