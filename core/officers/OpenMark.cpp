// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenMark.h"
#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

OpenMark::OpenMark(QString folder)
    : folder_(std::move(folder))
{
}

QString OpenMark::DefaultFolder()
{
    // Qt's English warning about a missing runtime folder is not for the player.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(previous);
    return folder + QStringLiteral("/quillmark");
}

OpenMark::~OpenMark()
{
    Drop();
}

QByteArray OpenMark::MarkName(const QString& path)
{
    if (folder_.isEmpty())
        folder_ = DefaultFolder();
    return QFile::encodeName(QDir(folder_).filePath(QStringLiteral("open-%1.mark").arg(StateKeyOf(path))));
}

bool OpenMark::HeldElsewhere(const QString& path)
{
    const QByteArray name = MarkName(path);
    // Our own mark on the same file: whether others share it shows in taking it alone.
    if (name == held_ && fd_ >= 0) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            ::flock(fd_, LOCK_SH);
            return false;
        }
        return errno == EWOULDBLOCK;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false; // nobody ever marked it, or the folder is unusable
    const bool elsewhere = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return elsewhere;
}

void OpenMark::Hold(const QString& path)
{
    const QByteArray name = MarkName(path);
    if (name == held_ && fd_ >= 0)
        return;
    Drop();
    if (!QDir().mkpath(folder_))
        return;
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    fd_ = fd;
    held_ = name;
}

void OpenMark::Drop()
{
    if (fd_ < 0)
        return;
    // Removed only when nobody else holds it; otherwise theirs stays visible.
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0)
        ::unlink(held_.constData());
    ::close(fd_);
    fd_ = -1;
    held_.clear();
}
