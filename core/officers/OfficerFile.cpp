// SPDX-License-Identifier: GPL-3.0-or-later
#include "OfficerFile.h"
#include "OfficerRecord.h"

#include "Fields.h"
#include "codeconv/Jislib.h"
#include "platform/Gbk.h"


#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <unistd.h>
#include <algorithm>
#include <array>
#include <memory>
#include <type_traits>

namespace {

// The widest text of the record, the biography.
constexpr int kLongestText = InfoOf(Field::Story).size;

// The length of a text in a field: up to its terminator, at most width - 1 bytes.
int TextLength(const char* field, int width)
{
    return static_cast<int>(FieldText({field, static_cast<std::size_t>(width)}).size());
}

// A field without a terminator is taken as its first width - 1 bytes, cut so that no
// two-byte character is split.
void TerminateAtBoundary(char* field, int width)
{
    if (TextLength(field, width) < width - 1 || field[width - 1] == '\0')
        return;
    int keep = 0;
    while (true) {
        const int step = static_cast<unsigned char>(field[keep]) >= 0x80 ? 2 : 1;
        if (keep + step > width - 1)
            break;
        keep += step;
    }
    std::fill(field + keep, field + width, '\0');
}

// Reads a converted text field of the file into `out` (width bytes) as the editor holds it:
// cut at a character boundary when it has no terminator, then converted to GBK unless the table
// keeps the file's own characters. Returns the text's length.
int ReadConvertedText(const char* at, int width, char* out, TextMode mode)
{
    std::copy(at, at + width, out);
    TerminateAtBoundary(out, width);
    const int length = TextLength(out, width);
    if (mode == TextMode::Simplified)
        FromJis(out, static_cast<std::size_t>(length));
    return length;
}

} // namespace

OfficerRecord ReadOfficerRecord(const char* record, TextMode mode)
{
    OfficerRecord officer;
    std::copy(record, record + kRecordSize, officer.Record().begin());
    for (const FieldInfo& info : kFields)
        if (info.converted)
            ReadConvertedText(record + info.offset, info.size, officer.Bytes(info.field).data(), mode);
    return officer;
}

void WriteOfficerRecord(const OfficerRecord& officer, char* record, bool whole, TextMode mode)
{
    if (whole)
        std::copy(officer.Record().begin(), officer.Record().end(), record);
    for (const FieldInfo& info : kFields) {
        char* at = record + info.offset;
        switch (info.kind) {
        case FieldKind::Registered:
            if (officer.Value(Field::Type) != kNoType)
                *at = 1;
            break;
        case FieldKind::Number:
        case FieldKind::Relation:
        case FieldKind::Choice:
        case FieldKind::Skills:
        case FieldKind::Text: {
            if (!info.converted) { // numbers, choices, relations, the reading and the skills, byte for byte
                std::copy_n(officer.Record().data() + info.offset, info.size, at);
                break;
            }
            const std::span<const char> bytes = officer.Bytes(info.field);
            const int width = info.size;
            const int length = TextLength(bytes.data(), width);
            // A text the editor shows as the record holds it keeps every byte of its field:
            // converting back could pick another variant of a kanji or lose one that came in
            // as "? ", and the bytes after the terminator are the game's.
            std::array<char, kLongestText> onDisk{};
            if (ReadConvertedText(at, width, onDisk.data(), mode) == length
                && std::equal(bytes.data(), bytes.data() + length, onDisk.data()))
                break;
            // A changed text at full width: converted, then zeros to the end of the field.
            std::fill(at, at + width, '\0');
            std::copy(bytes.data(), bytes.data() + length, at);
            if (mode == TextMode::Simplified)
                ToJis(at, static_cast<std::size_t>(length));
            break;
        }
        }
    }
}

void UnpackOfficerRecords(const QByteArray& file, OfficerTable& table, TextMode mode)
{
    if (file.size() < kOfficerFileSize)
        return;
    for (int slot = 0; slot < kSlotCount; ++slot)
        table[slot] = ReadOfficerRecord(file.constData() + kHeaderSize + slot * kRecordSize, mode);
}

void PatchOfficerRecords(QByteArray& file, const OfficerTable& table, TextMode mode, const std::vector<int>& whole)
{
    if (file.size() < kOfficerFileSize)
        return;
    for (int slot = 0; slot < kSlotCount; ++slot)
        WriteOfficerRecord(table[slot], file.data() + kHeaderSize + slot * kRecordSize,
                           std::ranges::find(whole, slot) != whole.end(), mode);
}

