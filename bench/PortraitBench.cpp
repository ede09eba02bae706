// SPDX-License-Identifier: GPL-3.0-or-later
#include "portraits/FaceArchive.h"
#include "portraits/FaceNumbering.h"
#include "portraits/PortraitDecoder.h"
#include "tools/SampleGame.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>

namespace {

// Cells on one picker page; all three benchmarks cover indices kFirstIndex to kFirstIndex + 20,
// that is 714 to 734.
constexpr int kPageCells = 21;

// One sample main archive for every benchmark of the run.
const FaceArchive& SampleArchive()
{
    // Constructed before the archive, so as a static it is destroyed after it: the archive goes
    // before its directory is removed.
    static QTemporaryDir dir;
    // The lambda runs once, on the first call; any failure to make or open the sample aborts, so
    // no benchmark runs without an archive.
    static FaceArchive archive = [] {
        FaceArchive opened;
        if (!dir.isValid() || !MakeSampleGame(dir.path(), {.additionalArchive = false, .officerFile = false})
            || !opened.Open(QDir(dir.path()).filePath(kSampleMainArchive)))
            std::abort();
        return opened;
    }();
    return archive;
}

// The picker's "新武将" page: indices 714..734.
constexpr int kFirstIndex = 714;

void BM_DecodePage(benchmark::State& state)
{
    const FaceArchive& archive = SampleArchive();
    for (auto _ : state) {
        for (int k = 0; k < kPageCells; ++k) {
            // Each page index goes through IndexToFace to a face number before decoding.
            QImage image = DecodePortrait(IndexToFace(kFirstIndex + k), archive);
            // Passing the pixels to DoNotOptimize keeps the decoded image in use, so the decoding
            // is not dropped.
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    // 21 portraits per round, so items per second counts portraits.
    state.SetItemsProcessed(state.iterations() * kPageCells);
}
BENCHMARK(BM_DecodePage);

// Decoding plus the conversion to true colour that showing a picture on screen costs.
void BM_DecodePageToRgb(benchmark::State& state)
{
    const FaceArchive& archive = SampleArchive();
    for (auto _ : state) {
        for (int k = 0; k < kPageCells; ++k) {
            // The conversion to Format_RGB32 sits inside the timed loop, so the gap to
            // BM_DecodePage is its cost.
            QImage image = DecodePortrait(IndexToFace(kFirstIndex + k), archive).convertToFormat(QImage::Format_RGB32);
            benchmark::DoNotOptimize(image.constBits());
        }
    }
    state.SetItemsProcessed(state.iterations() * kPageCells);
}
BENCHMARK(BM_DecodePageToRgb);

// The floor: reading the same 21 records' bytes and nothing else.
void BM_ReadPageBytes(benchmark::State& state)
{
    const FaceArchive& archive = SampleArchive();
    // One buffer of kRecordBytes, reused by every read.
    std::array<char, kRecordBytes> record{};
    for (auto _ : state) {
        for (int k = 0; k < kPageCells; ++k) {
            // The record size is widened to qint64 before multiplying, so the offset
            // kMainRecordsStart + kRecordBytes × (714 + k) is computed in 64 bits.
            const qint64 position = kMainRecordsStart + qint64{kRecordBytes} * (kFirstIndex + k);
            benchmark::DoNotOptimize(archive.ReadAt(position, record));
            // Makes the bytes written into the buffer count as observed, so the read is kept.
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * kPageCells);
}
BENCHMARK(BM_ReadPageBytes);

} // namespace
