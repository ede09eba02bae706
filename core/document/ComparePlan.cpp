// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ComparePlan.h"

#include "officers/OfficerFile.h"

#include <QCoreApplication>

namespace {

std::optional<LoadedState> FromBytes(const QByteArray& bytes, const QString& what, QString* error, TextMode mode)
{
    if (bytes.size() < kOfficerFileSize) {
        if (error)
            *error = QCoreApplication::translate("ComparePlan", "“%1”不是完整的武将档。").arg(what);
        return std::nullopt;
    }
    LoadedState state;
    UnpackOfficerRecords(bytes, *state.table, mode);
    state.mode = mode;
    return state;
}

} // namespace

QString GenerationTime(const Generation& generation)
{
    return generation.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::vector<StateSource> StatesOf(const Document& document)
{
    std::vector<StateSource> states{
        {StateKind::Table, QCoreApplication::translate("ComparePlan", "编辑器中的武将"), {}},
        {StateKind::Disk, QCoreApplication::translate("ComparePlan", "磁盘上的文件"), {}},
        {StateKind::Backup, QCoreApplication::translate("ComparePlan", "备份（.bak）"), {}},
    };
    if (document.IsOpen())
        for (const Generation& generation : document.History().List(document.FileName()))
            states.push_back({StateKind::Generation, QCoreApplication::translate("ComparePlan", "历史版本 %1").arg(GenerationTime(generation)), generation});
    return states;
}

std::optional<LoadedState> LoadState(const Document& document, const StateSource& source, QString* error)
{
    switch (source.kind) {
    case StateKind::Table: {
        LoadedState state;
        *state.table = document.Table();
        state.mode = document.Mode();
        return state;
    }
    case StateKind::Disk:
    case StateKind::Backup: {
        const QString path = document.FileName() + (source.kind == StateKind::Backup ? QStringLiteral(".bak") : QString());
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
        const std::optional<QByteArray> bytes = ReadGeneration(source.generation, error);
        if (!bytes)
            return std::nullopt;
        return FromBytes(*bytes, source.caption, error, document.Mode());
    }
    }
    return std::nullopt;
}

QString ChangedNames(const std::vector<OfficerChange>& changes)
{
    QStringList names;
    for (const OfficerChange& change : changes)
        names << change.name;
    return names.join(QCoreApplication::translate("ComparePlan", "、", "list separator"));
}
