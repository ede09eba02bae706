// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "officers/OfficerFile.h"

#include <QString>
#include <optional>

// A save as the tests of the file layer want it: read-only files saved too, and a file changed
// on disk meanwhile reported as a failure like any other.
[[nodiscard]] inline std::optional<QString> WriteOfficerFile(const QString& path, const OfficerTable& table)
{
    SaveOptions options;
    options.allowReadOnly = true;
    OfficerFileSave result = WriteOfficerFileIfUnchanged(path, table, options);
    if (result.changedOnDisk)
        return QStringLiteral("the file changed on disk while it was saved");
    return result.error;
}
