// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/HistoryList.h"

#include "codeconv/Jislib.h"
#include "document/Compare.h"
#include "document/ComparePlan.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'Q', 'M', 'H', 'I', 'D', 'X', '0', '2'};
constexpr qsizetype kHeaderBytes = 16; // the magic, then what the fingerprints were made with
constexpr qsizetype kNameBytes = 24;   // yyyyMMdd-HHmmss-zzz.S10, zeros after
// An entry: the generation's name, what was seen of its file (size, change time, inode), a word
// with the number of changed officers in each code, then for each code the changed officers'
// slots (a byte each, padded to a word) and their fingerprints, and last a check of the rest.
// The first entry's officers changed from all zeros.
constexpr qsizetype kFixedBytes = kNameBytes + 3 * 8 + 8;
constexpr int kCodes = 2;

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Mix(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * kFnvPrime;
    return hash;
}

// What the fingerprints depend on besides the bytes: the record's layout and the code table that
// turns the file's texts into the simplified ones. An index made with others is made again.
std::uint64_t MadeWith()
{
    (void)LoadCodeTable();
    std::uint64_t hash = kFnvOffset;
    for (const FieldInfo& info : kFields) {
        const unsigned char shape[] = {static_cast<unsigned char>(info.field), static_cast<unsigned char>(info.offset & 0xFF),
                                       static_cast<unsigned char>(info.offset >> 8), info.size,
                                       static_cast<unsigned char>(info.kind), static_cast<unsigned char>(info.converted)};
        hash = Mix(hash, shape, sizeof shape);
    }
    hash = Mix(hash, GbkCodes.data(), sizeof GbkCodes);
    return Mix(hash, JisCodes.data(), sizeof JisCodes);
}

// The check of an entry, a word at a time.
std::uint64_t Check(const char* data, qsizetype size)
{
    std::uint64_t hash = kFnvOffset;
    for (qsizetype at = 0; at + 8 <= size; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + at, sizeof word);
        hash = (hash ^ word) * kFnvPrime;
        hash ^= hash >> 29;
    }
    return hash;
}

int CodeIndex(TextMode mode)
{
    return mode == TextMode::Original ? 1 : 0;
}

