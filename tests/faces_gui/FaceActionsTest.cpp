// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/Document.h"
#include "faces/FaceActions.h"
#include "faces/FaceCropDialog.h"
#include "faces/FaceFixture.h"
#include "faces/FaceHistory.h"
#include "faces/FaceTargets.h"
#include "picker/TfrmPic.h"
#include "portraits/PortraitDecoder.h"
#include "support/WhenDialog.h"
#include "tools/SampleGame.h"
#include "tools/SampleOfficers.h"
#include "widgets/RecordingPrompts.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Also the row index passed to FieldValue and the slot passed to ReplaceFace and PortraitMenu.
constexpr int kChen = 0; // the sample's first officer: face 131, outside the faces a picture may take

// Converts to RGB32 so that two images compare by pixel colour, whatever format each came in.
QImage Rgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

template <typename T>
T* Child(QWidget* parent, const char* name)
{
    // A missing child records a non-fatal failure that names it, but the null pointer is still
    // returned, so a caller that goes on to dereference it crashes the test.
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The byte position of an additional face's record, from the index table as the game reads it.
qint64 AddRecordOffset(const QByteArray& archive, int face)
{
    // Each additional face has a 120-byte entry in the index table, starting at byte 316, so face
    // 2001 reads its offset from bytes 436 to 439.
    const auto at = static_cast<qsizetype>(316 + 120 * (face - 2000));
    std::uint32_t value = 0;
    // Builds the value little-endian: byte at+3 goes in first and ends up most significant. The
    // uint8_t cast keeps a negative char from filling the high bits.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(archive[at + i]);
    return static_cast<qint64>(value);
}

class FaceActionsTest : public testing::Test {
public:
    void SetUp() override
    {
        QString error;
        // A fatal ASSERT in SetUp ends SetUp only, and gtest then skips the test body because a
        // fatal failure was recorded.
        ASSERT_TRUE(MakeSampleGame(game.path(), {}, &error)) << qPrintable(error);
        paths = ArchivePathsFor(game.path());
        ASSERT_TRUE(faces.Open(paths.faceFile));
        ASSERT_TRUE(addFaces.Open(paths.addFaceFile));
        ASSERT_TRUE(document.Open(game.filePath(kSampleOfficerFile)).done);
        // FaceActions gets the paths to write and the two open archives, so the first test can
        // read the new face back through addFaces.
        actions.SetArchives(paths, &faces, &addFaces);
        picture = own.filePath("me.png");
        // Saved again at the start of each refusal case, because the first case overwrites this
        // file.
        ASSERT_TRUE(TestPicture(300, 240).save(picture));
    }

    // 换成自己的图片… for a slot, the crop dialog set by `set` and then left with OK; what the
    // dialog previewed at 1x and 2x.
    struct Previewed {
        QImage x1, x2;
        bool okEnabled = false;
        QString status; // what the dialog says when it cannot make the portrait
    };
    // The picture is queued as the file-open answer before ReplaceFace runs, and WhenDialog hands
    // over the crop dialog once it is up. The lambda must close the dialog, or ReplaceFace would
    // not return. If the dialog never opens, the images stay null and okEnabled stays false.
    Previewed Replace(int slot, const std::function<void(FaceCropDialog&)>& set)
    {
        Previewed shown;
        prompts.openFileAnswers.push_back(picture);
        const auto watch = WhenDialog("FaceCropDialog", [&](QWidget* modal) {
            auto* dialog = static_cast<FaceCropDialog*>(modal);
            set(*dialog);
            // The preview follows a moment later, on its own timer.
            QTest::qWait(300);
            // These reads depend on the 300 ms wait above outlasting the preview timer; a shorter
            // wait could pick up an empty or stale pixmap.
            shown.x1 = Child<QLabel>(dialog, "Preview_1x")->pixmap().toImage();
            shown.x2 = Child<QLabel>(dialog, "Preview_2x")->pixmap().toImage();
            shown.status = Child<QLabel>(dialog, "Label_Status")->text();
            auto* ok = Child<QPushButton>(dialog, "Btn_OK");
            // OK is clicked only when it is enabled; otherwise Cancel closes the dialog, so
            // ReplaceFace returns either way.
            shown.okEnabled = ok->isEnabled();
            (shown.okEnabled ? ok : Child<QPushButton>(dialog, "Btn_Cancel"))->click();
        });
        actions.ReplaceFace(slot);
        return shown;
    }

    QTemporaryDir game;
    QTemporaryDir own;
    QTemporaryDir state;
    ArchivePaths paths;
    FaceArchive faces;
    FaceArchive addFaces;
    Document document{state.filePath("marks"), state.filePath("history")};
    RecordingPrompts prompts;
    QWidget window;
    FaceActions actions{&window, document, prompts, FaceOriginals(state.filePath("faces"))};
    QString picture;
};

TEST_F(FaceActionsTest, TheCropPreviewIsTheRecordWrittenAndTheOfficerTakesTheFaceAsOneUndoStep)
{
    // Both archives are read first, so the test can show that only the 6144 bytes of face 2001's
    // record change and that the main archive stays untouched.
    const QByteArray before = ReadAll(paths.addFaceFile);
    const QByteArray mainBefore = ReadAll(paths.faceFile);
    std::vector<std::int32_t> changed;
    QObject::connect(&actions, &FaceActions::faceChanged, [&](std::int32_t face) { changed.push_back(face); });

    const Previewed shown = Replace(kChen, [](FaceCropDialog& dialog) {
        Child<QSpinBox>(&dialog, "SpinBox_Face")->setValue(2001);
        dialog.SetCrop(QRect(40, 30, 120, 150));
    });

    const QByteArray after = ReadAll(paths.addFaceFile);
    ASSERT_EQ(after.size(), before.size());
    // The offset is read from the archive as it was before the write; the equal sizes checked
    // above mean the record is replaced in place.
    const qint64 at = AddRecordOffset(before, 2001);
    EXPECT_EQ(after.left(at), before.left(at));
    EXPECT_EQ(after.mid(at + 6144), before.mid(at + 6144));
    EXPECT_NE(after.mid(at, 6144), before.mid(at, 6144));
    EXPECT_EQ(ReadAll(paths.faceFile), mainBefore);

    // What the dialog showed is what the archive holds, pixel for pixel, and twice as large.
    FaceRecord written{};
    // Takes the written record straight from the file bytes, apart from any archive handle.
    std::memcpy(written.data(), after.constData() + at, written.size());
    const QImage decoded = Rgb(DecodePortraitRecord(written));
    ASSERT_FALSE(shown.x1.isNull());
    EXPECT_EQ(Rgb(shown.x1), decoded);
    // The 2x preview is the decoded 64 by 80 portrait doubled without smoothing, so each written
    // pixel becomes a 2 by 2 block of the 128 by 160 image.
    EXPECT_EQ(Rgb(shown.x2), decoded.scaled(128, 160, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // The window's handle was opened anew and reads the new face.
    EXPECT_EQ(changed, std::vector<std::int32_t>{2001});
    EXPECT_EQ(Rgb(DecodePortrait(2001, addFaces)), decoded);

    EXPECT_EQ(FieldValue(document.Table(), Field::Face, kChen), 2001);
    ASSERT_TRUE(document.CanUndo());
    // The face number went from 131 to 2001 as a single step: one Undo brings back 131 and leaves
    // nothing more to undo.
    document.Undo();
    EXPECT_EQ(FieldValue(document.Table(), Field::Face, kChen), 131);
    EXPECT_FALSE(document.CanUndo());
    // Undo puts the number back; the archive keeps the picture until it is restored.
    EXPECT_EQ(ReadAll(paths.addFaceFile), after);
}

TEST_F(FaceActionsTest, RestorePutsTheGameRecordBackAndTheHistoryListsBothChanges)
{
    const QByteArray before = ReadAll(paths.faceFile);
    // With no kept original for face 770, restore starts disabled; the menu returned here is
    // destroyed at the end of the statement.
    EXPECT_FALSE(actions.PortraitMenu(kChen, 770)->findChild<QAction*>("Action_RestoreFace")->isEnabled());
    // Face 770 lies in the main archive, unlike face 2001 in the first test, so the check below
    // reads faceFile.
    Replace(kChen, [](FaceCropDialog& dialog) { dialog.SetFace(770); });
    ASSERT_NE(ReadAll(paths.faceFile), before);

    const std::unique_ptr<QMenu> menu = actions.PortraitMenu(kChen, 770);
    QAction* restore = menu->findChild<QAction*>("Action_RestoreFace");
    ASSERT_TRUE(restore->isEnabled());
    // Restoring asks for confirmation, and this queued answer says yes.
    prompts.confirmAnswers.push_back(true);
    restore->trigger();
    EXPECT_EQ(ReadAll(paths.faceFile), before);

    // History is rebuilt from the archives and the kept originals, newest first: the restore of
    // 770 comes before its replacement.
    const std::vector<FaceHistoryRow> rows = FaceHistoryRows(paths, FaceOriginals(state.filePath("faces")));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].face, 770);
    EXPECT_EQ(rows[0].kind, FaceChangeKind::Restored);
    EXPECT_EQ(rows[1].kind, FaceChangeKind::Replaced);
}

// Whatever is refused, nothing is written and the officer keeps the face.
TEST_F(FaceActionsTest, RefusedPicturesAndArchivesChangeNothing)
{
    // dialogOpens says whether the crop dialog appears at all; a file that is not a picture is
    // refused before it.
    struct Case {
        const char* what;
        std::function<void(FaceActionsTest&)> spoil;
        bool dialogOpens;
        bool okEnabled; // else the dialog says why and only Cancel is left
    };
    // The cases run in order on one fixture, so each starts from the files the earlier ones left
    // behind.
    const Case cases[] = {
        {"not a picture",
         [](FaceActionsTest& t) {
             QFile f(t.picture);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray(5000, 'x'));
         },
         false, false},
        {"read-only archive",
         [](FaceActionsTest& t) { ASSERT_TRUE(QFile::setPermissions(t.paths.faceFile, QFile::ReadOwner | QFile::ReadGroup)); },
         true, true},
        {"archive too short",
         [](FaceActionsTest& t) { ASSERT_TRUE(QFile::resize(t.paths.faceFile, 37260 + 6144 * 100)); },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TestPicture(300, 240).save(picture));
        c.spoil(*this);
        // Read after spoiling, so the comparison shows that the refused action itself wrote
        // nothing.
        const QByteArray before = ReadAll(paths.faceFile);
        // Cleared so that the error check below sees only the prompts from this case.
        prompts.shown.clear();
        bool opened = false;
        const Previewed shown = Replace(kChen, [&](FaceCropDialog& dialog) {
            opened = true;
            dialog.SetFace(780);
        });
        EXPECT_EQ(opened, c.dialogOpens);
        EXPECT_EQ(shown.okEnabled, c.okEnabled);
        EXPECT_EQ(ReadAll(paths.faceFile), before);
        EXPECT_FALSE(QFile::exists(paths.faceFile + ".bak"));
        EXPECT_EQ(FieldValue(document.Table(), Field::Face, kChen), 131);
        EXPECT_FALSE(document.CanUndo());
        // When OK stays disabled, the dialog's status must name the archive; otherwise the refusal
        // must come as an error prompt, whether it happens before the dialog or on writing after
        // OK.
        if (opened && !c.okEnabled) {
            EXPECT_TRUE(shown.status.contains(paths.faceFile)) << qPrintable(shown.status);
        } else {
            ASSERT_FALSE(prompts.shown.empty());
            EXPECT_EQ(prompts.shown.back().kind, RecordingPrompts::Shown::Kind::Error);
        }
        // Runs after every case; only the read-only one needed its permissions given back.
        QFile::setPermissions(paths.faceFile, QFile::ReadOwner | QFile::WriteOwner);
    }
}

