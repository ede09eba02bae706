// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/MainWindowFixture.h"
#include "support/TsFile.h"

#include "i18n/Language.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"
#include "platform/Settings.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTreeView>
#include <algorithm>

namespace {

using Kind = RecordingPrompts::Shown::Kind;

bool HasHanOrKana(const QString& text)
{
    static const QRegularExpression cjk(QStringLiteral("[\\x{4E00}-\\x{9FFF}\\x{3400}-\\x{4DBF}\\x{3040}-\\x{30FF}]"));
    return text.contains(cjk);
}

// A text the player sees, and where.
struct Visible {
    QString where;
    QString text;
};

void Add(std::vector<Visible>& seen, const QObject* object, const char* what, const QString& text)
{
    if (!text.isEmpty())
        seen.push_back({QStringLiteral("%1 (%2) %3").arg(object->objectName(), object->metaObject()->className(),
                                                          QString::fromLatin1(what)),
                        text});
}

void AddRows(std::vector<Visible>& seen, const QTreeView* tree, const QModelIndex& parent)
{
    const QAbstractItemModel* model = tree->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex index = model->index(row, column, parent);
            Add(seen, tree, "item", index.data().toString());
            Add(seen, tree, "item tip", index.data(Qt::ToolTipRole).toString());
        }
        AddRows(seen, tree, model->index(row, 0, parent));
    }
}

// Every text a window and its children show: titles, captions, tips, menus, list headers and
// entries. What the player types (line edits) is theirs and not looked at.
std::vector<Visible> TextsOf(const QWidget* root)
{
    std::vector<Visible> seen;
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (w->isWindow())
            Add(seen, w, "title", w->windowTitle());
        Add(seen, w, "tip", w->toolTip());
        Add(seen, w, "status tip", w->statusTip());
        Add(seen, w, "what's this", w->whatsThis());
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            Add(seen, w, "text", b->text());
        if (const auto* l = qobject_cast<const QLabel*>(w))
            Add(seen, w, "text", l->text());
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            Add(seen, w, "title", g->title());
        if (const auto* m = qobject_cast<const QMenu*>(w))
            Add(seen, w, "title", m->title());
        if (const auto* t = qobject_cast<const QTabWidget*>(w))
            for (int k = 0; k < t->count(); ++k)
                Add(seen, w, "tab", t->tabText(k));
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            Add(seen, w, "placeholder", e->placeholderText());
        if (const auto* p = qobject_cast<const QPlainTextEdit*>(w); p && p->isReadOnly())
            Add(seen, w, "text", p->toPlainText());
        if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable())
            for (int k = 0; k < c->count(); ++k)
                Add(seen, w, "entry", c->itemText(k));
        if (const auto* t = qobject_cast<const QTreeView*>(w); t && t->model()) {
            for (int column = 0; column < t->model()->columnCount(); ++column) {
                Add(seen, t, "header", t->model()->headerData(column, Qt::Horizontal).toString());
                Add(seen, t, "header tip", t->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
            }
            AddRows(seen, t, {});
        }
    }
    for (const QAction* a : root->findChildren<QAction*>())
        Add(seen, a, "text", a->text());
    return seen;
}

// The window built with a translator installed (English unless a test names another), and every
// dialog it reaches walked.
class WindowLanguageTest : public MainWindowFixture {
protected:
    virtual QString Language() const { return QStringLiteral("en"); }

    void SetUp() override
    {
        language = std::make_unique<AppLanguage>(Language());
        MainWindowFixture::SetUp();
    }

    void TearDown() override
    {
        window.reset();
        language.reset();
        QLocale::setDefault(QLocale::system());
    }

