// SPDX-License-Identifier: GPL-3.0-or-later
// A face write that kills itself: writes a record made from SEED as face 2000 of the game in
// GAME_DIR, keeping what it replaces under STATE, and raises SIGKILL just before the n-th step
// of the write. Prints the number of steps it went through when the write ran to its end.
#include "faces/FaceWrite.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

long killAt = 0;
long steps = 0;

int KillAtStep(FileStep)
{
    if (++steps == killAt)
        std::raise(SIGKILL);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s GAME_DIR STATE KILL_AT SEED\n", argv[0]);
        return 2;
    }
    const QString game = QString::fromLocal8Bit(argv[1]);
    killAt = std::strtol(argv[3], nullptr, 10);
    const long seed = std::strtol(argv[4], nullptr, 10);
    FaceRecord record{};
    for (std::size_t i = 0; i < record.size(); ++i)
        record[i] = static_cast<char>((i * 13 + static_cast<std::size_t>(seed) * 101) & 0xFF);
    file_testing::SetStepHook(&KillAtStep);
    const FaceWritten written = WriteFace({game + "/grp/grpfaces.s10", game + "/grp/grpaface.s10"}, 2000, record,
                                          FaceOriginals(QString::fromLocal8Bit(argv[2])));
    if (written.error) {
        std::fprintf(stderr, "%s\n", written.error->toLocal8Bit().constData());
        return 1;
    }
    std::printf("%ld\n", steps);
    return 0;
}