namespace {

// The bytes of a converted text field of a slot in a whole file, or null.
const char* FieldInFile(const QByteArray& file, int slot, Field field, int& width)
{
    const FieldInfo& info = InfoOf(field);
    if (file.size() < kOfficerFileSize || slot < 0 || slot >= kSlotCount || !info.converted)
        return nullptr;
    width = info.size;
    return file.constData() + kHeaderSize + slot * kRecordSize + info.offset;
}

} // namespace

QByteArray FileText(const QByteArray& file, int slot, Field field, TextMode mode)
{
    int width = 0;
    const char* at = FieldInFile(file, slot, field, width);
    if (!at)
        return {};
    std::array<char, kLongestText> text{};
    const int length = ReadConvertedText(at, width, text.data(), mode);
    return QByteArray(text.data(), length);
}

int UnshownCharacters(const QByteArray& file, int slot, Field field, TextMode mode)
{
    if (mode == TextMode::Original)
        return 0;
    int width = 0;
    const char* at = FieldInFile(file, slot, field, width);
    if (!at)
        return 0;
    std::array<char, kLongestText> text{};
    std::copy(at, at + width, text.data());
    TerminateAtBoundary(text.data(), width);
    return CountUnshownJis(std::string_view(text.data(), static_cast<std::size_t>(TextLength(text.data(), width))));
}

namespace {

QString TooShort(const QString& path, qsizetype size)
{
    return QCoreApplication::translate("OfficerFile", "文件“%1”只有 %2 字节，不足 %3 字节，不是完整的新武将登陆文件。")
        .arg(path)
        .arg(size)
        .arg(kOfficerFileSize);
}

OfficerFileSave Failed(const QString& message)
{
    return {message, false, false, {}, {}};
}

} // namespace

std::optional<QString> TextTheGameCannotTake(const QByteArray& file, const OfficerTable& table, TextMode mode)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        for (const FieldInfo& info : kFields) {
            if (!info.converted)
                continue;
            const std::span<const char> bytes = FieldBytes(table, info.field, slot);
            const std::string_view text(bytes.data(), static_cast<std::size_t>(TextLength(bytes.data(), info.size)));
            if (file.size() >= kOfficerFileSize && QByteArrayView(text) == FileText(file, slot, info.field, mode))
                continue; // kept as the file holds it
            const bool original = mode == TextMode::Original;
            const std::vector<std::uint16_t> unmappable =
                original ? UnlistedJisCharacters(text) : UnmappableCharacters(text);
            if (unmappable.empty())
                continue;
            // GBK codes are lead + 256 * trail, Shift-JIS codes 256 * lead + trail.
            QByteArray characters;
            for (std::uint16_t c : unmappable) {
                if (c <= 0xFF) {
                    characters += static_cast<char>(c);
                    continue;
                }
                const auto high = static_cast<char>(c >> 8);
                const auto low = static_cast<char>(c & 0xFF);
                characters += original ? high : low;
                characters += original ? low : high;
            }
            return QCoreApplication::translate("OfficerFile", "武将 %1 的“%2”中的“%3”无法写入游戏的文件：游戏的字库里没有对应的字。")
                .arg(kFirstOfficerNumber + slot)
                .arg(ShownFieldText(info.label))
                .arg(TextToString(characters, mode));
        }
    }
    return std::nullopt;
}

std::optional<QString> ReadOfficerFile(const QString& path, OfficerTable& table, QByteArray* loaded, TextMode mode)
{
    FileContents file;
    if (const std::optional<FileFailure> failure = ReadRegularFile(path, file)) {
        const QString advice = failure->error ? QString() : QCoreApplication::translate("OfficerFile", "请选择游戏的 TPERSON.S10 文件。");
        return QCoreApplication::translate("OfficerFile", "无法打开文件“%1”：%2%3").arg(path, failure->reason, advice);
    }
    if (file.bytes.size() < kOfficerFileSize)
        return TooShort(path, file.bytes.size());
    auto read = std::make_unique<OfficerTable>();
    UnpackOfficerRecords(file.bytes, *read, mode);
    table = *read;
    if (loaded)
        *loaded = std::move(file.bytes);
    return std::nullopt;
}

