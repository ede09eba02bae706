// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installdir/ArchivePaths.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// This overload makes a mismatch of ArchivePaths print both paths in braces instead of raw bytes.
inline void PrintTo(const ArchivePaths& paths, std::ostream* os)
{
    *os << '{' << paths.faceFile.toStdString() << ", " << paths.addFaceFile.toStdString() << '}';
}

// Writes a file, creating the directories above it.
inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    // An ASSERT failure inside this void helper returns only from the helper. The caller keeps
    // running unless it checks HasFatalFailure.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // A short write counts as a failure, so a fixture is never silently truncated.
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // The sentinel text makes an unreadable file differ from any real contents, including an empty
    // file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A registry that answers every lookup with one prepared value.
class FakeRegistry final : public Registry {
public:
    explicit FakeRegistry(RegistryValue answer) : answer_(std::move(answer)) {}

    RegistryValue ReadValue(const QString& key, const QString& name) const override
    {
        // Each lookup is recorded as "key|name", for example "Software\Koei|InstallPath", so tests
        // can check which values were asked for and in what order.
        lookups.push_back(key + u'|' + name);
        return answer_;
    }
    // The visible "/local/" prefix lets a test tell whether a path went through the mapping.
    QString LocalPath(const QString& path) const override { return QStringLiteral("/local/") + path; }

    // The list is mutable because ReadValue is const but still has to record lookups.
    mutable QStringList lookups;

private:
    RegistryValue answer_;
};
