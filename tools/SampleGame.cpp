// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/SampleGame.h"

#include "codeconv/Jislib.h"
#include "tools/SampleOfficers.h"
#include "tools/SamplePortraits.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Makes the parent folder first. QSaveFile then writes to a temporary file and only replaces the
// target on commit, so a failed write leaves the old file in place. Errors read "path: reason"
// with native separators.
bool WriteFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const auto fail = [&](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return fail(QStringLiteral("cannot create the folder"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    return true;
}

// Every sample game holds the same archive, so it is made once per process.
const QByteArray& MainArchive()
{
    // Built on the first call and kept for the rest of the process.
    static const QByteArray archive = MakeSampleMainArchive();
    return archive;
}

} // namespace

// Writes the main archive, then the optional archive, then the optional officer file, and stops at
// the first failure with that file's message. The officer file is only made once the code table
// has loaded.
bool MakeSampleGame(const QString& dir, const SampleGameOptions& options, QString* error)
{
    const QDir root(dir);
    if (!WriteFile(root.filePath(kSampleMainArchive), MainArchive(), error))
        return false;
    if (options.additionalArchive && !WriteFile(root.filePath(kSampleAddArchive), MakeSampleAddArchive(), error))
        return false;
    if (options.officerFile) {
        if (!LoadCodeTable()) {
            if (error)
                *error = QStringLiteral("the code table resource is unusable");
            return false;
        }
        if (!WriteFile(root.filePath(kSampleOfficerFile), MakeSampleOfficerFile(), error))
            return false;
    }
    return true;
}
