// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceFixture.h"
#include "faces/FaceCropDialog.h"
#include "portraits/PortraitDecoder.h"
#include "support/MainWindowFixture.h"
#include "tools/SamplePortraits.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

class FaceWindow : public MainWindowFixture {
protected:
    // Right-clicks the portrait and chooses `action` from its menu, as the player does.
    void ChooseFromPortraitMenu(const char* action)
    {
        // The menu opens while the context event is being handled, so a 5 ms timer polls for the
        // active popup, stops at the first one found, and picks the action by object name.
        QTimer chooser;
        chooser.setInterval(5);
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            chooser.stop();
            auto* chosen = menu->findChild<QAction*>(QString::fromLatin1(action));
            ASSERT_NE(chosen, nullptr) << action;
            ASSERT_TRUE(chosen->isEnabled()) << action;
            // Making the action active and pressing Return chooses it as the keyboard would, which
            // also closes the menu.
            menu->setActiveAction(chosen);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        chooser.start();
        QLabel* portrait = Control<QLabel>("Image_Face");
        // The event targets the centre of the portrait, given in both local and global
        // coordinates.
        QContextMenuEvent event(QContextMenuEvent::Mouse, portrait->rect().center(),
                                portrait->mapToGlobal(portrait->rect().center()));
        QApplication::sendEvent(portrait, &event);
    }

    // Gives the sample face number the portrait matches, or -1 when it matches none.
    int FaceShown() { return SampleFaceShown(Control<QLabel>("Image_Face")->pixmap().toImage()); }
};

TEST_F(FaceWindow, APictureGivenThroughThePortraitsMenuShowsAtOnceUndoesAndRestores)
{
    EXPECT_NE(window->findChild<QAction*>("Menu_ExportFaces"), nullptr);
    Open(OfficerFile());
    SelectOfficer(650);
    // Officer 650 starts with face 131, the value undo returns to below.
    ASSERT_EQ(FaceShown(), 131);

    QTemporaryDir pictures;
    const QString picture = pictures.filePath("me.png");
    ASSERT_TRUE(TestPicture(320, 400).save(picture));
    prompts.openFileAnswers.push_back(picture);
    // When the crop dialog appears, it is set to face 800 and accepted.
    const auto crop = WhenDialog("FaceCropDialog", [](QWidget* dialog) {
        static_cast<FaceCropDialog*>(dialog)->SetFace(800);
        dialog->findChild<QPushButton*>("Btn_OK")->click();
    });
    ChooseFromPortraitMenu("Action_ReplaceFace");

    // The editor shows the new record of face 800 straight from the archive.
    EXPECT_EQ(Control<QLineEdit>("Edit_Face")->text(), "800");
    // The new picture matches no sample face, so it must equal face 800 decoded from the archive;
    // both are converted to RGB32 so only the pixels are compared.
    EXPECT_EQ(FaceShown(), -1);
    EXPECT_EQ(Control<QLabel>("Image_Face")->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              DecodePortrait(800, window->Faces()).convertToFormat(QImage::Format_RGB32));

    // Undo and redo move the officer's face number between 131 and 800.
    window->Menu_UndoClick();
    EXPECT_EQ(Control<QLineEdit>("Edit_Face")->text(), "131");
    window->Menu_RedoClick();
    EXPECT_EQ(Control<QLineEdit>("Edit_Face")->text(), "800");

    // Restoring asks for confirmation; the queued true accepts it, and sample face 800 shows
    // again.
    prompts.confirmAnswers.push_back(true);
    ChooseFromPortraitMenu("Action_RestoreFace");
    EXPECT_EQ(FaceShown(), 800);

    // The history shows both changes of the archive beside the file's generations.
    int faceRows = -1;
    const auto history = WhenDialog("HistoryDialog", [&](QWidget* dialog) {
        auto* faces = dialog->findChild<QTreeWidget*>("Tree_FaceChanges");
        // A missing tree counts as zero rows, so the check below fails instead of crashing.
        faceRows = faces ? faces->topLevelItemCount() : 0;
        dialog->findChild<QPushButton*>("Btn_Close")->click();
    });
    Control<QAction>("Menu_History")->trigger();
    EXPECT_EQ(faceRows, 2) << "the replacement and the restore";
}

} // namespace