    // What the main window and each dialog show, with the prompts shown on the way.
    std::vector<Visible> WalkEverything()
    {
        std::vector<Visible> seen;
        auto take = [&](const QWidget* w) {
            walked << QString::fromLatin1(w->metaObject()->className());
            if (look)
                look(w);
            const std::vector<Visible> texts = TextsOf(w);
            seen.insert(seen.end(), texts.begin(), texts.end());
        };
        Open(OfficerFile());
        window->show();
        SelectListRow(0);
        take(window.get());

        {
            const auto watch = WhenModal([&](QWidget* modal) {
                take(modal);
                modal->close();
            });
            window->Menu_HelpClick();
        }
        {
            const auto watch = WhenModal([&](QWidget* modal) {
                take(modal);
                modal->close();
            });
            window->Image_FaceClick();
        }
        chooser = [&](TForm_InstallDir& d) {
            take(&d);
            d.Btn_Cancel->click();
        };
        window->X1Click();
        {
            const QString friendFile = iniDir.filePath(QStringLiteral("friend.S10"));
            EXPECT_TRUE(QFile::copy(OfficerFile(), friendFile));
            const auto watch = WhenModal([&](QWidget* dialog) {
                take(dialog);
                dialog->findChild<QPushButton*>("Btn_Cancel")->click();
            });
            prompts.openFileAnswers.push_back(friendFile);
            window->Menu_MergeClick();
        }
        {
            EXPECT_TRUE(window->Doc().Edit({0, 1}, {FieldEdit{Field::Wuli, FieldEdit::Op::Set, 1}}).done);
            window->Menu_SaveClick();
            const auto compare = WhenDialog("CompareDialog", [&](QWidget* dialog) {
                take(dialog);
                dialog->findChild<QPushButton*>("Btn_Close")->click();
            });
            const auto history = WhenDialog("HistoryDialog", [&](QWidget* dialog) {
                take(dialog);
                dialog->findChild<QPushButton*>("Btn_Compare")->click();
                dialog->findChild<QPushButton*>("Btn_Close")->click();
            });
            Control<QAction>("Menu_History")->trigger();
        }
        EXPECT_EQ(walked, (QStringList{"TForm_Main", "TForm_Help", "TfrmPic", "TForm_InstallDir", "MergeDialog",
                                       "HistoryDialog", "CompareDialog"}));
        for (const RecordingPrompts::Shown& shown : prompts.shown) {
            seen.push_back({QStringLiteral("prompt"), shown.text});
            for (const QString& line : shown.caption.split(u'\n'))
                seen.push_back({QStringLiteral("prompt caption"), line});
        }
        return seen;
    }