template <typename T>
void Put(QByteArray& bytes, const T& value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T Take(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

constexpr qsizetype Padded(qsizetype size)
{
    return (size + 7) / 8 * 8;
}

// One entry of the index as it lies in the bytes, checked.
struct EntryView {
    const char* name = nullptr;
    qint64 size = 0;
    qint64 changed = 0;
    quint64 inode = 0;
    std::array<quint32, kCodes> counts{};
    std::array<const unsigned char*, kCodes> changedSlots{};
    std::array<const char*, kCodes> fingerprints{};
    qsizetype length = 0; // 0: no whole, checked entry

    // Hands `apply` each officer (slot, fingerprint) whose fingerprint in `code` changed since
    // the entry before.
    template <typename Apply>
    void Changes(int code, Apply apply) const
    {
        const std::size_t c = static_cast<std::size_t>(code);
        for (quint32 i = 0; i < counts[c]; ++i)
            apply(changedSlots[c][i], Take<std::uint64_t>(fingerprints[c] + 8 * i));
    }
};

// The entry at `at`; one of length 0 when what lies there is not a whole, checked entry.
EntryView ReadEntry(const QByteArray& bytes, qsizetype at)
{
    const qsizetype left = bytes.size() - at;
    if (at < kHeaderBytes || left < kFixedBytes + 8)
        return {};
    const char* data = bytes.constData() + at;
    EntryView entry;
    entry.name = data;
    entry.size = Take<qint64>(data + kNameBytes);
    entry.changed = Take<qint64>(data + kNameBytes + 8);
    entry.inode = Take<quint64>(data + kNameBytes + 16);
    qsizetype length = kFixedBytes;
    for (std::size_t code = 0; code < kCodes; ++code) {
        entry.counts[code] = Take<quint32>(data + kNameBytes + 24 + 4 * static_cast<qsizetype>(code));
        if (entry.counts[code] > static_cast<quint32>(kSlotCount))
            return {};
        const qsizetype count = entry.counts[code];
        if (length + Padded(count) + 8 * count > left - 8)
            return {};
        entry.changedSlots[code] = reinterpret_cast<const unsigned char*>(data + length);
        for (qsizetype i = 0; i < count; ++i)
            if (entry.changedSlots[code][i] >= kSlotCount)
                return {};
        length += Padded(count);
        entry.fingerprints[code] = data + length;
        length += 8 * count;
    }
    if (Check(data, length) != Take<std::uint64_t>(data + length))
        return {};
    entry.length = length + 8;
    return entry;
}

} // namespace

HistoryList::HistoryList(const Document& document, Look look)
    : document_(document)
{
    if (!document.IsOpen())
        return;
    generations_ = document.History().List(document.FileName(), look);
    for (int slot = 0; slot < kSlotCount; ++slot)
        now_[static_cast<std::size_t>(slot)] = ComparedFingerprint(document.Table()[slot]);

    std::optional<QByteArray> bytes = document.History().ReadIndex(document.FileName());
    if (!bytes || bytes->size() < kHeaderBytes || std::memcmp(bytes->constData(), kMagic, sizeof kMagic) != 0
        || Take<std::uint64_t>(bytes->constData() + sizeof kMagic) != MadeWith()) {
        changed_ = true;
        return;
    }
    indexBytes_ = std::move(*bytes);
    // Walked from the newest, keeping whether each officer in the document's code differs from
    // the table now.
    const int code = CodeIndex(document_.Mode());
    Differing differing;
    for (std::size_t slot = 0; slot < now_.size(); ++slot)
        differing.Set(slot, now_[slot] != 0);
    qsizetype at = kHeaderBytes;
    for (EntryView entry = ReadEntry(indexBytes_, at); entry.length > 0; entry = ReadEntry(indexBytes_, at)) {
        entry.Changes(code, [&](std::size_t slot, std::uint64_t fingerprint) { differing.Set(slot, fingerprint != now_[slot]); });
        IndexedEntry& indexed = indexed_.emplace_back();
        std::memcpy(indexed.name.data(), entry.name, indexed.name.size());
        indexed.indexed = {{entry.size, entry.changed, entry.inode}, differing};
        at += entry.length;
    }
    indexEnd_ = at;
    if (at != indexBytes_.size())
        changed_ = true; // a damaged entry: it and what follows are read from the generations again
}

HistoryList::Name HistoryList::NameKey(const Generation& generation)
{
    // Generations are named in ASCII, yyyyMMdd-HHmmss-zzz.S10; the path ends in the name.
    static_assert(std::tuple_size_v<Name> == kNameBytes, "a key is an index entry's name");
    Name key{};
    const QStringView path(generation.path);
    const QStringView name = path.sliced(path.lastIndexOf(u'/') + 1);
    for (qsizetype at = 0; at < name.size() && at < kNameBytes; ++at)
        key[static_cast<std::size_t>(at)] = static_cast<char>(name[at].unicode());
    return key;
}

HistoryList::FileSeen HistoryList::SeenOf(const Generation& generation)
{
    return {generation.size, generation.changed, generation.inode};
}

const HistoryList::Learned* HistoryList::LearnedOf(const Generation& generation, QString* error)
{
    const Name name = NameKey(generation);
    if (const auto found = learned_.find(name); found != learned_.end() && found->second.file == SeenOf(generation))
        return &found->second;
    const std::optional<QByteArray> bytes = ReadGeneration(generation, error);
    if (!bytes)
        return nullptr;
    if (bytes->size() < kOfficerFileSize) {
        *error = QCoreApplication::translate("ComparePlan", "“%1”不是完整的武将档。").arg(GenerationTime(generation));
        return nullptr;
    }
    Learned learned{SeenOf(generation), {}};
    for (const TextMode mode : {TextMode::Simplified, TextMode::Original})
        for (int slot = 0; slot < kSlotCount; ++slot)
            learned.fingerprints[static_cast<std::size_t>(CodeIndex(mode))][static_cast<std::size_t>(slot)] =
                ComparedFingerprint(ReadOfficerRecord(bytes->constData() + kHeaderSize + slot * kRecordSize, mode));
    changed_ = true;
    return &(learned_[name] = learned);
}

QString HistoryList::NameOf(int slot)
{
    QString& name = names_[static_cast<std::size_t>(slot)];
    if (name.isNull())
        name = OfficerName(document_.Table(), slot, document_.Mode());
    return name;
}

void HistoryList::Differing::Set(std::size_t slot, bool on)
{
    static_assert(kSlotCount <= 128, "two words hold a bit per slot");
    const std::uint64_t bit = std::uint64_t{1} << (slot % 64);
    std::uint64_t& word = words[slot / 64];
    word = on ? word | bit : word & ~bit;
}

int HistoryList::Differing::Count() const
{
    return std::popcount(words[0]) + std::popcount(words[1]);
}

QString HistoryList::NamesOf(const Differing& differing)
{
    // Going back, the officers that differ soon stop changing: most rows name the same ones.
    const std::pair<std::uint64_t, std::uint64_t> key{differing.words[0], differing.words[1]};
    if (const auto found = namesBySet_.constFind(key); found != namesBySet_.cend())
        return *found;
    QString names;
    if (differing.Count() == 0) {
        names = QCoreApplication::translate("ComparePlan", "与编辑器中的武将相同");
    } else {
        const QString separator = QCoreApplication::translate("ComparePlan", "、", "list separator");
        qsizetype length = 0;
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (differing.Test(static_cast<std::size_t>(slot)))
                length += NameOf(slot).size() + separator.size();
        names.reserve(length);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!differing.Test(static_cast<std::size_t>(slot)))
                continue;
            if (!names.isEmpty())
                names += separator;
            names += NameOf(slot);
        }
    }
    namesBySet_.insert(key, names);
    return names;
}

