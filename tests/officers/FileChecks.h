// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include "support/FileBytes.h"
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Checks shared by the tests of reading and saving the officer file.

// A message names the file, says what happened in Chinese, and carries no English reason.
inline void ExpectClearMessage(QString message, const QString& path, const char* says)
{
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(says))) << message.toStdString();
    message.remove(path + ".bak").remove(path).remove(QStringLiteral("TPERSON.S10")).remove(QStringLiteral("FIFO"));
    EXPECT_FALSE(message.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")))) << message.toStdString();
}

// Nothing but the file, its backup and the names in `allowed` (wildcards allowed) is in a folder.
inline void ExpectNothingElseIn(const QString& folder, const QStringList& allowed = {})
{
    auto isAllowed = [&](const QString& entry) {
        for (const QString& pattern : allowed)
            if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(entry).hasMatch())
                return true;
        return false;
    };
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        EXPECT_TRUE(entry == "TPERSON.S10" || entry == "TPERSON.S10.bak" || isAllowed(entry))
            << "left behind: " << entry.toStdString();
}
