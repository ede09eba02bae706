// SPDX-License-Identifier: GPL-3.0-or-later
// The history's index on any bytes: an officer file with six generations behind it, and the
// input made its index before each listing.
//
// Input byte 0 chooses the mode:
//   bit 0 clear: the rest is the whole index.
//   bit 0 set: the index the listing itself wrote, changed by the rest, taken three bytes at a
//     time: a position (two bytes, little-endian, modulo the size) and a byte to put there;
//     with bit 1 set as well, the index is then cut at the position of the last change.
// Whatever the index holds, the listing names every generation, reads nothing outside the
// index, and keeps an index that lists the same again.

#include "fuzz/FuzzCheck.h"

#include "codeconv/Jislib.h"
#include "document/Document.h"
#include "document/HistoryList.h"
#include "officers/OfficerFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kGenerations = 6;

struct Setup {
    QTemporaryDir dir;
    QString file;
    QString index;
    std::unique_ptr<Document> doc;
    QByteArray good; // the index the listing writes

    Setup()
    {
        static int argc = 1;
        static char name[] = "fuzz_history_index";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
        FUZZ_CHECK(LoadCodeTable(), "the code table");
        file = dir.filePath(QStringLiteral("TPERSON.S10"));
        const QString root = dir.filePath(QStringLiteral("history"));
        QByteArray bytes(kOfficerFileSize, '\0');
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>((i * 131) % 251);
        const FileHistory history(root);
        const QDateTime start(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC);
        for (int generation = 0; generation < kGenerations; ++generation) {
            bytes[kHeaderSize + (generation * 37 % kSlotCount) * kRecordSize + 0x60 + generation] ^= 0x5A;
            FUZZ_CHECK(!history.Keep(file, bytes, start.addSecs(generation)), "a generation kept");
        }
        bytes[kHeaderSize + 5] ^= 1;
        QFile out(file);
        FUZZ_CHECK(out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size(), "the officer file");
        out.close();
        doc = std::make_unique<Document>(dir.filePath(QStringLiteral("marks")), root);
        FUZZ_CHECK(doc->Open(file).done, "the officer file opened");
        index = QDir(history.FolderFor(file)).filePath(QStringLiteral("index"));
        (void)HistoryRows(*doc);
        good = Read(index);
        FUZZ_CHECK(!good.isEmpty(), "the listing keeps an index");
    }

    static QByteArray Read(const QString& path)
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    // As the history writes its files: the user's own, 0600, replaced whole.
    void WriteIndex(const QByteArray& bytes) const
    {
        const QByteArray path = QFile::encodeName(index);
        ::unlink(path.constData());
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        FUZZ_CHECK(fd >= 0, "the index written");
        FUZZ_CHECK(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())) == bytes.size(), "the index written");
        ::close(fd);
    }
};

std::vector<std::pair<int, QString>> Listed(const std::vector<HistoryRow>& rows)
{
    std::vector<std::pair<int, QString>> listed;
    for (const HistoryRow& row : rows)
        listed.emplace_back(row.readable ? row.differing : -1, row.names);
    return listed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Setup setup;
    if (size == 0)
        return 0;
    QByteArray index;
    if (data[0] & 1) {
        index = setup.good;
        qsizetype last = index.size();
        for (std::size_t at = 1; at + 3 <= size; at += 3) {
            last = (data[at] | data[at + 1] << 8) % index.size();
            index[last] = static_cast<char>(data[at + 2]);
        }
        if (data[0] & 2)
            index.truncate(last);
    } else {
        index = QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    }
    setup.WriteIndex(index);

    const std::vector<std::pair<int, QString>> first = Listed(HistoryRows(*setup.doc));
    FUZZ_CHECK(first.size() == static_cast<std::size_t>(kGenerations), "every generation listed: %zu", first.size());
    for (const auto& [differing, names] : first)
        FUZZ_CHECK(differing >= 0 && differing <= kSlotCount && !names.isEmpty(), "a row of a generation");
    FUZZ_CHECK(Listed(HistoryRows(*setup.doc)) == first, "the index kept lists the same again");
    return 0;
}
