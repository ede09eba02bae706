// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "portraits/ArchiveFixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

// A game folder with both archives, written at literal positions: the additional archive whole
// (index table at 316, records of faces 2000..2049 from 6316), the main archive sparse with only
// the records of faces 0 and 1593 written.

inline constexpr qint64 kAddRecordsAt = 316 + 120 * 50;  // 6316
inline constexpr qint64 kMainSize = 37260 + 6144 * 1541; // 9505164

inline qint64 AddRecordAt(int face)
{
    return kAddRecordsAt + 6144 * (face - 2000);
}

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void MakeGame(const QString& dir)
{
    ASSERT_TRUE(QDir().mkpath(dir + "/grp"));
    const QString add = dir + "/grp/grpaface.s10";
    QByteArray head(kAddRecordsAt, '\x5A');
    for (int k = 0; k < 50; ++k)
        head.replace(316 + 120 * k, 4, Le32(static_cast<std::int32_t>(AddRecordAt(2000 + k))));
    QByteArray bytes = head;
    for (int k = 0; k < 50; ++k)
        bytes += PatternRecord(2000 + k);
    QFile f(add);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
    f.close();

    const QString main = dir + "/grp/grpfaces.s10";
    GrowFile(main, kMainSize);
    PutBytes(main, 37260, PatternRecord(0));
    PutBytes(main, 37260 + 6144 * 1540, PatternRecord(1593));
}

// A picture with something to reduce: smooth gradients, a disc and stripes.
inline QImage TestPicture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int dx = x - width / 2;
            const int dy = y - height / 2;
            const bool disc = dx * qint64{dx} + dy * qint64{dy} < qint64{width} * width / 9;
            const int r = 255 * x / std::max(1, width - 1);
            const int g = 255 * y / std::max(1, height - 1);
            const int b = disc ? 220 : ((x / 7 + y / 5) % 2) * 180;
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}
