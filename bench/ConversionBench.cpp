// SPDX-License-Identifier: GPL-3.0-or-later
#include "codeconv/Jislib.h"
#include "officers/OfficerFile.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <vector>

namespace {

// The texts of 110 full records in GBK: surname, given name, style name and a long biography.
std::vector<std::string> OfficerTexts()
{
    // Four name strings taken in turn, so each record's first three texts are three different
    // entries: slot 0 takes entries 0, 1 and 2, and slot 3 takes entries 3, 0 and 1.
    const std::string names[] = {"\xC1\xF5\xB1\xB8", "\xD5\xC5\xB7\xC9", "\xB9\xD8\xD3\xF0", "\xD6\xEE\xB8\xF0"};
    std::string story;
    // Adds 8-byte pieces while the next one still fits in 150 bytes: the sizes go 0, 8, …, 144,
    // then 144 + 8 = 152 fails, so the story ends at 144 bytes, 18 pieces.
    while (story.size() + 8 <= 150)
        story += "\xC1\xF5\xB1\xB8\xD5\xC5\xB7\xC9"; // 刘备张飞
    std::vector<std::string> texts;
    // 110 slots of four strings each gives 440 texts, in slot order.
    for (int slot = 0; slot < 110; ++slot) {
        texts.push_back(names[slot % 4]);
        texts.push_back(names[(slot + 1) % 4]);
        texts.push_back(names[(slot + 2) % 4]);
        texts.push_back(story);
    }
    return texts;
}

void BM_ConvertAllTextsBothWays(benchmark::State& state)
{
    // Called outside the timed loop, so loading the table is not part of the measured time.
    LoadCodeTable();
    const std::vector<std::string> source = OfficerTexts();
    for (auto _ : state) {
        // A fresh copy in every round, so each round converts the same GBK texts and not the last
        // round's output; the copy's cost is inside the timing.
        std::vector<std::string> texts = source;
        for (std::string& t : texts) {
            // Both conversions work in place through the string's buffer, one after the other on
            // each text.
            ToJis(t.data());
            FromJis(t.data());
        }
        benchmark::DoNotOptimize(texts.data());
    }
}
BENCHMARK(BM_ConvertAllTextsBothWays);

void BM_LookupIndexed(benchmark::State& state)
{
    LoadCodeTable();
    // The sum carries across rounds and goes to DoNotOptimize, so the lookups' results are used
    // and the calls cannot be dropped.
    std::uint32_t sum = 0;
    for (auto _ : state) {
        for (int key = 0x8140; key < 0x8140 + 4096; ++key)
            sum += FindGbk(static_cast<std::uint16_t>(key));
        benchmark::DoNotOptimize(sum);
    }
    // Each round looks up 4096 consecutive keys, so items per second counts lookups.
    state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_LookupIndexed);

void BM_LookupLinear(benchmark::State& state)
{
    LoadCodeTable();
    std::uint32_t sum = 0;
    for (auto _ : state) {
        for (int key = 0x8140; key < 0x8140 + 4096; ++key)
            sum += FindGbkLinear(static_cast<std::uint16_t>(key));
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_LookupLinear);

// Both lookups over the same keys in one run, so that the report carries their ratio.
void BM_LookupLinearOverIndexed(benchmark::State& state)
{
    LoadCodeTable();
    using Clock = std::chrono::steady_clock;
    // Totals over all rounds; each round times the same keys first through the indexed lookup,
    // then through the linear one.
    Clock::duration indexed{}, linear{};
    std::uint32_t sum = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int key = 0x8140; key < 0x8140 + 4096; ++key)
            sum += FindGbk(static_cast<std::uint16_t>(key));
        const auto t1 = Clock::now();
        for (int key = 0x8140; key < 0x8140 + 4096; ++key)
            sum += FindGbkLinear(static_cast<std::uint16_t>(key));
        const auto t2 = Clock::now();
        indexed += t1 - t0;
        linear += t2 - t1;
        benchmark::DoNotOptimize(sum);
    }
    // Total linear time over total indexed time; the max with 1 keeps the divisor from being zero
    // if the indexed total is under one clock tick.
    state.counters["linear_over_indexed"] =
        static_cast<double>(linear.count()) / static_cast<double>(std::max<Clock::rep>(1, indexed.count()));
}
BENCHMARK(BM_LookupLinearOverIndexed);

} // namespace