OfficerFileSave WriteOfficerFileIfUnchanged(const QString& path, const OfficerTable& table, const SaveOptions& options)
{
    // Through a link the file it points to is replaced, so the link stays; the backup stays
    // beside the name the player chose.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const QString target = canonical.isEmpty() ? path : canonical;
    const QString backup = path + QStringLiteral(".bak");
    const QString untouched = QCoreApplication::translate("OfficerFile", "文件和备份都未改动。");

    // Another window or program saving the same file would otherwise interleave with this
    // save and cut the file or lose one of the two saves without a word.
    WriterLock lock;
    if (const std::optional<FileFailure> failure = lock.Take(target, options.lockWaitMs))
        return Failed(QCoreApplication::translate("OfficerFile", "无法保存文件“%1”：%2%3").arg(path, failure->reason, untouched));

    // Patch the file as it is on disk now, so that bytes the editor does not own stay current.
    // Nothing is touched before the file has been read whole and found sound.
    FileContents current;
    if (const std::optional<FileFailure> failure = ReadRegularFile(target, current))
        return Failed(QCoreApplication::translate("OfficerFile", "无法保存文件“%1”：%2%3").arg(path, failure->reason, untouched));
    if (current.bytes.size() < kOfficerFileSize) {
        if (options.expected && options.expected->size() >= kOfficerFileSize)
            return Failed(QCoreApplication::translate("OfficerFile", "文件“%1”在打开之后被其他程序截短了，现在只有 %2 字节。"
                                         "请关闭正在写它的程序（例如游戏）后再保存。%3")
                              .arg(path)
                              .arg(current.bytes.size())
                              .arg(untouched));
        return Failed(QCoreApplication::translate("OfficerFile", "%1文件未保存；文件和备份都未改动。").arg(TooShort(path, current.bytes.size())));
    }
    if (options.expected && current.bytes != *options.expected)
        return {std::nullopt, true, false, {}, {}};
    if ((current.mode & 0222) == 0 && !options.allowReadOnly)
        return {std::nullopt, false, true, {}, {}};
    QByteArray patched = current.bytes;
    // Only the owned bytes of a record are written, except where an officer arrived from another
    // slot or file, or was cleared: there the record's other bytes are that officer's.
    for (int slot : options.wholeSlots)
        if (slot >= 0 && slot < kSlotCount)
            patched.replace(kHeaderSize + slot * kRecordSize, kRecordSize, table[slot].Record().data(), kRecordSize);
    if (const std::optional<QString> refusal = TextTheGameCannotTake(patched, table, options.textMode))
        return Failed(QCoreApplication::translate("OfficerFile", "无法保存文件“%1”：%2请换用别的字后再保存。%3").arg(path, *refusal, untouched));
    PatchOfficerRecords(patched, table, options.textMode);

    // The backup is the very bytes just checked, with the file's own permissions.
    if (const std::optional<FileFailure> failure =
            ReplaceFile(backup, current.bytes, current.mode, current.owner, current.group))
        return Failed(QCoreApplication::translate("OfficerFile", "无法写入备份“%1”：%2文件“%3”和原来的备份都未改动。").arg(backup, failure->reason, path));
    // The game may write the file at any moment; what it wrote since the read above must not
    // vanish under the rename. The file read last stays open: a write that lands in it between
    // the check and the rename shows there afterwards.
    int lastRead = -1;
    const auto closeLastRead = qScopeGuard([&] {
        if (lastRead >= 0)
            ::close(lastRead);
    });
    if (const std::optional<FileFailure> failure = ReplaceFile(target, patched, current.mode, current.owner, current.group,
                                                               StillHolds(target, current.bytes, kMaxFileSize, &lastRead))) {
        if (failure->changedMeanwhile)
            return {std::nullopt, true, false, {}, {}};
        return Failed(QCoreApplication::translate("OfficerFile", "无法保存文件“%1”：%2文件未改动，备份“%3”是它的完整副本。")
                          .arg(path, failure->reason, backup));
    }
    if (const std::optional<QByteArray> replaced = ReadAgain(lastRead); replaced && *replaced != current.bytes) {
        // Written into the very moment of the rename: the file that holds it is the one just
        // replaced. Its bytes go back, and the player is asked as for any change on disk.
        if (const std::optional<FileFailure> failure =
                ReplaceFile(target, *replaced, current.mode, current.owner, current.group))
            return Failed(QCoreApplication::translate("OfficerFile", "保存文件“%1”时，其他程序（例如游戏）同时写入了它，它写入的内容没能放回文件：%2"
                                         "文件现在是编辑器保存的内容，备份“%3”是双方写入之前的内容。")
                              .arg(path, failure->reason, backup));
        return {std::nullopt, true, false, {}, {}};
    }
    return {std::nullopt, false, false, std::move(patched), std::move(current.bytes)};
}
