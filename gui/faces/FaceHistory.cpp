// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceHistory.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>

#include <algorithm>

// Reads the change list of the main face archive, then of the additional one, into a single list,
// and sorts that list by time.
std::vector<FaceHistoryRow> FaceHistoryRows(const ArchivePaths& paths, const FaceOriginals& originals)
{
    std::vector<FaceHistoryRow> rows;
    // An empty path contributes no rows. If both paths are the same string, that archive's changes
    // are listed twice.
    for (const QString& archive : {paths.faceFile, paths.addFaceFile}) {
        if (archive.isEmpty())
            continue;
        for (const FaceChange& change : originals.List(archive))
            rows.push_back({change.when, change.face, change.kind, archive, change.path});
    }
    // stable_sort compares with >, so the latest time comes first. Rows with equal times keep
    // their gathering order: the main archive's rows before the additional archive's, and each
    // archive's rows in the order List returned them.
    std::stable_sort(rows.begin(), rows.end(), [](const FaceHistoryRow& a, const FaceHistoryRow& b) { return a.when > b.when; });
    return rows;
}

QString FaceChangeText(const FaceHistoryRow& row)
{
    // Only Restored gets the restore text; every other kind reads as a replacement.
    return row.kind == FaceChangeKind::Restored ? QCoreApplication::translate("FaceHistory", "恢复原头像")
                                                : QCoreApplication::translate("FaceHistory", "换成自己的图片");
}

void FillFaceHistory(QTreeWidget* tree, const std::vector<FaceHistoryRow>& rows)
{
    // clear() deletes the earlier items. The headers are set again just below, so filling the tree
    // twice leaves only the second set of rows.
    tree->clear();
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setHeaderLabels({QCoreApplication::translate("FaceHistory", "头像改动的时间"),
                           QCoreApplication::translate("FaceHistory", "头像"),
                           QCoreApplication::translate("FaceHistory", "改动")});
    for (const FaceHistoryRow& row : rows) {
        auto* item = new QTreeWidgetItem(tree);
        // The stored time is converted to the machine's local time before formatting, so the same
        // row can read differently on another machine.
        item->setText(0, row.when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        item->setText(1, QString::number(row.face));
        item->setText(2, FaceChangeText(row));
        // Every column carries the same tooltip, so hovering anywhere on a row shows which archive
        // was changed.
        const QString where = QDir::toNativeSeparators(row.archive);
        for (int column = 0; column < 3; ++column)
            item->setToolTip(column, where);
    }
    // Only the time column is sized to its text; the face and change columns keep their widths.
    tree->resizeColumnToContents(0);
}
