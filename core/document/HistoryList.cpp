// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/HistoryList.h"

#include "codeconv/Jislib.h"
#include "document/Compare.h"
#include "document/ComparePlan.h"
#include "officers/OfficerFile.h"
#include "officers/Roster.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstring>

namespace {

constexpr char kMagic[8] = {'Q', 'M', 'H', 'I', 'D', 'X', '0', '1'};
constexpr qsizetype kHeaderBytes = 16;   // the magic, then what the fingerprints were made with
constexpr qsizetype kNameBytes = 24;     // yyyyMMdd-HHmmss-zzz.S10, zeros after
constexpr qsizetype kFingerprintBytes = 2 * kSlotCount * 8;
constexpr qsizetype kEntryBytes = kNameBytes + 3 * 8 + kFingerprintBytes + 8; // the last 8: a check of the rest
static_assert(kEntryBytes % 8 == 0, "entries are checked a word at a time");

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

// The check of an entry, a word at a time: the index of a long history is read at every listing.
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
T Take(const char*& at)
{
    T value;
    std::memcpy(&value, at, sizeof value);
    at += sizeof value;
    return value;
}

} // namespace

HistoryList::HistoryList(const Document& document)
    : document_(document)
{
    if (!document.IsOpen())
        return;
    generations_ = document.History().List(document.FileName());
    for (int slot = 0; slot < kSlotCount; ++slot)
        now_[static_cast<std::size_t>(slot)] = ComparedFingerprint(document.Table()[slot]);

    std::optional<QByteArray> bytes = document.History().ReadIndex(document.FileName());
    if (!bytes || bytes->size() < kHeaderBytes || std::memcmp(bytes->constData(), kMagic, sizeof kMagic) != 0
        || [&] { const char* at = bytes->constData() + sizeof kMagic; return Take<std::uint64_t>(at); }() != MadeWith()) {
        changed_ = true;
        return;
    }
    indexBytes_ = std::move(*bytes);
    qsizetype offset = kHeaderBytes;
    indexed_.reserve((indexBytes_.size() - kHeaderBytes) / kEntryBytes);
    for (; offset + kEntryBytes <= indexBytes_.size(); offset += kEntryBytes) {
        const char* at = indexBytes_.constData() + offset;
        const std::uint64_t check = Check(at, kEntryBytes - 8);
        if (std::memcmp(&check, at + kEntryBytes - 8, 8) != 0) {
            changed_ = true; // a damaged entry is read from its generation again
            continue;
        }
        indexed_.insert(QString::fromLatin1(at, static_cast<qsizetype>(::strnlen(at, kNameBytes))), offset);
    }
    if (offset != indexBytes_.size())
        changed_ = true;
}

const std::array<std::uint64_t, kSlotCount>* HistoryList::FingerprintsOf(const Generation& generation, QString* error)
{
    const std::size_t code = static_cast<std::size_t>(CodeIndex(document_.Mode()));
    const QString name = QFileInfo(generation.path).fileName();
    const auto same = [&generation](qint64 size, qint64 changed, quint64 inode) {
        return size == generation.size && changed == generation.changed && inode == generation.inode;
    };
    if (const auto found = learned_.constFind(name); found != learned_.cend() && same(found->size, found->changed, found->inode))
        return &found->fingerprints[code];
    if (const auto found = indexed_.constFind(name); found != indexed_.cend()) {
        const char* at = indexBytes_.constData() + *found + kNameBytes;
        const qint64 size = Take<qint64>(at);
        const qint64 changed = Take<qint64>(at);
        const quint64 inode = Take<quint64>(at);
        if (same(size, changed, inode)) {
            std::memcpy(fingerprints_.data(), at + code * sizeof fingerprints_, sizeof fingerprints_);
            return &fingerprints_;
        }
    }

    const std::optional<QByteArray> bytes = ReadGeneration(generation, error);
    if (!bytes)
        return nullptr;
    if (bytes->size() < kOfficerFileSize) {
        *error = QCoreApplication::translate("ComparePlan", "“%1”不是完整的武将档。").arg(GenerationTime(generation));
        return nullptr;
    }
    Entry entry{generation.size, generation.changed, generation.inode, {}};
    for (const TextMode mode : {TextMode::Simplified, TextMode::Original})
        for (int slot = 0; slot < kSlotCount; ++slot)
            entry.fingerprints[static_cast<std::size_t>(CodeIndex(mode))][static_cast<std::size_t>(slot)] =
                ComparedFingerprint(ReadOfficerRecord(bytes->constData() + kHeaderSize + slot * kRecordSize, mode));
    changed_ = true;
    return &learned_.insert(name, entry)->fingerprints[code];
}

