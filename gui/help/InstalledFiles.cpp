// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstalledFiles.h"

#include <QDir>
#include <QHash>
#include <QIconEngine>
#include <QMap>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <QFileInfo>

QString DesktopFileName()
{
    return QStringLiteral(QM_APP_ID);
}

namespace {

// The icon's pictures, read only when a size of them is asked for: decoding all nine, the largest
// 512 × 512, before the first window would hold up the start for a picture most desktops take
// from the installed icon theme instead.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(QMap<int, QString> files) : files_(std::move(files)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = Nearest(size);
        return side > 0 ? QSize(side, side).boundedTo(size) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = Nearest(size);
        if (side <= 0)
            return {};
        QPixmap& cached = cache_[side];
        if (cached.isNull())
            cached.load(files_.value(side));
        const QSize wanted = actualSize(size, mode, state);
        return cached.size() == wanted ? cached : cached.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    // The sizes a window hands the window system. X11 takes every available size with each
    // window (_NET_WM_ICON), decoded and sent at its first show; a desktop draws large icons
    // from the installed icon theme. The larger pictures are still drawn when asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : files_.keys())
            if (side <= kLargestWindowIcon)
                sizes << QSize(side, side);
        return sizes;
    }

    QIconEngine* clone() const override { return new PictureIconEngine(files_); }
    QString key() const override { return QStringLiteral("PictureIconEngine"); }

    static constexpr int kLargestWindowIcon = 64;

private:
    // The smallest picture at least as large as asked, else the largest.
    int Nearest(const QSize& size) const
    {
        const int wanted = std::max(size.width(), size.height());
        for (auto it = files_.cbegin(); it != files_.cend(); ++it)
            if (it.key() >= wanted)
                return it.key();
        return files_.isEmpty() ? 0 : files_.lastKey();
    }

    QMap<int, QString> files_;
    QHash<int, QPixmap> cache_;
};

} // namespace

QIcon ProgramIcon()
{
    // Every size the picture generator drew; the nearest serves each use.
    QMap<int, QString> files;
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& name : pictures.entryList({QStringLiteral("icon_*.png")}, QDir::Files)) {
        const int size = name.mid(5).chopped(4).toInt();
        if (size > 0)
            files.insert(size, pictures.filePath(name));
    }
    return QIcon(new PictureIconEngine(std::move(files)));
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
