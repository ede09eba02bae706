// SPDX-License-Identifier: GPL-3.0-or-later
#include "GamePlaces.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An empty path counts as no directory without touching the file system.
bool IsDir(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

GamePlaces FindGamePlaces(const WineScan& scan, const QString& home)
{
    GamePlaces places;
    places.home = home;
    places.prefix = scan.gamePrefix;
    // This is empty when no game prefix was found, because TPrsnFolder returns nothing for an
    // empty prefix.
    places.tprsn = TPrsnFolder(scan.gamePrefix);
    QStringList prefixes = scan.prefixes;
    // removeOne succeeds only when the game's prefix is in the list. Moving it to the front puts
    // its drive_c first in the sidebar.
    if (prefixes.removeOne(scan.gamePrefix))
        prefixes.prepend(scan.gamePrefix);
    for (const QString& prefix : prefixes) {
        const QString driveC = QDir(prefix).filePath(QStringLiteral("drive_c"));
        // Prefixes without a drive_c directory are left out.
        if (IsDir(driveC))
            places.driveCs << driveC;
    }
    return places;
}

OpenFilePlaces OpenDialogPlaces(const GamePlaces& places, const QString& lastFile)
{
    OpenFilePlaces open;
    const QString lastDir = lastFile.isEmpty() ? QString() : QFileInfo(lastFile).absolutePath();
    // The TPrsn folder and the last file's folder must exist as directories. Home is used
    // unchecked as the final choice.
    if (IsDir(places.tprsn))
        open.startDir = places.tprsn;
    else if (IsDir(lastDir))
        open.startDir = lastDir;
    else
        open.startDir = places.home;

    if (IsDir(places.tprsn))
        open.sidebar << places.tprsn;
    open.sidebar << places.driveCs;
    if (!places.home.isEmpty())
        open.sidebar << places.home;
    // The root is always listed last, even when every other entry is missing.
    open.sidebar << QDir::rootPath();
    return open;
}
