// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/FileWatch.h"

#include "officers/SafeFile.h"

#include <QFileInfo>

FileWatch::FileWatch(QObject* parent)
    : QObject(parent)
{
    settle_.setSingleShot(true);
    settle_.setInterval(kSettleMs);
    connect(&settle_, &QTimer::timeout, this, &FileWatch::Settled);
}

void FileWatch::SetWatching(bool watching)
{
    watching_ = watching;
    if (!watching_)
        watcher_.reset();
    else
        Watch();
}

void FileWatch::Track(const QString& path, const QByteArray& bytes)
{
    if (path != path_) {
        if (watcher_)
            if (const QStringList watched = watcher_->files() + watcher_->directories(); !watched.isEmpty())
                watcher_->removePaths(watched);
        path_ = path;
    }
    known_ = bytes;
    reported_.clear();
    Watch();
}

void FileWatch::SetBusy(bool busy)
{
    busy_ = busy;
}

void FileWatch::Watch()
{
    if (path_.isEmpty() || !watching_)
        return;
    if (!watcher_) {
        watcher_ = std::make_unique<QFileSystemWatcher>();
        // Every event restarts the wait; the folder too, because a file replaced by a rename (as
        // our own saves do) is no longer the one the watch was on.
        connect(watcher_.get(), &QFileSystemWatcher::fileChanged, &settle_, qOverload<>(&QTimer::start));
        connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, &settle_, qOverload<>(&QTimer::start));
    }
    if (!watcher_->files().contains(path_) && QFileInfo::exists(path_))
        watcher_->addPath(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (!watcher_->directories().contains(folder))
        watcher_->addPath(folder);
}

void FileWatch::Settled()
{
    if (busy_) {
        settle_.start(); // look again once the save or the question is over
        return;
    }
    Watch();
    FileContents now;
    if (ReadRegularFile(path_, now) || now.bytes == known_ || now.bytes == reported_)
        return; // gone, unreadable (a save will say why), our own save, or asked about already
    reported_ = now.bytes;
    busy_ = true;
    emit changedOnDisk();
    busy_ = false;
}
