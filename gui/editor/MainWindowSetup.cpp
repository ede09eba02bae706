// SPDX-License-Identifier: GPL-3.0-or-later
// Building the main window's controls and wiring them to their handlers.
#include "TForm_Main.h"

#include "faces/FaceActions.h"

#include "editor/OfficerListModel.h"
#include "editor/RecordEditor.h"
#include "widgets/Fonts.h"
#include "widgets/OneSizeWindow.h"
#include "widgets/Guard.h"
#include "widgets/WindowPlacement.h"
#include "ui_TForm_Main.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>

// Sizes the window, chains the document through the list model and its filter into the list view,
// then creates the record editor and the face actions. Finally it installs the window as event
// filter on the portrait labels, the edit boxes, the combo boxes and the list.
void TForm_Main::SetUpControls()
{
    setFont(ProgramFont(12));
    setWindowTitle(tr("Quillmark — 三国志X新武将编辑器"));
    ui_->ClientArea->setFixedSize(778, 492);
    // The window's height is the client area's 492 plus the menu bar's hinted height, so the menu
    // never takes room from the client area.
    SetOneSize(this, QSize(778, 492 + ui_->MainMenu->sizeHint().height()));
    // With no screen known yet, the window keeps its default place.
    if (const QScreen* where = screen())
        move(PlaceOnScreen(frameGeometry().size(), where->availableGeometry()));

    auto* list = ui_->ListView_SelPrsn;
    // The view shows the filter's rows, not the model's, so a row is turned into a slot through
    // SlotOfRow wherever the list is read.
    listModel_ = new OfficerListModel(document_, this);
    listFilter_ = new OfficerListFilter(this);
    listFilter_->setSourceModel(listModel_);
    list->setModel(listFilter_);
    // Header clicks still arrive, and ListView_SelPrsnColumnClick takes the clicked column
    // (connected in ConnectHandlers).
    list->setSortingEnabled(false); // the list sorts through its own comparison
    list->header()->setSectionsClickable(true);
    list->header()->setSectionsMovable(false);
    for (int column = 0; column < kListColumns; ++column)
        list->setColumnWidth(column, 50);

    // The portrait is raised above the placeholder and stays hidden until there is a face to show;
    // both labels get the same cursor and filter, so a click lands on whichever is visible.
    ui_->Image_NoFace->setPixmap(QPixmap(QStringLiteral(":/pictures/noface.png")));
    ui_->Image_Face->raise();
    ui_->Image_Face->hide();
    for (QLabel* image : {ui_->Image_Face, ui_->Image_NoFace}) {
        image->setCursor(Qt::PointingHandCursor);
        image->installEventFilter(this);
    }

    // Shows no officer until a row is selected.
    recordEditor_ = std::make_unique<RecordEditor>(this, document_, faces_, addFaces_);

    // Before a face action changes an officer, it asks through this callback, so uncommitted
    // typing is committed, discarded or the action cancelled.
    faceActions_ = new FaceActions(this, document_, prompts_);
    faceActions_->mayChangeOfficer = [this] { return MayLeaveEdits(); };
    connect(faceActions_, &FaceActions::faceChanged, this, [this] { recordEditor_->RedrawPortrait(); });
    // Created in code and placed just before History in the File menu; the object name lets it be
    // found like the designer's actions.
    auto* exportFaces = new QAction(tr("导出全部头像…"), this);
    exportFaces->setObjectName(QStringLiteral("Menu_ExportFaces"));
    ui_->Menu_File->insertAction(ui_->Menu_History, exportFaces);
    connect(exportFaces, &QAction::triggered, this, GuardedSlot(prompts_, this, &TForm_Main::Menu_ExportFacesClick));

    // The six search boxes, kept together for the search handlers.
    searchEdits_ = {ui_->Edit_STongshuai, ui_->Edit_SWuli, ui_->Edit_SZhili, ui_->Edit_SZhengzhi,
                    ui_->Edit_SMeili, ui_->Edit_SShengwang};

    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setFocusPolicy(Qt::StrongFocus); // the wheel neither focuses nor changes a closed list
    }
    // Menu shortcuts win over the edit boxes' own keys (see eventFilter).
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QComboBox*>(w)
            || w == list)
            w->installEventFilter(this);

    ui_->Edit_STongshuai->setFocus();
}

// Each menu action and button goes through GuardedSlot with prompts_, and each document signal
// goes through Run or GuardedSlot, so a handler's failure is reported rather than left to escape
// the event loop.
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
    // The group makes the two text modes exclusive, and each one calls Menu_TextClick with its own
    // mode.
    auto* textModes = new QActionGroup(this);
    for (const auto& [action, mode] : {std::pair{ui_->Menu_TextSimplified, TextMode::Simplified},
                                       std::pair{ui_->Menu_TextOriginal, TextMode::Original}}) {
        textModes->addAction(action);
        connect(action, &QAction::triggered, this, [this, mode] { Run([&] { Menu_TextClick(mode); }); });
    }
    // Filled anew each time the menu opens. The "（无）" entry carries no data, so its empty path is
    // ignored when triggered.
    connect(ui_->Menu_Recent, &QMenu::aboutToShow, this, [this] { Run([this] { FillRecentMenu(); }); });
    connect(ui_->Menu_Recent, &QMenu::triggered, this, [this](QAction* action) {
        if (const QString path = action->data().toString(); !path.isEmpty())
            Run([&] { Menu_RecentClick(path); });
    });
    // Both stay off until the document's history signal reports what can be undone or redone.
    ui_->Menu_Undo->setEnabled(false);
    ui_->Menu_Redo->setEnabled(false);
    connect(&document_, &Document::historyChanged, this, [this] {
        ui_->Menu_Undo->setEnabled(document_.CanUndo());
        ui_->Menu_Redo->setEnabled(document_.CanRedo());
    });
    connect(&document_, &Document::loaded, this, [this] { Run([this] { ShowLoaded(); }); });
    connect(&document_, &Document::slotsChanged, this,
            [this](const std::vector<int>& changed) { Run([&] { ShowChangedSlots(changed); }); });
    // These five work anywhere in the window, unlike the list's officer operations below, which
    // are limited to the list.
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
    // The separator sets copy and paste apart from swap and clear in the list's menu.
    list->addActions({ui_->Menu_Copy, ui_->Menu_Paste, separator, ui_->Menu_Swap, ui_->Menu_Clear});
    for (QAction* action : {ui_->Menu_Copy, ui_->Menu_Paste, ui_->Menu_Swap, ui_->Menu_Clear})
        action->setShortcutContext(Qt::WidgetShortcut);
    list->viewport()->installEventFilter(this); // a drop moves an officer (see DropOnList)
    // A header click gives the list its sort column.
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { Run([this, column] { ListView_SelPrsnColumnClick(column); }); });
    // Several rows may be selected; the current one, the last clicked, is the one the editor shows.
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, list] {
        Run([&] {
            // A Ctrl-click that deselects the current row leaves it current but unselected; then
            // the editor keeps what it showed.
            if (const QModelIndex current = list->currentIndex();
                current.isValid() && list->selectionModel()->isSelected(current))
                ListView_SelPrsnSelectItem(SlotOfRow(current));
        });
    });
    // A click reaches the handler even when it does not change the selection.
    connect(list, &QTreeView::clicked, this, [this] { Run([this] { ListView_SelPrsnClick(); }); });

    // Uses GuardedSlot like the menu actions, since the handler may ask questions and touch the
    // file.
    connect(&document_, &Document::changedOnDisk, this, GuardedSlot(prompts_, this, &TForm_Main::FileChangedOnDisk));
}
