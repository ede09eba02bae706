// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstalledFiles.h"

#include <QDir>
#include <QFileInfo>

QString DesktopFileName()
{
    return QStringLiteral(QM_APP_ID);
}

QIcon ProgramIcon()
{
    // Every size the picture generator drew; QIcon picks the nearest for each use. Told each one's
    // size by its name, it decodes a picture only when that size is shown, not all of them before
    // the first window.
    QIcon icon;
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& name : pictures.entryList({QStringLiteral("icon_*.png")}, QDir::Files)) {
        const int size = name.mid(5).chopped(4).toInt();
        icon.addFile(pictures.filePath(name), size > 0 ? QSize(size, size) : QSize());
    }
    return icon;
}

QString ReadmePath(const QString& programDir)
{
    const QDir dir(programDir);
    const QString beside = dir.filePath(QStringLiteral("README.md"));
    if (QFileInfo(beside).isFile())
        return beside;
    // QM_DOC_FROM_BIN is the doc folder relative to the bin folder, as the install rules lay them out.
    const QString installed = QDir::cleanPath(dir.filePath(QStringLiteral(QM_DOC_FROM_BIN "/README.md")));
    const QString above = QDir::cleanPath(dir.filePath(QStringLiteral("../README.md")));
    if (!QFileInfo(installed).isFile() && QFileInfo(above).isFile())
        return above;
    return installed;
}
