// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window's controls and wiring them to their handlers.
#include "TForm_Main.h"

#include "document/Choices.h"
#include "editor/TextLengthValidator.h"
#include "editor/TextMemoLimiter.h"
#include "officers/Roster.h"
#include "officers/Skills.h"
#include "widgets/Fonts.h"
#include "widgets/OneSizeWindow.h"
#include "widgets/Guard.h"
#include "widgets/WindowPlacement.h"
#include "ui_TForm_Main.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QCheckBox>
#include <QAbstractProxyModel>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string_view>

namespace {

// The one place that says which control shows which field of the record: the object names
// Designer gives them.
struct FieldControl {
    Field field;
    std::string_view name;
};

constexpr FieldControl kFieldControls[] = {
    {Field::Type, "ComboBox_Type"},
    {Field::Belief, "ComboBox_Belief"},
    {Field::Character, "ComboBox_Character"},
    {Field::Drink, "ComboBox_Drink"},
    {Field::Care, "ComboBox_Care"},
    {Field::Desire, "ComboBox_Desire"},
    {Field::Gender, "ComboBox_Gender"},
    {Field::Tongshuai, "Edit_Tongshuai"},
    {Field::Wuli, "Edit_Wuli"},
    {Field::Zhili, "Edit_Zhili"},
    {Field::Zhengzhi, "Edit_Zhengzhi"},
    {Field::Meili, "Edit_Meili"},
    {Field::Shengwang, "Edit_Shengwang"},
    {Field::Face, "Edit_Face"},
    {Field::BornYear, "Edit_BornYear"},
    {Field::EnterYear, "Edit_EnterYear"},
    {Field::DeadYear, "Edit_DeadYear"},
    {Field::Father, "ComboBox_Father"},
    {Field::Mother, "ComboBox_Mother"},
    {Field::Another, "ComboBox_Another"},
    {Field::Xiangxing, "ComboBox_Xiangxing"},
    {Field::Xing, "Edit_Xing"},
    {Field::Ming, "Edit_Ming"},
    {Field::Zi, "Edit_Zi"},
    {Field::Yin, "Edit_Yin"},
    {Field::Story, "Memo_Story"},
};

// The skill boxes in kSkills order: "CB_S", the byte, then 7 − the bit.
constexpr std::string_view kSkillBoxes[] = {
    "CB_S07", "CB_S06", "CB_S05", "CB_S04", "CB_S03", "CB_S02", "CB_S01", "CB_S00",
    "CB_S17", "CB_S16", "CB_S15", "CB_S14", "CB_S13", "CB_S12", "CB_S11", "CB_S10",
    "CB_S27", "CB_S26", "CB_S25", "CB_S24", "CB_S23", "CB_S22", "CB_S21", "CB_S20",
    "CB_S37", "CB_S36", "CB_S35", "CB_S34", "CB_S33", "CB_S32", "CB_S31", "CB_S30",
    "CB_S47", "CB_S46", "CB_S45", "CB_S44", "CB_S43", "CB_S42", "CB_S41", "CB_S40",
    "CB_S57", "CB_S56",
};

constexpr bool EveryShownFieldHasOneControl()
{
    for (const FieldInfo& info : kFields) {
        int controls = 0;
        for (const FieldControl& c : kFieldControls)
            controls += c.field == info.field;
        if (controls != (FormPosition(info.field) >= 0 ? 1 : 0))
            return false;
    }
    return true;
}

constexpr bool SkillBoxesNameTheirBits()
{
    if (std::size(kSkillBoxes) != kSkills.size())
        return false;
    for (std::size_t n = 0; n < kSkills.size(); ++n) {
        const std::string_view box = kSkillBoxes[n];
        int bit = 0;
        while (bit < 8 && kSkills[n].mask != (1u << bit))
            ++bit;
        if (box.size() != 6 || box.substr(0, 4) != "CB_S" || box[4] != '0' + kSkills[n].byte
            || box[5] != '0' + (7 - bit))
            return false;
    }
    return true;
}

static_assert(EveryShownFieldHasOneControl(), "each field the record editor shows has its control");
static_assert(SkillBoxesNameTheirBits(), "each skill has the box named after its bit");

QString Name(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

QWidget* TForm_Main::ControlOf(Field field) const
{
    for (const FieldControl& c : kFieldControls)
        if (c.field == field)
            return findChild<QWidget*>(Name(c.name));
    return nullptr;
}

// The controls in the orders the rules use, found through the field table.
void TForm_Main::MapControls()
{
    const auto find = [this]<typename Control>(Field field, Control*& into) {
        into = qobject_cast<Control*>(ControlOf(field));
        Q_ASSERT_X(into, "TForm_Main::MapControls", "a field's control is missing or of another kind");
    };
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
        find(FormChoice::kFields[i], choiceBoxes_[i]);
    for (std::size_t i = 0; i < numberEdits_.size(); ++i)
        find(FormNumber::kFields[i], numberEdits_[i]);
    for (std::size_t i = 0; i < relationBoxes_.size(); ++i)
        find(FormRelation::kFields[i], relationBoxes_[i]);
    for (std::size_t i = 0; i < textEdits_.size(); ++i)
        find(FormText::kFields[i], textEdits_[i]);
    for (std::size_t n = 0; n < skillBoxes_.size(); ++n) {
        skillBoxes_[n] = findChild<QCheckBox*>(Name(kSkillBoxes[n]));
        Q_ASSERT_X(skillBoxes_[n], "TForm_Main::MapControls", "a skill's box is missing");
    }
}

void TForm_Main::SetUpControls()
{
    setFont(ProgramFont(12));
    setWindowTitle(tr("Quillmark — 三国志X新武将编辑器"));
    ui_->ClientArea->setFixedSize(778, 492);
    SetOneSize(this, QSize(778, 492 + ui_->MainMenu->sizeHint().height()));
    if (const QScreen* where = screen())
        move(PlaceOnScreen(frameGeometry().size(), where->availableGeometry()));

    auto* list = ui_->ListView_SelPrsn;
    list->setSortingEnabled(false); // the list sorts through its own comparison
    list->header()->setSectionsClickable(true);
    list->header()->setSectionsMovable(false);
    for (int column = 0; column < list->columnCount(); ++column)
        list->setColumnWidth(column, 50);

    ui_->Image_NoFace->setPixmap(QPixmap(QStringLiteral(":/pictures/noface.png")));
    ui_->Image_Face->raise();
    ui_->Image_Face->hide();
    for (QLabel* image : {ui_->Image_Face, ui_->Image_NoFace}) {
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
    }

    MapControls();
    // Where a language's skill names are too long for the boxes, the boxes carry short ones and
    // the full name is the tip.
    for (std::size_t n = 0; n < skillBoxes_.size(); ++n)
        if (const QString full = ShownSkillCaption(kSkills[n]); skillBoxes_[n]->text() != full)
            skillBoxes_[n]->setToolTip(full);
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i)
        choiceBoxes_[i]->addItems(ShownChoiceEntries(FormChoice::kFields[i]));

    for (QComboBox* box : relationBoxes_) {
        box->addItems(InitialRoster());
        box->setMaxVisibleItems(30);
        // Typing finds a person among the 861: the box takes text, with the input method on, and
        // offers every name that holds what was typed. Only the chosen entry counts.
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        auto* completer = new QCompleter(box->model(), box);
        completer->setFilterMode(Qt::MatchContains);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setMaxVisibleItems(15);
        box->setCompleter(completer);
        connect(completer, qOverload<const QModelIndex&>(&QCompleter::activated), box,
                [box, completer](const QModelIndex& index) {
                    const auto* proxy = qobject_cast<const QAbstractProxyModel*>(completer->completionModel());
                    if (proxy)
                        box->setCurrentIndex(proxy->mapToSource(index).row());
                });
        // Text that names nobody gives way to the entry that is chosen.
        connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box] {
            if (box->lineEdit()->text() != box->currentText())
                box->lineEdit()->setText(box->currentText());
        });
        connect(box, &QComboBox::currentIndexChanged, box, [box] { box->setToolTip(box->currentText()); });
    }

    for (std::size_t i = 0; i < textEdits_.size(); ++i) {
        const FieldInfo& text = InfoOf(FormText::kFields[i]);
        QLineEdit* edit = textEdits_[i];
        auto* validator = new TextLengthValidator(text.textLimit, edit, text.converted ? TextCode::Game : TextCode::Gbk,
                                                 FieldLabel(text.field));
        edit->setValidator(validator);
        textValidators_[i] = validator;
        connect(edit, &QLineEdit::textChanged, validator, &TextLengthValidator::Track);
        connect(validator, &TextLengthValidator::limited, this,
                [this, edit](const QString& note) { ShowLimitNote(edit, note); });
    }
    connect(ui_->Edit_Yin, &QLineEdit::textChanged, ui_->Edit_Yin, &QWidget::setToolTip);
    memoLimiter_ = new TextMemoLimiter(ui_->Memo_Story, InfoOf(Field::Story).textLimit, TextCode::Game,
                                      FieldLabel(Field::Story));
    connect(memoLimiter_, &TextMemoLimiter::limited, this,
            [this](const QString& note) { ShowLimitNote(ui_->Memo_Story, note); });
    ui_->Memo_Story->setTabChangesFocus(true); // Tab moves on, as in every other field

    searchEdits_ = {ui_->Edit_STongshuai, ui_->Edit_SWuli, ui_->Edit_SZhili, ui_->Edit_SZhengzhi,
                    ui_->Edit_SMeili, ui_->Edit_SShengwang};

    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setFocusPolicy(Qt::StrongFocus); // the wheel neither focuses nor changes a closed list
    }
    ClearRecord(); // no officer is shown until a row is selected

    // Menu shortcuts win over the edit boxes' own keys (see eventFilter).
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)
            || qobject_cast<QTreeWidget*>(w))
            w->installEventFilter(this);

    ui_->Edit_STongshuai->setFocus();
}