const HistoryList::Indexed* HistoryList::IndexedOf(const Name& name)
{
    // Rows are mostly asked newest first, as the index lists them.
    if (nextIndexed_ < indexed_.size() && indexed_[nextIndexed_].name == name)
        return &indexed_[nextIndexed_++].indexed;
    const auto at = std::lower_bound(indexed_.begin(), indexed_.end(), name,
                                     [](const IndexedEntry& entry, const Name& wanted) { return entry.name > wanted; });
    if (at == indexed_.end() || at->name != name)
        return nullptr;
    nextIndexed_ = static_cast<std::size_t>(at - indexed_.begin()) + 1;
    return &at->indexed;
}

HistoryRow HistoryList::Row(std::size_t index)
{
    Generation& generation = generations_[index];
    const std::optional<QString> refused = LookAt(generation);
    HistoryRow row{generation, GenerationTime(generation), 0, {}, false};
    if (refused) {
        row.names = *refused;
        return row;
    }
    Differing differing;
    const Name name = NameKey(generation);
    if (const Indexed* indexed = IndexedOf(name); indexed && indexed->file == SeenOf(generation) && !learned_.contains(name)) {
        differing = indexed->differing;
    } else {
        QString error;
        const Learned* learned = LearnedOf(generation, &error);
        if (!learned) {
            row.names = error;
            return row;
        }
        const Fingerprints& then = learned->fingerprints[static_cast<std::size_t>(CodeIndex(document_.Mode()))];
        for (std::size_t slot = 0; slot < then.size(); ++slot)
            differing.Set(slot, then[slot] != now_[slot]);
    }
    row.differing = differing.Count();
    row.names = NamesOf(differing);
    row.readable = true;
    return row;
}