    // Officers' data: the roster, the names of the file's officers and the languages' own names.
    bool IsData(QString text) const
    {
        static const QSet<QString> roster(InitialRoster().begin(), InitialRoster().end());
        static const QSet<QString> ownNames{QStringLiteral("简体中文"), QStringLiteral("繁體中文"),
                                            QStringLiteral("English"), QStringLiteral("日本語")};
        if (roster.contains(text) || ownNames.contains(text))
            return true;
        QStringList all;
        for (int slot = 0; slot < kSlotCount; ++slot)
            all << GbkToString(window->Doc().Names(slot).list) << GbkToString(window->Doc().Names(slot).roster);
        std::sort(all.begin(), all.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
        for (const QString& name : all)
            if (!name.isEmpty())
                text.remove(name);
        return !HasHanOrKana(text);
    }

    std::unique_ptr<AppLanguage> language;
    QStringList walked; // the classes of the windows seen
    std::function<void(const QWidget*)> look; // shown each window as it is walked
};

std::vector<TsMessage> EnglishMessages()
{
    QString error;
    std::vector<TsMessage> messages = ReadTsFile(QStringLiteral(QM_TRANSLATIONS_DIR "/quillmark_en.ts"), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return messages;
}

// A source text as a pattern of the texts it gives: each %n stands for anything.
QRegularExpression PatternOf(const QString& source)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QString pattern;
    qsizetype at = 0;
    for (auto it = placeholder.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(source.mid(at, m.capturedStart() - at)) + QStringLiteral("(.*)");
        at = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(source.mid(at));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Every Chinese text the English window shows is one the translators are given: a source text of
// the .ts (a message with its %n filled in counts), or officers' data.
TEST_F(WindowLanguageTest, EveryChineseTextShownIsInTheTranslatorsCatalogue)
{
    const std::vector<TsMessage> messages = EnglishMessages();
    ASSERT_FALSE(messages.empty());
    QSet<QString> sources;
    std::vector<QRegularExpression> patterns;
    for (const TsMessage& m : messages) {
        sources << m.source;
        if (m.source.contains(u'%'))
            patterns.push_back(PatternOf(m.source));
    }
    const std::vector<Visible> seen = WalkEverything();
    QStringList missing;
    for (const Visible& v : seen) {
        if (!HasHanOrKana(v.text) || sources.contains(v.text) || IsData(v.text))
            continue;
        if (std::any_of(patterns.begin(), patterns.end(), [&](const QRegularExpression& p) { return p.match(v.text).hasMatch(); }))
            continue;
        missing << v.where + QStringLiteral(": ") + v.text;
    }
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts no translator is given:\n"
                                   << missing.join(u'\n').toStdString();
}

// Once the English translation is complete, nothing Chinese is left in the English window.
TEST_F(WindowLanguageTest, TheEnglishWindowShowsNoChineseOnceTheTranslationIsComplete)
{
    const std::vector<TsMessage> messages = EnglishMessages();
    const auto unfinished = std::count_if(messages.begin(), messages.end(), [](const TsMessage& m) { return m.unfinished; });
    if (unfinished > 0)
        GTEST_SKIP() << unfinished << " of " << messages.size() << " English messages are unfinished";
    QStringList chinese;
    for (const Visible& v : WalkEverything())
        if (HasHanOrKana(v.text) && !IsData(v.text))
            chinese << v.where + QStringLiteral(": ") + v.text;
    chinese.removeDuplicates();
    EXPECT_TRUE(chinese.isEmpty()) << chinese.size() << " texts still in Chinese:\n" << chinese.join(u'\n').toStdString();
}

// Settings > Language remembers the choice for the next start and says so; the tick follows.
TEST_F(WindowLanguageTest, TheLanguageMenuRemembersTheChoiceForTheNextStart)
{
    QTemporaryDir config;
    window.reset();
    env->configDir = config.path();
    env->settingsFile.clear(); // the window keeps its settings in its config folder, as installed
    window = std::make_unique<TForm_Main>(*env);
    auto* english = Control<QAction>("Menu_LanguageEn");
    auto* system = Control<QAction>("Menu_LanguageSystem");
    ASSERT_TRUE(english && system);
    EXPECT_TRUE(system->isChecked()) << "nothing chosen yet: the system's language";
    EXPECT_EQ(english->text(), "English");
    EXPECT_EQ(Control<QAction>("Menu_LanguageZhTW")->text(), QStringLiteral("繁體中文"));

    english->trigger();
    EXPECT_TRUE(english->isChecked());
    EXPECT_FALSE(system->isChecked());
    EXPECT_EQ(Settings(Settings::FileIn(config.path())).Language(), "en");
    EXPECT_EQ(prompts.Texts().size(), 1) << "the player is told it takes effect on restart";

    system->trigger();
    EXPECT_TRUE(Settings(Settings::FileIn(config.path())).Language().isEmpty());
    EXPECT_TRUE(system->isChecked());
}

// The caption a control shows on one line, as the player reads it: without the '&' of its
// shortcut, and without markup for a rich-text label. Empty for controls that wrap or show none.
QString CaptionOf(const QWidget* w)
{
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap())
            return {};
        text = l->text();
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        text = b->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        text = g->title();
    }
    // Blanks at the end draw nothing (the splash's tips end in some).
    static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
    static const QRegularExpression shortcut(QStringLiteral("&(.)"));
    return text.remove(trailingBlanks).replace(shortcut, QStringLiteral("\\1"));
}

// What a caption needs beside its text: the box and its gap for check and radio boxes, the
// frame of a push button (which draws its text inside it).
int FrameOf(const QWidget* w)
{
    const QStyle* style = w->style();
    if (qobject_cast<const QCheckBox*>(w))
        return style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    if (qobject_cast<const QRadioButton*>(w))
        return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    if (qobject_cast<const QPushButton*>(w))
        return 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    return 0;
}

// The width a control can show its caption in: its contents, and for the placed controls of the
// fixed windows only up to a sibling laid over its right part (the skill boxes overlap so).
int RoomOf(const QWidget* w)
{
    int room = w->contentsRect().width();
    const QWidget* parent = w->parentWidget();
    if (!parent || parent->layout())
        return room;
    const QRect mine = w->geometry();
    bool above = false; // siblings made later are drawn over this one
    for (const QObject* o : parent->children()) {
        if (o == w) {
            above = true;
            continue;
        }
        const auto* sibling = qobject_cast<const QWidget*>(o);
        if (!above || !sibling || !sibling->isVisible() || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (other.intersects(mine) && other.left() > mine.left())
            room = std::min(room, other.left() - mine.left() - w->contentsMargins().left());
    }
    return room;
}

// Each caption of a window that needs more width than its control gives it, named.
QStringList CutCaptions(const QWidget* root)
{
    QStringList cut;
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        const QString caption = CaptionOf(w);
        if (caption.isEmpty())
            continue;
        const QFontMetrics metrics(w->font());
        int needed = 0;
        for (const QString& line : caption.split(u'\n'))
            needed = std::max(needed, metrics.horizontalAdvance(line));
        needed += FrameOf(w);
        const int room = RoomOf(w);
        if (needed > room)
            cut << QStringLiteral("%1 (%2) \"%3\": needs %4 px, has %5")
                       .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()), caption)
                       .arg(needed)
                       .arg(room);
    }
    return cut;
}

// The windows in each language, the source included.
class WindowFitTest : public WindowLanguageTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString Language() const override { return QString::fromLatin1(GetParam()); }
};

// Every caption of every window reached is shown whole: the fixed windows are laid out for
// Chinese, and a longer translation must be made to fit.
TEST_P(WindowFitTest, EveryCaptionFitsItsControl)
{
    QStringList cut;
    look = [&cut](const QWidget* w) {
        for (const QString& c : CutCaptions(w))
            cut << QStringLiteral("%1: %2").arg(QString::fromLatin1(w->metaObject()->className()), c);
    };
    WalkEverything();
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " captions cut off in " << GetParam() << ":\n"
                               << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowFitTest, ::testing::Values("zh_CN", "zh_TW", "en", "ja"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
