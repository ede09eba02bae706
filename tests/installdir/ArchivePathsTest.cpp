// SPDX-License-Identifier: GPL-3.0-or-later
#include "installdir/ArchivePaths.h"
#include "installdir/CaseInsensitivePath.h"

#include "installdir/InstallDirFixtures.h"

#include <QTemporaryDir>

namespace {

// Whether or not the directory ends in a slash, exactly one separator comes before grp. An empty
// directory and "/" both give paths at the root. The directories do not exist, so the lowercase
// default names are expected.
TEST(ArchivePaths, EnsureOneSeparatorBeforeGrp)
{
    const struct {
        QString dir;
        ArchivePaths paths;
    } cases[] = {
        {"/nonexistent/San10", {"/nonexistent/San10/grp/grpfaces.s10", "/nonexistent/San10/grp/grpaface.s10"}},
        {"/nonexistent/San10/", {"/nonexistent/San10/grp/grpfaces.s10", "/nonexistent/San10/grp/grpaface.s10"}},
        {"", {"/grp/grpfaces.s10", "/grp/grpaface.s10"}},
        {"/", {"/grp/grpfaces.s10", "/grp/grpaface.s10"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchivePathsFor(c.dir), c.paths) << '"' << c.dir.toStdString() << '"';
}

struct CaseTree {
    const char* name;
    // Every path in a case is relative, so one table works with whatever directory QTemporaryDir
    // creates.
    QStringList files; // below the temporary directory
    QString dir;       // the directory given, below the temporary directory
    QString faces;     // the expected archive paths, below the temporary directory
    QString aface;
};

// gtest calls this overload when printing a parameter, so a failure shows the case's name instead
// of raw bytes.
void PrintTo(const CaseTree& c, std::ostream* os)
{
    *os << c.name;
}

class ArchivePathsIgnoringCase : public testing::TestWithParam<CaseTree> {};

TEST_P(ArchivePathsIgnoringCase, FindsTheFilesAsWineWould)
{
    const CaseTree& c = GetParam();
    // Each parameter gets a fresh temporary tree, and it is removed when the test ends.
    QTemporaryDir root;
    for (const QString& file : c.files)
        WriteFile(root.filePath(file), "x");
    // The base ends in a slash, so the relative strings of a case are appended directly. This is
    // also how "San10/" in upperCaseTree gets its trailing slash.
    const QString base = root.path() + u'/';
    EXPECT_EQ(ArchivePathsFor(base + c.dir), (ArchivePaths{base + c.faces, base + c.aface}));
}

// The cases show that a found archive keeps the letter case it has on disk. Where nothing matches
// (onlyOneArchive's second file, nothingMatches), the lowercase grp path under the given directory
// is expected, even though a GRP folder exists.
INSTANTIATE_TEST_SUITE_P(
    Trees, ArchivePathsIgnoringCase,
    testing::Values(
        CaseTree{"exactCase", {"San10/grp/grpfaces.s10", "San10/grp/grpaface.s10"}, "San10", "San10/grp/grpfaces.s10",
                 "San10/grp/grpaface.s10"},
        CaseTree{"upperCaseTree", {"San10/GRP/GRPFACES.S10", "San10/GRP/GRPAFACE.S10"}, "San10/",
                 "San10/GRP/GRPFACES.S10", "San10/GRP/GRPAFACE.S10"},
        CaseTree{"directoryCaseToo", {"Koei/San10/Grp/GrpFaces.s10", "Koei/San10/Grp/grpaface.S10"}, "koei/SAN10",
                 "Koei/San10/Grp/GrpFaces.s10", "Koei/San10/Grp/grpaface.S10"},
        CaseTree{"onlyOneArchive", {"San10/GRP/GRPFACES.S10"}, "San10", "San10/GRP/GRPFACES.S10",
                 "San10/grp/grpaface.s10"},
        CaseTree{"nothingMatches", {"San10/GRP/other"}, "San10", "San10/grp/grpfaces.s10", "San10/grp/grpaface.s10"}),
    [](const testing::TestParamInfo<CaseTree>& info) { return std::string(info.param.name); });

TEST(FindPathIgnoringCase, FollowsLinksAndLeavesMissingPathsAlone)
{
    QTemporaryDir root;
    WriteFile(root.filePath("drive_c/Koei/San10/x"), "x");
    ASSERT_TRUE(QDir(root.path()).mkdir("dosdevices"));
    // The link is relative, pointing from dosdevices/c: to ../drive_c, as in a Wine prefix.
    ASSERT_TRUE(QFile::link("../drive_c", root.filePath("dosdevices/c:")));

    // "C:" and "KOEI" resolve to the on-disk names "c:" and "Koei". The result keeps the
    // dosdevices/c: route rather than the link's target.
    EXPECT_EQ(FindPathIgnoringCase(root.filePath("dosdevices/C:/KOEI/san10")), root.filePath("dosdevices/c:/Koei/San10"));
    // No d: entry exists, so the path comes back exactly as given, with no case changes.
    EXPECT_EQ(FindPathIgnoringCase(root.filePath("dosdevices/d:/Koei")), root.filePath("dosdevices/d:/Koei"));
    EXPECT_EQ(FindPathIgnoringCase(""), "");
}

} // namespace