// The record of a face as the sample archive holds it.
FaceRecord RecordOf(const ArchivePaths& paths, int face)
{
    QString error;
    const std::optional<FaceRecord> record = ReadFaceRecord(paths, face, &error);
    // A failed read records a failure with its message, and the default record is returned so the
    // caller's comparisons still run.
    EXPECT_TRUE(record) << qPrintable(error);
    return record.value_or(FaceRecord{});
}

// A PNG of 8 bits a pixel whose palette and pixels are the record's own.
void ExpectExactPng(const QString& path, const FaceRecord& record)
{
    // Bytes 0 to 5119 are the 64 by 80 pixel indices, row by row. From byte 5120, each of the 256
    // palette entries takes four bytes, stored blue, green, red; the fourth byte is not checked.
    const QImage png(path);
    // An ASSERT in a void helper returns from the helper only, and the failure still counts
    // against the calling test.
    ASSERT_EQ(png.format(), QImage::Format_Indexed8) << qPrintable(path);
    ASSERT_EQ(png.size(), QSize(64, 80));
    const QList<QRgb> colours = png.colorTable();
    ASSERT_EQ(colours.size(), 256);
    for (int i = 0; i < 256; ++i) {
        // For entry 1: red comes from byte 5126, green from 5125 and blue from 5124.
        const auto byte = [&](int k) { return static_cast<std::uint8_t>(record[static_cast<std::size_t>(5120 + 4 * i + k)]); };
        ASSERT_EQ(qRed(colours[i]), byte(2)) << i;
        ASSERT_EQ(qGreen(colours[i]), byte(1)) << i;
        ASSERT_EQ(qBlue(colours[i]), byte(0)) << i;
    }
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 64; ++x)
            ASSERT_EQ(png.pixelIndex(x, y), static_cast<std::uint8_t>(record[static_cast<std::size_t>(64 * y + x)]));
}

