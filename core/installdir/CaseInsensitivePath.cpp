// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaseInsensitivePath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

QString FindPathIgnoringCase(const QString& path)
{
    // A path that already exists is returned without listing any directory.
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;

    // `found` is always a directory prefix ending in "/", or empty for a relative path.
    QString found = path.startsWith(u'/') ? QStringLiteral("/") : QString();
    // SkipEmptyParts makes doubled slashes harmless. An exact match is taken before any listing is
    // made.
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (QFileInfo::exists(found + part)) {
            found += part + u'/';
            continue;
        }
        // Hidden and system entries are listed too. When several names differ only in letter case,
        // the first one in listing order wins.
        const QStringList names = QDir(found.isEmpty() ? QStringLiteral(".") : found)
                                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const auto match = std::find_if(names.begin(), names.end(), [&](const QString& name) {
            return name.compare(part, Qt::CaseInsensitive) == 0;
        });
        // A single unmatched component gives back the whole path as written, not a partly
        // corrected one.
        if (match == names.end())
            return path;
        found += *match + u'/';
    }
    // Drops the '/' appended after the last component. For example, "/x/GRP/f" found as
    // "/x/grp/f/" becomes "/x/grp/f".
    found.chop(1);
    return found;
}
