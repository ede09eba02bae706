// SPDX-License-Identifier: GPL-3.0-or-later
// Renders the windows a player sees into PNG files for the README: the splash, the main window
// with a sample officer shown, the list sorted by 武力, and the portrait picker's pages.
// Run by hand:  make_screenshots <output dir>

#include "help/TForm_Help.h"
#include "codeconv/Jislib.h"
#include "editor/TForm_Main.h"
#include "widgets/RecordingPrompts.h"
#include "platform/Registry.h"
#include "picker/TfrmPic.h"
#include "tools/SampleGame.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <cstdio>

namespace {

class SampleRegistry final : public Registry {
public:
    // Every value read is answered as text with the sample folder, whatever key and name are asked
    // for, and local paths are passed through unchanged. This lets the main window find the sample
    // game as its install folder.
    explicit SampleRegistry(QString dir) : dir_(std::move(dir)) {}
    RegistryValue ReadValue(const QString&, const QString&) const override
    {
        return {RegistryValue::Kind::Text, dir_};
    }
    QString LocalPath(const QString& path) const override { return path; }

private:
    QString dir_;
};

bool Shoot(QWidget& widget, const QDir& out, const char* name)
{
    // Pending events are processed first, so layout and painting are finished before the widget is
    // grabbed.
    QApplication::processEvents();
    const QString path = out.filePath(QString::fromLatin1(name));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // An offscreen platform is used only when the caller has not chosen one, so a real display can
    // still be requested.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The usage message is also printed when the code table fails to load; the window and the
    // sample officer texts need that table.
    if (argc != 2 || !LoadCodeTable()) {
        std::fprintf(stderr, "usage: make_screenshots <output dir>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    // The sample game is written to a temporary folder that is removed when the program exits.
    QTemporaryDir game;
    QString error;
    if (!MakeSampleGame(game.path(), {}, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    bool ok = true;
    TForm_Help splash;
    splash.show();
    ok = Shoot(splash, out, "splash.png") && ok;
    splash.close();

    RecordingPrompts prompts;
    SampleRegistry registry(game.path());
    TForm_Main window(InstallDirEnv{registry, prompts, game.path()});
    window.show();
    // The answer is queued before the menu click so that the open-file prompt inside
    // Menu_OpenClick receives the sample officer file.
    prompts.openFileAnswers.push_back(game.filePath(kSampleOfficerFile));
    window.Menu_OpenClick();
    auto* list = window.findChild<QTreeView*>(QStringLiteral("ListView_SelPrsn"));
    list->setCurrentIndex(list->model()->index(0, 0));
    ok = Shoot(window, out, "editor.png") && ok;

    window.ListView_SelPrsnColumnClick(3);
    // The first row is selected again because sorting changes which officer row 0 holds.
    list->setCurrentIndex(list->model()->index(0, 0));
    ok = Shoot(window, out, "sorted-by-wuli.png") && ok;

    // The picker is given the face archives the window loaded from the sample game.
    TfrmPic picker(&window, window.Faces(), window.AddFaces(), prompts);
    picker.show();
    ok = Shoot(picker, out, "picker-first.png") && ok;
    picker.Button7Click();
    ok = Shoot(picker, out, "picker-new.png") && ok;
    picker.Button6Click();
    ok = Shoot(picker, out, "picker-last.png") && ok;
    return ok ? 0 : 1;
}
