// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/FaceOriginals.h"
#include "installdir/ArchivePaths.h"

#include <QDateTime>
#include <QString>
#include <vector>

class QTreeWidget;

// The changes made to the game's faces, for the history beside the officer file's generations.

struct FaceHistoryRow {
    QDateTime when; // UTC
    std::int32_t face = -1;
    FaceChangeKind kind = FaceChangeKind::Replaced;
    QString archive; // the archive changed
    QString kept;    // the record the change replaced
};

// The changes of both archives, newest first.
std::vector<FaceHistoryRow> FaceHistoryRows(const ArchivePaths& paths, const FaceOriginals& originals = FaceOriginals());

// What a row says happened, as the player put it: "换成自己的图片" or "恢复原头像".
QString FaceChangeText(const FaceHistoryRow& row);

// Fills a tree with one row per change: the time (local), the face, what happened; the
// archive as each row's tooltip. The tree's earlier rows and headers are replaced.
void FillFaceHistory(QTreeWidget* tree, const std::vector<FaceHistoryRow>& rows);
