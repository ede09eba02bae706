// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ComparePlan.h"

#include "officers/OfficerFile.h"

#include <QCoreApplication>
#include <ctime>

namespace {

// Anything shorter than kOfficerFileSize is refused, with `what` named in the message. Longer
// input is not refused here.
std::optional<LoadedState> FromBytes(const QByteArray& bytes, const QString& what, QString* error, TextMode mode)
{
    if (bytes.size() < kOfficerFileSize) {
        if (error)
            *error = QCoreApplication::translate("ComparePlan", "“%1”不是完整的武将档。").arg(what);
        return std::nullopt;
    }
    LoadedState state;
    // The bytes are unpacked into the state's own new table, with the texts read in `mode`.
    UnpackOfficerRecords(bytes, *state.table, mode);
    state.mode = mode;
    return state;
}

} // namespace

QString GenerationTime(const Generation& generation)
{
    // The C library's local time, written out by hand: a history of a thousand generations is
    // listed at once, and Qt's conversion costs several times as much for the same answer.
    const std::time_t seconds = static_cast<std::time_t>(generation.when.toSecsSinceEpoch());
    // Qt's conversion is used instead when localtime_r fails or the year falls outside 0 to 9999,
    // which four digits could not hold.
    std::tm local{};
    if (!::localtime_r(&seconds, &local) || local.tm_year < -1900 || local.tm_year > 9999 - 1900)
        return generation.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The buffer holds exactly 19 characters, yyyy-MM-dd HH:mm:ss, the same form as the fallback.
    char16_t text[19];
    // Writes `value` right to left into `digits` places, padded with zeros: put(5, 3, 2) writes
    // "0" at 5 and "3" at 6.
    const auto put = [&text](int at, int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            text[at + i] = static_cast<char16_t>(u'0' + value % 10);
    };
    put(0, local.tm_year + 1900, 4);
    text[4] = u'-';
    put(5, local.tm_mon + 1, 2);
    text[7] = u'-';
    put(8, local.tm_mday, 2);
    text[10] = u' ';
    put(11, local.tm_hour, 2);
    text[13] = u':';
    put(14, local.tm_min, 2);
    text[16] = u':';
    put(17, local.tm_sec, 2);
    return QString(reinterpret_cast<const QChar*>(text), 19);
}

std::vector<StateSource> StatesOf(const Document& document)
{
    // The three fixed states are listed even when no file is open, so kTableState, kDiskState and
    // kBackupState hold in every list.
    std::vector<StateSource> states{
        {StateKind::Table, QCoreApplication::translate("ComparePlan", "编辑器中的武将"), {}},
        {StateKind::Disk, QCoreApplication::translate("ComparePlan", "磁盘上的文件"), {}},
        {StateKind::Backup, QCoreApplication::translate("ComparePlan", "备份（.bak）"), {}},
    };
    // Generations come only for an open document, in the order History().List gives them for its
    // file name.
    if (document.IsOpen())
        for (const Generation& generation : document.History().List(document.FileName()))
            states.push_back({StateKind::Generation, QCoreApplication::translate("ComparePlan", "历史版本 %1").arg(GenerationTime(generation)), generation});
    return states;
}

std::optional<int> StateOfGeneration(const Document& document, const Generation& generation)
{
    // The list is rebuilt and matched by path from kFirstGenerationState on, so the fixed states
    // never match. The index returned may differ from where the generation stood before.
    const std::vector<StateSource> states = StatesOf(document);
    for (std::size_t i = kFirstGenerationState; i < states.size(); ++i)
        if (states[i].generation.path == generation.path)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<LoadedState> LoadState(const Document& document, const StateSource& source, QString* error)
{
    switch (source.kind) {
    case StateKind::Table: {
        // The table is copied as the document holds it now, unsaved edits included, with the
        // document's current mode.
        LoadedState state;
        *state.table = document.Table();
        state.mode = document.Mode();
        return state;
    }
    case StateKind::Disk:
    case StateKind::Backup: {
        // The disk state and the backup state differ only by the .bak suffix added to the
        // document's file name.
        const QString path = document.FileName() + (source.kind == StateKind::Backup ? QStringLiteral(".bak") : QString());
        // The table ReadOfficerFile fills is dropped. Only the raw bytes are kept, and FromBytes
        // unpacks them in the document's mode.
        OfficerTable unused;
        QByteArray bytes;
        if (const std::optional<QString> failure = ReadOfficerFile(path, unused, &bytes)) {
            if (error)
                *error = *failure;
            return std::nullopt;
        }
        return FromBytes(bytes, path, error, document.Mode());
    }
    case StateKind::Generation: {
        // A failed read returns nothing here without setting `error`; any reason comes from
        // ReadGeneration.
        const std::optional<QByteArray> bytes = ReadGeneration(source.generation, error);
        if (!bytes)
            return std::nullopt;
        // The message names the generation by its caption, not by its path.
        return FromBytes(*bytes, source.caption, error, document.Mode());
    }
    }
    // This is reached only for a value outside the enum's four kinds.
    return std::nullopt;
}

// The names keep the order of the changes and are joined with the translated list separator. No
// changes give an empty string.
QString ChangedNames(const std::vector<OfficerChange>& changes)
{
    QStringList names;
    for (const OfficerChange& change : changes)
        names << change.name;
    return names.join(QCoreApplication::translate("ComparePlan", "、", "list separator"));
}
