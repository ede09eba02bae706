// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>

// Officer files for tests, byte by byte, apart from the program's own reading and writing.

// The officer file's size: a 4-byte head and 110 records of 260 bytes.
inline constexpr int kFileSize = 28604;

// Where a byte of a record lies in the file, by the record's offset written out by hand.
inline int At(int slot, int offset)
{
    return 4 + 260 * slot + offset;
}

inline void Put(QByteArray& file, int at, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        file[at++] = static_cast<char>(b);
}

// A 16-bit field, little-endian as the file holds it.
inline void PutU16(QByteArray& file, int at, int value)
{
    Put(file, at, {value & 0xFF, (value >> 8) & 0xFF});
}

inline QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}
