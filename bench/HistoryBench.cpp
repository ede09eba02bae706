// SPDX-License-Identifier: GPL-3.0-or-later
// The history's cost as it grows: its list at 10, 100 and 1,000 generations, as the command line
// and the window read it, and a save with no generation and with 1,000.
#include "tools/SampleOfficers.h"
#include "codeconv/Jislib.h"
#include "document/Document.h"
#include "document/HistoryList.h"
#include "editor/HistoryDialog.h"
#include "officers/OfficerFile.h"
#include "widgets/RecordingPrompts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

// An officer file with `generations` saves behind it, each of them one officer's Wuli, as a
// month of saves leaves them; the listing's index made once, as the first listing makes it.
struct History {
    QTemporaryDir dir;
    QString path;
    QString root;
    std::unique_ptr<Document> doc;

    explicit History(int generations)
        : path(dir.filePath(QStringLiteral("TPERSON.S10"))), root(dir.filePath(QStringLiteral("state/history")))
    {
        LoadCodeTable();
        const QByteArray bytes = MakeSampleOfficerFile();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        file.close();
        const FileHistory history(root);
        OfficerTable table;
        UnpackOfficerRecords(bytes, table);
        const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-generations);
        for (int i = 0; i < generations; ++i) {
            table[i % kSlotCount].SetValue(Field::Wuli, static_cast<std::uint16_t>(200 + i % 100));
            QByteArray generation = bytes;
            PatchOfficerRecords(generation, table);
            if (history.Keep(path, generation, start.addSecs(i)))
                qFatal("cannot keep a generation");
        }
        doc = std::make_unique<Document>(dir.filePath(QStringLiteral("marks")), root);
        if (!doc->Open(path).done)
            qFatal("cannot open %s", qPrintable(path));
        if (doc->History().List(path).size() != static_cast<std::size_t>(generations))
            qFatal("expected %d generations", generations);
        (void)HistoryRows(*doc);
    }
};

History& HistoryOf(int generations)
{
    static std::map<int, std::unique_ptr<History>> histories;
    std::unique_ptr<History>& history = histories[generations];
    if (!history)
        history = std::make_unique<History>(generations);
    return *history;
}

// The list `quillmark-cli history` prints, without the program's start.
void BM_HistoryList(benchmark::State& state)
{
    History& history = HistoryOf(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(HistoryRows(*history.doc));
}
BENCHMARK(BM_HistoryList)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The windows' application, made once, without a display.
void Windows()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quillmark_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}

// The list of 文件 > 历史版本… as the player meets it, whole: from the menu to the dialog on the
// screen, painted with the rows it shows.
void BM_HistoryWindowShown(benchmark::State& state)
{
    Windows();
    History& history = HistoryOf(static_cast<int>(state.range(0)));
    RecordingPrompts prompts;
    for (auto _ : state) {
        HistoryDialog dialog(nullptr, prompts, *history.doc, [](const Generation&) {});
        dialog.show();
        QCoreApplication::processEvents();
        dialog.grab(); // paints every visible row
    }
}
BENCHMARK(BM_HistoryWindowShown)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The first listing of a history without its index, as after an update: every generation read.
void BM_HistoryListUnindexed(benchmark::State& state)
{
    History& history = HistoryOf(static_cast<int>(state.range(0)));
    const QString index = QDir(history.doc->History().FolderFor(history.path)).filePath(QStringLiteral("index"));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(index);
        state.ResumeTiming();
        benchmark::DoNotOptimize(HistoryRows(*history.doc));
    }
}
BENCHMARK(BM_HistoryListUnindexed)->Arg(1000)->Unit(benchmark::kMillisecond);

// A save of one officer's change: the file, its .bak and a generation. The history keeps the
// count it started with, so that every save meets the same history.
void BM_Save(benchmark::State& state)
{
    History& history = HistoryOf(static_cast<int>(state.range(0)));
    Document& doc = *history.doc;
    std::uint16_t wuli = 0;
    for (auto _ : state) {
        wuli = static_cast<std::uint16_t>((wuli + 1) % 100);
        doc.Edit({0}, {FieldEdit{Field::Wuli, FieldEdit::Op::Set, wuli}});
        if (!doc.Save().done)
            state.SkipWithError("the save failed");
        state.PauseTiming();
        const std::vector<Generation> generations = doc.History().List(history.path);
        if (!generations.empty())
            QFile::remove(generations.front().path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Save)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