TEST_F(FaceActionsTest, ExportFromThePortraitAndFromAPickerCellWritesTheExactPalette)
{
    const QString fromPortrait = own.filePath("portrait.png");
    // Queued before the trigger, this answer becomes the path the save prompt returns.
    prompts.saveFileAnswers.push_back(fromPortrait);
    actions.PortraitMenu(kChen, 2049)->findChild<QAction*>("Action_ExportFace")->trigger();
    ExpectExactPng(fromPortrait, RecordOf(paths, 2049));
    // The recorded save prompt's caption ends with the file name proposed for face 2049.
    EXPECT_TRUE(prompts.shown.back().caption.endsWith("face-2049.png"));

    // 追加武将's page: face 1593 in cell 8.
    TfrmPic picker(&window, faces, addFaces, prompts);
    // Before a menu factory is set, cell 8 has no menu.
    EXPECT_EQ(picker.CellMenu(8), nullptr);
    picker.SetCellMenu([this](std::int32_t face, QWidget* parent) { return actions.CellMenu(face, parent); });
    picker.Button8Click();
    const QString fromCell = own.filePath("cell.png");
    prompts.saveFileAnswers.push_back(fromCell);
    picker.CellMenu(8)->findChild<QAction*>("Action_ExportFace")->trigger();
    ExpectExactPng(fromCell, RecordOf(paths, 1593));
    // The extra cell has no face to export.
    picker.Button6Click();
    EXPECT_EQ(picker.CellMenu(17), nullptr);
}