QString HistoryList::NameOf(int slot)
{
    QString& name = names_[static_cast<std::size_t>(slot)];
    if (name.isNull())
        name = OfficerName(document_.Table(), slot, document_.Mode());
    return name;
}

QString HistoryList::NamesOf(const Differing& differing)
{
    // Going back, the officers that differ soon stop changing: most rows name the same ones.
    std::pair<std::uint64_t, std::uint64_t> key{};
    for (std::size_t slot = 0; slot < differing.size(); ++slot)
        if (differing.test(slot))
            (slot < 64 ? key.first : key.second) |= std::uint64_t{1} << (slot % 64);
    if (const auto found = namesBySet_.constFind(key); found != namesBySet_.cend())
        return *found;
    QString names;
    if (differing.none()) {
        names = QCoreApplication::translate("ComparePlan", "与编辑器中的武将相同");
    } else {
        const QString separator = QCoreApplication::translate("ComparePlan", "、", "list separator");
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!differing.test(static_cast<std::size_t>(slot)))
                continue;
            if (!names.isEmpty())
                names += separator;
            names += NameOf(slot);
        }
    }
    namesBySet_.insert(key, names);
    return names;
}

HistoryRow HistoryList::Row(std::size_t index)
{
    const Generation& generation = generations_[index];
    HistoryRow row{generation, GenerationTime(generation), 0, {}, false};
    QString error;
    const std::array<std::uint64_t, kSlotCount>* then = FingerprintsOf(generation, &error);
    if (!then) {
        row.names = error;
        return row;
    }
    Differing differing;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if ((*then)[static_cast<std::size_t>(slot)] != now_[static_cast<std::size_t>(slot)])
            differing.set(static_cast<std::size_t>(slot));
    row.differing = static_cast<int>(differing.count());
    row.names = NamesOf(differing);
    row.readable = true;
    return row;
}

void HistoryList::Finish()
{
    if (!document_.IsOpen())
        return;
    // Unchanged, and no generation has gone since: nothing to write.
    if (!changed_ && static_cast<std::size_t>(indexed_.size()) == generations_.size())
        return;
    QByteArray bytes;
    bytes.reserve(kHeaderBytes + static_cast<qsizetype>(generations_.size()) * kEntryBytes);
    bytes.append(kMagic, sizeof kMagic);
    Put(bytes, MadeWith());
    for (const Generation& generation : generations_) {
        const QString name = QFileInfo(generation.path).fileName();
        if (name.size() > kNameBytes)
            continue;
        if (const auto found = learned_.constFind(name); found != learned_.cend()) {
            const qsizetype start = bytes.size();
            QByteArray latin = name.toLatin1();
            latin.resize(kNameBytes, '\0');
            bytes.append(latin);
            Put(bytes, found->size);
            Put(bytes, found->changed);
            Put(bytes, found->inode);
            for (const auto& code : found->fingerprints)
                for (const std::uint64_t fingerprint : code)
                    Put(bytes, fingerprint);
            Put(bytes, Check(bytes.constData() + start, bytes.size() - start));
        } else if (const auto indexed = indexed_.constFind(name); indexed != indexed_.cend()) {
            bytes.append(indexBytes_.constData() + *indexed, kEntryBytes);
        }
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
