// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/TForm_Help.h"

#include <QDate>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct Key {
    const char* name;
    Qt::Key key;
    // Whether one click of this key should hide the splash.
    bool closes;
};

TEST(SplashTest, CharacterKeysCloseItOtherKeysDoNot)
{
    const Key keys[] = {
        {"letter", Qt::Key_A, true},  {"space", Qt::Key_Space, true}, {"enter", Qt::Key_Return, true},
        {"escape", Qt::Key_Escape, true}, {"shift", Qt::Key_Shift, false}, {"arrow", Qt::Key_Left, false},
        {"function", Qt::Key_F5, false},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        // A new splash for each key, so a splash closed by one key cannot affect the result for
        // the next.
        TForm_Help splash;
        splash.show();
        QTest::keyClick(&splash, k.key);
        EXPECT_EQ(splash.isVisible(), !k.closes);
    }
}

TEST(SplashTest, ClicksCloseItButTheLinksOpenThePageAndKeepItOpen)
{
    TForm_Help splash;
    QList<QUrl> opened;
    // Replaces openUrl so that clicks record the URL instead of opening anything; each of the two
    // link labels adds one URL, and the first is a local README.md file.
    splash.openUrl = [&opened](const QUrl& url) { opened.append(url); };
    splash.show();

    QTest::mouseClick(splash.Label13, Qt::LeftButton);
    QTest::mouseClick(splash.Label22, Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("README.md"));

    QTest::mouseClick(splash.findChild<QLabel*>("Label10"), Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible()) << "a click on another label closes it";

    TForm_Help second;
    second.show();
    // The point 200,400 must land on no child label, so this click reaches the splash itself.
    QTest::mouseClick(&second, Qt::LeftButton, {}, QPoint(200, 400));
    EXPECT_FALSE(second.isVisible()) << "a click on the bare surface closes it";
}

TEST(SplashTest, LinksLightUpUnderThePointerAndResetOnlyOverTheBareSurface)
{
    TForm_Help splash;
    splash.show();
    const QColor blue(0, 0, 255);
    const QColor lime(0, 255, 0);
    // Links start blue; under the pointer they turn lime and are underlined.
    EXPECT_EQ(splash.Label13->palette().color(QPalette::WindowText), blue);

    QTest::mouseMove(splash.Label13);
    EXPECT_EQ(splash.Label13->palette().color(QPalette::WindowText), lime);
    EXPECT_TRUE(splash.Label13->font().underline());

    // Moving onto a label that is not a link leaves Label13 lit; only the bare surface resets it
    // to blue, without underline but still bold.
    QTest::mouseMove(splash.findChild<QLabel*>("Label14")); // another label keeps the highlight
    EXPECT_EQ(splash.Label13->palette().color(QPalette::WindowText), lime);

    QTest::mouseMove(&splash, QPoint(420, 260)); // bare surface
    EXPECT_EQ(splash.Label13->palette().color(QPalette::WindowText), blue);
    EXPECT_FALSE(splash.Label13->font().underline());
    EXPECT_TRUE(splash.Label13->font().bold());
}

TEST(SplashTest, IsAFramelessSquareOf433)
{
    TForm_Help splash;
    EXPECT_EQ(splash.size(), QSize(433, 433));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
}

TEST(SplashTest, NamesTheBuildsVersionAndReleaseDate)
{
    TForm_Help splash;
    EXPECT_EQ(splash.findChild<QLabel*>("Label2")->text(), "Quillmark " QM_VERSION);
    // QM_RELEASE_DATE must be an ISO date; it is shown as year, month and day, each unpadded, with
    // the markers in the format string.
    const QDate released = QDate::fromString(QM_RELEASE_DATE, Qt::ISODate);
    ASSERT_TRUE(released.isValid()) << QM_RELEASE_DATE;
    EXPECT_EQ(splash.findChild<QLabel*>("Label17")->text(),
              QString("%1年%2月%3日").arg(released.year()).arg(released.month()).arg(released.day()));
}

TEST(SplashTest, NamesTheWinePrefixTheGameWasFoundIn)
{
    TForm_Help none;
    // With no prefix, the line stays hidden; isVisibleTo asks whether it would show with the
    // splash, which is never shown here.
    EXPECT_FALSE(none.findChild<QLabel*>("Label_Prefix")->isVisibleTo(&none));

    const QString steam = "~/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/compatdata/40960/pfx";
    TForm_Help splash(nullptr, steam);
    const QLabel* line = splash.findChild<QLabel*>("Label_Prefix");
    EXPECT_TRUE(line->isVisibleTo(&splash));
    EXPECT_EQ(line->toolTip(), "Wine 前缀：" + steam);
    EXPECT_TRUE(line->text().endsWith("40960/pfx")) << "cut in the middle, the end kept";
    // The shortened text must fit the label's width, while the tooltip keeps the full path.
    EXPECT_LE(line->fontMetrics().horizontalAdvance(line->text()), line->width());
    // A fixed 207 by 14 strip at 113,378 inside the 433 square.
    EXPECT_EQ(line->geometry(), QRect(113, 378, 207, 14)) << "between the lower corner pictures";
}

} // namespace
