// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Document.h"
#include "document/FileHistory.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The history as the player lists it: each generation, when it was replaced, and which officers
// differ from the table now, as CompareStates would name them.
//
// Reading and comparing every generation made a listing cost as much as the history is long. So
// the listing keeps an index in the history's folder: for each generation, what the comparison
// looks at of each officer as a fingerprint, in both codes (see ComparedFingerprint), and only
// those that differ from the generation listed before it, as most saves change few officers. A
// listing then reads one small file and compares numbers; a generation the index lacks, or one
// whose file is no longer the file indexed, is read and compared as before and added. The index
// is made again whenever it is missing, unreadable or made by another layout or code table. It
// is only for the listing: a comparison or a restore always reads the generation itself.

struct HistoryRow {
    Generation generation;
    QString when;  // local time
    int differing = 0;
    QString names; // the differing officers, or why the generation cannot be read
    bool readable = false;
};

class HistoryList {
public:
    // Lists the generations of the document's file and reads the index; no generation is read
    // yet. With Look::Later each generation's file is looked at when its row is asked for.
    explicit HistoryList(const Document& document, Look look = Look::Now);

    std::size_t Size() const { return generations_.size(); }
    const Generation& At(std::size_t index) const { return generations_[index]; }

    // The row of a generation (newest 0).
    HistoryRow Row(std::size_t index);

    // Writes the index when rows were learned or generations have gone; a failure costs only the
    // next listing its time.
    void Finish();

private:
    using Fingerprints = std::array<std::uint64_t, kSlotCount>;
    // Which officers differ from the table now, a bit per slot.
    struct Differing {
        std::array<std::uint64_t, 2> words{};
        void Set(std::size_t slot, bool on);
        bool Test(std::size_t slot) const { return (words[slot / 64] >> (slot % 64)) & 1; }
        int Count() const;
    };
    // What the listing saw of a generation's file, so that the index can tell it is the same file.
    struct FileSeen {
        qint64 size = 0;
        qint64 changed = 0;
        quint64 inode = 0;
        bool operator==(const FileSeen&) const = default;
    };
    struct Learned {
        FileSeen file;
        std::array<Fingerprints, 2> fingerprints{}; // Simplified, Original
    };
    struct Indexed {
        FileSeen file;
        Differing differing; // from the table now, in the document's code
    };
    // A generation's file name as the index spells it: yyyyMMdd-HHmmss-zzz.S10, zeros after.
    using Name = std::array<char, 24>;
    struct IndexedEntry {
        Name name;
        Indexed indexed;
    };
    static Name NameKey(const Generation& generation);
    static FileSeen SeenOf(const Generation& generation);

    const Learned* LearnedOf(const Generation& generation, QString* error);
    const Indexed* IndexedOf(const Name& name);
    QString NameOf(int slot);
    QString NamesOf(const Differing& differing);

    const Document& document_;
    std::vector<Generation> generations_;
    Fingerprints now_{};
    std::array<QString, kSlotCount> names_;
    // The index as read, up to its first damaged entry: each entry only says what changed since
    // the one before it, so what follows a damaged one is read from the generations again.
    QByteArray indexBytes_;
    qsizetype indexEnd_ = 0;
    std::vector<IndexedEntry> indexed_; // newest first, as the generations are listed
    std::size_t nextIndexed_ = 0;        // where the next row's entry lies when rows are asked in order
    std::map<Name, Learned> learned_; // read from the generations this time
    QHash<std::pair<std::uint64_t, std::uint64_t>, QString> namesBySet_;
    bool changed_ = false;
};

// Every row at once, newest first; the index is brought up to date.
std::vector<HistoryRow> HistoryRows(const Document& document);
