// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceWrite.h"
#include "tools/SampleGame.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A photo's worth of work for the JPEG decoder and the scaler: smooth gradients under noise.
QImage PhotoLike(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator noise(seed);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = static_cast<int>(noise.bounded(48)) - 24;
            const int gx = seed % 2 ? width - 1 - x : x; // the two photos mirror each other
            const auto clamp = [](int v) { return std::clamp(v, 0, 255); };
            line[x] = qRgb(clamp(255 * gx / width + n), clamp(255 * y / height + n), clamp(128 + (gx - y) / 40 + n));
        }
    }
    return image;
}

struct Setup {
    QTemporaryDir dir;
    ArchivePaths paths;
    QString photos[2];

    Setup()
    {
        // Qt finds its JPEG plugin through the application; the benchmark's main makes none.
        static int argc = 1;
        static char name[] = "quillmark_bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
        if (!dir.isValid() || !MakeSampleGame(dir.path(), {.additionalArchive = true, .officerFile = false}))
            std::abort();
        paths = {QDir(dir.path()).filePath(kSampleMainArchive), QDir(dir.path()).filePath(kSampleAddArchive)};
        for (int k = 0; k < 2; ++k) {
            photos[k] = QDir(dir.path()).filePath(QStringLiteral("photo%1.jpg").arg(k));
            if (!PhotoLike(4000, 3000, 7 + k).save(photos[k], "JPEG", 90))
                std::abort();
        }
    }
};

Setup& TheSetup()
{
    static Setup setup;
    return setup;
}

// A 4000 x 3000 JPEG from its file into the archive, written and synced: read, crop, scale,
// reduce, keep the replaced record, back up and replace the archive. Two photos take turns, so
// that every round writes.
void ImportPhoto(benchmark::State& state)
{
    Setup& setup = TheSetup();
    const auto face = static_cast<std::int32_t>(state.range(0));
    const FaceOriginals originals(QDir(setup.dir.path()).filePath(QStringLiteral("state")));
    static int turn = 0; // across the runs the library makes, or a run would begin where the last began
    for (auto _ : state) {
        const FaceWritten written = ImportPicture(setup.paths, face, setup.photos[turn++ % 2], originals);
        if (written.error || written.unchanged) {
            state.SkipWithError(written.error ? qPrintable(*written.error) : "the import wrote nothing");
            break;
        }
    }
}
// Face 2000 lies in the additional archive (300 KB), face 800 in the main one (9.5 MB).
BENCHMARK(ImportPhoto)->Arg(2000)->Arg(800)->Unit(benchmark::kMillisecond);

} // namespace
