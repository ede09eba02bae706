// SPDX-License-Identifier: GPL-3.0-or-later
#include "BundledFonts.h"

#include <QDir>
#include <QFontDatabase>

int AddFontsIn(const QString& dir)
{
    int added = 0;
    const QDir folder(dir);
    const QStringList patterns{QStringLiteral("*.ttf"), QStringLiteral("*.ttc"), QStringLiteral("*.otf"),
                               QStringLiteral("*.otc")};
    for (const QString& name : folder.entryList(patterns, QDir::Files | QDir::Readable, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) != -1)
            ++added;
    }
    return added;
}
