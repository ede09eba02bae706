// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <memory>

// The officer file as it was last loaded or saved, byte for byte, and whether another program
// has changed it since: the game rewrites this file whenever the player registers an officer
// there, and a save must not put stale officers over those without a word.
class FileWatch : public QObject {
    Q_OBJECT

public:
    explicit FileWatch(QObject* parent = nullptr);

    // After a load or a save: `bytes` are what the file at `path` holds now.
    void Track(const QString& path, const QByteArray& bytes);
    // The file's bytes as loaded or last saved.
    const QByteArray& Known() const { return known_; }
    const QString& Path() const { return path_; }
    // Whether the file is watched at all. A front-end that only reads or saves once (the command
    // line) turns it off, and then no system watch is ever opened.
    void SetWatching(bool watching);
    // While set (a save, a question being answered), changes are looked at only afterwards.
    void SetBusy(bool busy);
    bool Busy() const { return busy_; }

    // How long changes must have stopped before the file is compared: the game may write in steps.
    static constexpr int kSettleMs = 200;

signals:
    // The file now holds bytes other than those loaded or saved, and other than those reported
    // last. Not emitted while busy.
    void changedOnDisk();

private:
    void Watch();
    void Settled();

    // Made at the first watch: opening the system's watch costs a start-up that reads one file.
    std::unique_ptr<QFileSystemWatcher> watcher_;
    bool watching_ = true;
    QTimer settle_;
    QString path_;
    QByteArray known_;
    QByteArray reported_;
    bool busy_ = false;
};
