// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Document.h"
#include "document/FileHistory.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

// The history as the player lists it: each generation, when it was replaced, and which officers
// differ from the table now, as CompareStates would name them.
//
// Reading and comparing every generation made a listing cost as much as the history is long. So
// the listing keeps an index in the history's folder: for each generation, a fingerprint per
// officer of all the comparison looks at, in both codes (see ComparedFingerprint). A listing
// then reads one file and compares numbers; a generation the index lacks, or one whose file is
// no longer the file indexed, is read and compared as before and added. The index is rebuilt
// whenever it is missing, unreadable or made by another layout or code table. It is only for
// the listing: a comparison or a restore always reads the generation itself.

struct HistoryRow {
    Generation generation;
    QString when;  // local time
    int differing = 0;
    QString names; // the differing officers, or why the generation cannot be read
    bool readable = false;
};

class HistoryList {
public:
    // Lists the generations of the document's file and reads the index; no generation is read yet.
    explicit HistoryList(const Document& document);

    std::size_t Size() const { return generations_.size(); }
    const Generation& At(std::size_t index) const { return generations_[index]; }

    // The row of a generation (newest 0).
    HistoryRow Row(std::size_t index);

    // Writes the index when rows were learned or generations have gone; a failure costs only the
    // next listing its time.
    void Finish();

private:
    struct Entry {
        qint64 size = 0;
        qint64 changed = 0;
        quint64 inode = 0;
        std::array<std::array<std::uint64_t, kSlotCount>, 2> fingerprints{}; // Simplified, Original
    };

    const std::array<std::uint64_t, kSlotCount>* FingerprintsOf(const Generation& generation, QString* error);
    QString NameOf(int slot);
    using Differing = std::bitset<kSlotCount>;
    QString NamesOf(const Differing& differing);

    const Document& document_;
    std::vector<Generation> generations_;
    std::array<std::uint64_t, kSlotCount> now_{};
    std::array<QString, kSlotCount> names_;
    // The index as read, and where each generation's entry lies in it, by the generation's file
    // name: read in place, as a long history's index is megabytes.
    QByteArray indexBytes_;
    QHash<QString, qsizetype> indexed_;
    QHash<QString, Entry> learned_; // read from the generations this time
    std::array<std::uint64_t, kSlotCount> fingerprints_{}; // the row's, as FingerprintsOf found them
    QHash<std::pair<std::uint64_t, std::uint64_t>, QString> namesBySet_;
    bool changed_ = false;
};

// Every row at once, newest first; the index is brought up to date.
std::vector<HistoryRow> HistoryRows(const Document& document);
