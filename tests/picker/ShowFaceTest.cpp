// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/ShowFace.h"

#include "portraits/ArchiveFixture.h"
#include "portraits/PortraitDecoder.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ShowFace, PutsThePortraitIntoTheLabelAndLeavesItsVisibilityAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("grpfaces.s10");
    // Records of 6144 bytes start at offset 37260, so record 5 begins at 37260 + 6144 × 5.
    GrowFile(path, 37260);
    PutBytes(path, 37260 + 6144 * 5, PatternRecord(5));
    FaceArchive archive;
    ASSERT_TRUE(archive.Open(path));

    QLabel hidden;
    ShowFace(5, &hidden, archive);
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_TRUE(hidden.isHidden());
    const QImage shown = hidden.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // Both sides are converted to RGB32, so only the pixels are compared, not the storage format.
    EXPECT_EQ(shown, DecodePortrait(5, archive).convertToFormat(QImage::Format_RGB32));

    QLabel visible;
    visible.show();
    ShowFace(5, &visible, archive);
    EXPECT_TRUE(visible.isVisible());
    EXPECT_EQ(visible.pixmap().size(), QSize(64, 80));

    // A null label must be accepted without a crash.
    ShowFace(5, nullptr, archive);
}

} // namespace
