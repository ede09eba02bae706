// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/InstalledFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The README files are created empty, so only their presence matters. ReadmePath is always given
// the prefix's bin folder.
struct Layout {
    const char* name;
    std::vector<const char*> files; // READMEs present, relative to the prefix
    const char* found;              // what ReadmePath answers for the prefix's bin folder
};

TEST(InstalledFilesTest, ReadmeBesideTheProgramElseUnderShareDocElseAbove)
{
    // The cases fix the search order: bin beside the program first, then share/doc under the
    // prefix, then the prefix itself. When nothing exists, the share/doc path is still returned.
    const Layout layouts[] = {
        {"build tree", {"bin/README.md"}, "bin/README.md"},
        {"installed", {"share/doc/quillmark/README.md"}, "share/doc/quillmark/README.md"},
        {"both: the one beside wins", {"bin/README.md", "share/doc/quillmark/README.md"}, "bin/README.md"},
        {"portable bundle", {"README.md"}, "README.md"},
        {"installed wins over the folder above", {"README.md", "share/doc/quillmark/README.md"}, "share/doc/quillmark/README.md"},
        {"neither", {}, "share/doc/quillmark/README.md"},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        const QDir root(prefix.path());
        ASSERT_TRUE(root.mkpath("bin"));
        for (const char* file : layout.files) {
            // Makes each file's parent folder; for bin/README.md, that folder already exists and
            // mkpath still succeeds.
            ASSERT_TRUE(root.mkpath(QFileInfo(root.filePath(file)).path()));
            QFile readme(root.filePath(file));
            // Opening for writing creates the empty file, and it is closed when readme goes out of
            // scope at the end of the loop body.
            ASSERT_TRUE(readme.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(ReadmePath(root.filePath("bin")), root.filePath(layout.found));
    }
}

TEST(InstalledFilesTest, IconCarriesEveryDrawnSizeFromTheResources)
{
    const QIcon icon = ProgramIcon();
    for (const int size : {16, 32, 48, 256, 512}) {
        SCOPED_TRACE(size);
        // Each size comes back at exactly that size, and its centre pixel is not fully
        // transparent.
        EXPECT_EQ(icon.pixmap(size).size(), QSize(size, size));
        EXPECT_NE(icon.pixmap(size).toImage().pixelColor(size / 2, size / 2).alpha(), 0)
            << "a drawn picture, not a blank one";
    }
    // What each window hands the window system at its first show stays small.
    const QList<QSize> offered = icon.availableSizes();
    EXPECT_TRUE(offered.contains(QSize(16, 16)) && offered.contains(QSize(48, 48)));
    // 256 and 512 are left out of availableSizes, even though pixmap above still yields them at
    // full size.
    EXPECT_FALSE(offered.contains(QSize(256, 256)) || offered.contains(QSize(512, 512)));
}

} // namespace