void TForm_Main::ConnectHandlers()
{
    auto on = [this](QAction* action, void (TForm_Main::*handler)()) {
        connect(action, &QAction::triggered, this, GuardedSlot(prompts_, this, handler));
    };
    on(ui_->Menu_Open, &TForm_Main::Menu_OpenClick);
    on(ui_->R1, &TForm_Main::R1Click);
    on(ui_->Menu_Save, &TForm_Main::Menu_SaveClick);
    on(ui_->Menu_Exit, &TForm_Main::Menu_ExitClick);
    on(ui_->Menu_Help, &TForm_Main::Menu_HelpClick);
    on(ui_->X1, &TForm_Main::X1Click);
    on(ui_->Menu_Export, &TForm_Main::Menu_ExportClick);
    on(ui_->Menu_Import, &TForm_Main::Menu_ImportClick);
    on(ui_->Menu_Merge, &TForm_Main::Menu_MergeClick);
    on(ui_->Menu_History, &TForm_Main::Menu_HistoryClick);
    on(ui_->Menu_Copy, &TForm_Main::Menu_CopyClick);
    on(ui_->Menu_Paste, &TForm_Main::Menu_PasteClick);
    on(ui_->Menu_Swap, &TForm_Main::Menu_SwapClick);
    on(ui_->Menu_Clear, &TForm_Main::Menu_ClearClick);
    on(ui_->Menu_BatchEdit, &TForm_Main::Menu_BatchEditClick);
    on(ui_->Menu_Undo, &TForm_Main::Menu_UndoClick);
    on(ui_->Menu_Redo, &TForm_Main::Menu_RedoClick);
    auto* textModes = new QActionGroup(this);
    for (const auto& [action, mode] : {std::pair{ui_->Menu_TextSimplified, TextMode::Simplified},
                                       std::pair{ui_->Menu_TextOriginal, TextMode::Original}}) {
        textModes->addAction(action);
        connect(action, &QAction::triggered, this, [this, mode] { Run([&] { Menu_TextClick(mode); }); });
    }
    connect(ui_->Menu_Recent, &QMenu::aboutToShow, this, [this] { Run([this] { FillRecentMenu(); }); });
    connect(ui_->Menu_Recent, &QMenu::triggered, this, [this](QAction* action) {
        if (const QString path = action->data().toString(); !path.isEmpty())
            Run([&] { Menu_RecentClick(path); });
    });
    ui_->Menu_Undo->setEnabled(false);
    ui_->Menu_Redo->setEnabled(false);
    connect(&document_, &Document::historyChanged, this, [this] {
        ui_->Menu_Undo->setEnabled(document_.CanUndo());
        ui_->Menu_Redo->setEnabled(document_.CanRedo());
    });
    connect(&document_, &Document::loaded, this, [this] { Run([this] { ShowLoaded(); }); });
    connect(&document_, &Document::slotsChanged, this,
            [this](const std::vector<int>& changed) { Run([&] { ShowChangedSlots(changed); }); });
    for (QAction* action : {ui_->Menu_Open, ui_->R1, ui_->Menu_Save, ui_->Menu_Exit, ui_->Menu_Help})
        action->setShortcutContext(Qt::WindowShortcut);

    auto click = [this](QPushButton* button, void (TForm_Main::*handler)()) {
        connect(button, &QPushButton::clicked, this, GuardedSlot(prompts_, this, handler));
    };
    click(ui_->Btn_ReSearch, &TForm_Main::Btn_ReSearchClick);
    click(ui_->Btn_MConfirm, &TForm_Main::Btn_MConfirmClick);
    click(ui_->Btn_MCancel, &TForm_Main::Btn_MCancelClick);
    click(ui_->Btn_AllSkills, &TForm_Main::Btn_AllSkillsClick);
    click(ui_->Btn_BT, &TForm_Main::Btn_BTClick);

    auto* list = ui_->ListView_SelPrsn;
    // The officer operations act on the list: their keys work while it has the focus, so that
    // Ctrl+C, Ctrl+V and Delete in a text box still act on text; the list's context menu offers
    // them too.
    ui_->Menu_Copy->setShortcut(QKeySequence::Copy);
    ui_->Menu_Paste->setShortcut(QKeySequence::Paste);
    ui_->Menu_Clear->setShortcut(QKeySequence::Delete);
    auto* separator = new QAction(list);
    separator->setSeparator(true);
    list->addActions({ui_->Menu_Copy, ui_->Menu_Paste, separator, ui_->Menu_Swap, ui_->Menu_Clear});
    for (QAction* action : {ui_->Menu_Copy, ui_->Menu_Paste, ui_->Menu_Swap, ui_->Menu_Clear})
        action->setShortcutContext(Qt::WidgetShortcut);
    list->viewport()->installEventFilter(this); // a drop moves an officer (see DropOnList)
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { Run([this, column] { ListView_SelPrsnColumnClick(column); }); });
    // Several rows may be selected; the current one, the last clicked, is the one the editor shows.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
        Run([&] {
            if (QTreeWidgetItem* current = list->currentItem(); current && current->isSelected())
                ListView_SelPrsnSelectItem(current, true);
        });
    });
    connect(list, &QTreeWidget::itemClicked, this, [this] { Run([this] { ListView_SelPrsnClick(); }); });

    connect(&document_, &Document::changedOnDisk, this, GuardedSlot(prompts_, this, &TForm_Main::FileChangedOnDisk));
}