TEST_F(FaceActionsTest, ExportingAllFacesCanBeCancelled)
{
    const QString folder = own.filePath("all");
    // Replaces the folder chooser so no dialog blocks the test.
    actions.chooseFolder = [&](QWidget*) { return folder; };
    int seen = 0;
    // The timer fires only while ExportAllFaces is processing events. Once the progress value
    // reaches 3, it clicks the first push button in the progress dialog and stops, so it clicks
    // only once.
    QTimer canceller;
    canceller.setInterval(1);
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(top);
            if (progress && progress->objectName() == "Progress_ExportFaces" && progress->value() >= 3) {
                seen = progress->value();
                progress->findChild<QPushButton*>()->click();
                canceller.stop();
            }
        }
    });
    canceller.start();
    actions.ExportAllFaces();

    // At least 3 files but fewer than 1591 means the export stopped early and kept the files it
    // had already written.
    const auto written = QDir(folder).entryList({"face-*.png"}, QDir::Files).size();
    EXPECT_GE(seen, 3);
    EXPECT_GE(written, 3);
    EXPECT_LT(written, 1591);
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_TRUE(prompts.shown.back().text.startsWith("已取消")) << qPrintable(prompts.shown.back().text);
    // face-0000.png must be among the kept files and hold face 0's record exactly; the name pads
    // the number to four digits.
    ExpectExactPng(QDir(folder).filePath("face-0000.png"), RecordOf(paths, 0));
}