void HistoryList::Finish()
{
    if (!document_.IsOpen())
        return;
    // Unchanged, and no generation has gone since: nothing to write.
    if (!changed_ && indexed_.size() == generations_.size())
        return;
    // Each entry written says what changed since the one written before it, so the old index is
    // walked beside the generations, both newest first, to know each one whole.
    QByteArray bytes;
    bytes.append(kMagic, sizeof kMagic);
    Put(bytes, MadeWith());
    std::array<Fingerprints, kCodes> written{};
    std::array<Fingerprints, kCodes> old{};
    qsizetype oldAt = kHeaderBytes;
    EntryView oldEntry = oldAt < indexEnd_ ? ReadEntry(indexBytes_, oldAt) : EntryView{};
    // Takes the old entry's changes and goes on to the next.
    const auto step = [&] {
        for (int code = 0; code < kCodes; ++code)
            oldEntry.Changes(code, [&](std::size_t slot, std::uint64_t fingerprint) {
                old[static_cast<std::size_t>(code)][slot] = fingerprint;
            });
        oldAt += oldEntry.length;
        oldEntry = oldAt < indexEnd_ ? ReadEntry(indexBytes_, oldAt) : EntryView{};
    };
    for (const Generation& generation : generations_) {
        const Name name = NameKey(generation);
        const std::array<Fingerprints, kCodes>* whole = nullptr;
        FileSeen seen;
        if (const auto found = learned_.find(name); found != learned_.end()) {
            whole = &found->second.fingerprints;
            seen = found->second.file;
        } else {
            // Passes the entries of generations gone since, which stay in the chain of changes.
            while (oldEntry.length > 0 && std::memcmp(oldEntry.name, name.data(), name.size()) > 0)
                step();
            if (oldEntry.length > 0 && std::memcmp(oldEntry.name, name.data(), name.size()) == 0) {
                const FileSeen indexed{oldEntry.size, oldEntry.changed, oldEntry.inode};
                // A row not shown was not looked at: its entry stays while its file is the one indexed.
                const bool same = generation.looked ? indexed == SeenOf(generation) : indexed.inode == generation.inode;
                step();
                if (same) {
                    whole = &old;
                    seen = indexed;
                }
            }
        }
        if (!whole)
            continue; // not read this time: the next listing reads it
        bytes.append(name.data(), kNameBytes);
        Put(bytes, seen.size);
        Put(bytes, seen.changed);
        Put(bytes, seen.inode);
        std::array<std::vector<std::size_t>, kCodes> changes;
        for (std::size_t code = 0; code < kCodes; ++code) {
            for (std::size_t slot = 0; slot < kSlotCount; ++slot)
                if ((*whole)[code][slot] != written[code][slot])
                    changes[code].push_back(slot);
            Put(bytes, static_cast<quint32>(changes[code].size()));
        }
        const qsizetype start = bytes.size() - kFixedBytes;
        for (std::size_t code = 0; code < kCodes; ++code) {
            const qsizetype count = static_cast<qsizetype>(changes[code].size());
            for (const std::size_t slot : changes[code])
                bytes.append(static_cast<char>(slot));
            bytes.append(Padded(count) - count, '\0');
            for (const std::size_t slot : changes[code])
                Put(bytes, (*whole)[code][slot]);
        }
        Put(bytes, Check(bytes.constData() + start, bytes.size() - start));
        written = *whole;
    }
    document_.History().WriteIndex(document_.FileName(), bytes);
    changed_ = false;
}

std::vector<HistoryRow> HistoryRows(const Document& document)
{
    HistoryList list(document);
    std::vector<HistoryRow> rows;
    rows.reserve(list.Size());
    for (std::size_t i = 0; i < list.Size(); ++i)
        rows.push_back(list.Row(i));
    list.Finish();
    return rows;
}