TEST(FaceTargets, TheProposedFaceIsTheOfficersOwnOrTheFirstNobodyUses)
{
    // With true, the list holds the 827 faces from 767 to 1593 plus 50 more, none of them between
    // 1594 and 1999; with false, it ends at 1593.
    const std::vector<std::int32_t> all = ReplaceableFaces(true);
    ASSERT_EQ(all.front(), 767);
    EXPECT_EQ(all.size(), 1593u - 767u + 1u + 50u);
    EXPECT_EQ(ReplaceableFaces(false).back(), 1593);
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](int f) { return f > 1593 && f < 2000; }), 0);

    const OfficerTable table = MakeSampleOfficerTable(); // faces 131, 767, 2000, 1593, 2049, ...
    struct Case {
        std::int32_t own;
        std::int32_t proposed;
    };
    // An officer's own face is proposed when it is in the list, as with 767 and 2049. Otherwise
    // the first listed face that no officer in the table uses is proposed: here 768, because 767
    // is taken. This holds for 131, for 1700 and for 65535 alike.
    for (const Case c : {Case{767, 767}, Case{2049, 2049}, Case{131, 768}, Case{1700, 768}, Case{65535, 768}}) {
        EXPECT_EQ(DefaultTargetFace(all, table, c.own), c.proposed) << c.own;
    }
    // With no faces to choose from, the answer is -1, even for a face in the list's range.
    EXPECT_EQ(DefaultTargetFace({}, table, 767), -1);
}

TEST_F(FaceActionsTest, TheFrameIsDraggedAndZoomedInsideThePictureAndTheDialogNamesTheFacesUsers)
{
    FaceCropSetup setup;
    setup.picture = TestPicture(400, 200);
    setup.faces = ReplaceableFaces(true);
    setup.face = 1593;
    setup.baseRecord = [this](std::int32_t face) -> std::variant<FaceRecord, QString> { return RecordOf(paths, face); };
    setup.users = [](std::int32_t face) { return face == 1593 ? QStringList{"653 周清"} : QStringList(); };
    FaceCropDialog dialog(&window, setup);
    dialog.resize(700, 500);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(Child<QLabel>(&dialog, "Label_Users")->text().contains("653 周清"));
    // The first frame is the largest 64:80 frame centred in the 400 by 200 picture: height 200,
    // width 200 * 64 / 80 = 160, and left edge (400 - 160) / 2 = 120.
    EXPECT_EQ(dialog.Crop(), QRect(120, 0, 160, 200));

    // The wheel zooms in about the frame, which keeps its shape.
    QWidget* view = Child<QWidget>(&dialog, "Crop_View");
    const QPointF centre = view->rect().center();
    // Three upward notches of 120 units; zooming in must shrink the frame while keeping width to
    // height at 64 to 80, within one pixel of rounding.
    QWheelEvent wheel(centre, view->mapToGlobal(centre), {}, {0, 3 * 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    const QRect zoomed = dialog.Crop();
    EXPECT_LT(zoomed.width(), 160);
    EXPECT_NEAR(zoomed.height(), zoomed.width() * 80.0 / 64.0, 1.0);

    // Dragged far to the right and up, it stops at the picture's edges.
    QTest::mousePress(view, Qt::LeftButton, {}, centre.toPoint());
    // A drag 2000 right and 2000 up overshoots the picture, so the frame is clamped with its right
    // edge at 400 and its top at 0, and keeps its zoomed size.
    QMouseEvent move(QEvent::MouseMove, centre + QPointF(2000, -2000), view->mapToGlobal(centre + QPointF(2000, -2000)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, (centre + QPointF(2000, -2000)).toPoint());
    EXPECT_EQ(dialog.Crop(), QRect(400 - zoomed.width(), 0, zoomed.width(), zoomed.height()));

    // The face steps over the numbers without a portrait, and the label follows.
    auto* face = Child<QSpinBox>(&dialog, "SpinBox_Face");
    // One step up from 1593 skips the unlisted 1594 to 1999 and lands on 2000; setup.users gives
    // an empty list for it, so the label shows its text for no users.
    face->stepBy(1);
    EXPECT_EQ(dialog.Face(), 2000);
    EXPECT_TRUE(Child<QLabel>(&dialog, "Label_Users")->text().contains("没有武将"));
    // The record keeps the reserved palette entries of the face it goes to.
    const std::optional<FaceRecord> record = dialog.Record();
    ASSERT_TRUE(record);
    const FaceRecord base = RecordOf(paths, 2000);
    // Bytes 5120 to 5159, the first ten four-byte palette entries, must come from face 2000's own
    // record, not from the picture.
    EXPECT_TRUE(std::equal(record->begin() + 5120, record->begin() + 5120 + 40, base.begin() + 5120));
}

} // namespace
