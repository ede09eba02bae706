// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Document.h"
#include "document/OfficerList.h"
#include "document/RecordForm.h"
#include "chooser/ResolveInstallDir.h"
#include "officers/OfficerTable.h"
#include "platform/Settings.h"
#include "widgets/Guard.h"
#include "widgets/Prompts.h"
#include "portraits/FaceArchive.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class OfficerListFilter;
class OfficerListModel;
class QDropEvent;
class QLineEdit;
class QModelIndex;
class RecordEditor;
class FaceActions;

namespace Ui {
class TForm_Main;
}

// The main window: the officer list, the search row, the record editor and the menu commands.
// It wires the document to the officer list (OfficerListModel) and the record editor
// (RecordEditor), and shows what the document answers; the rules live in their own files.
class TForm_Main : public QMainWindow {
    Q_OBJECT

    // The officer file being edited; first, since the members below refer to it.
    Document document_;

public:
    explicit TForm_Main(const InstallDirEnv& env, QWidget* parent = nullptr);
    ~TForm_Main() override;

    // Menu commands.
    void Menu_OpenClick();
    void R1Click();
    void Menu_SaveClick();
    void Menu_ExitClick();
    void Menu_HelpClick();
    void X1Click();
    void FormClose();
    void Menu_ExportClick();
    void Menu_ImportClick();
    void Menu_MergeClick();
    // The generations of the file, and from there the comparison (MainWindowOfficers.cpp).
    void Menu_HistoryClick();
    // Opens a file of 文件 > 最近打开 as Open does, with its questions.
    void Menu_RecentClick(const QString& path);
    // 文字: how the officers' texts are shown; remembered for the next start.
    void Menu_TextClick(TextMode mode);
    // Two states of the file side by side (indexes of StatesOf); officers restored from the
    // left one are one step.
    void ShowComparison(int before, int after);

    // Officers as whole things: the selected officers of the list (MainWindowOfficers.cpp).
    void Menu_CopyClick();
    void Menu_PasteClick();
    void Menu_SwapClick();
    void Menu_ClearClick();
    // Changes the selected officers at once, after a preview (BatchEditDialog), as one step.
    void Menu_BatchEditClick();
    // The row of slot `from` dragged onto the row of slot `onto`: onto an empty slot the officer
    // moves there, onto an officer the two change places.
    void ListView_SelPrsnDragDrop(int from, int onto);

    // Opens `path` as Open does once its dialog has answered (a file named on the command line).
    bool OpenFile(const QString& path) { return LoadFrom(path); }
    void LoadOfficerFile();
    void SaveOfficerFile();

    // The officer list: lists the slots `shown` marks, in slot order, each named afresh.
    void FillList(const ShownFlags& shown);
    void FillRelationNames();
    void Btn_ReSearchClick();
    void ListView_SelPrsnColumnClick(int column);
    // The row of a slot was selected: the editor shows it, once typed edits are settled.
    void ListView_SelPrsnSelectItem(int slot);
    void ListView_SelPrsnClick();

    // The record editor.
    void ShowRecord();
    void ShowSkills();
    void Btn_MConfirmClick();
    void Btn_MCancelClick();
    void Btn_AllSkillsClick();
    void Btn_BTClick();
    void Image_FaceClick();
    // The portrait's context menu: 导出头像…, 换成自己的图片…, 恢复原头像.
    void Image_FaceContextMenu(QPoint globalPos);
    // 文件 > 导出全部头像….
    void Menu_ExportFacesClick();

    // Whether the table differs from the file as last loaded or saved.
    bool IsModified() const { return document_.IsModified(); }
    // Whether the controls differ from what they held when their officer was shown.
    bool HasUncommittedEdits() const;
    // Another program changed the officer file on disk.
    void FileChangedOnDisk();
    // Undo and redo of changes to the table.
    void Menu_UndoClick();
    void Menu_RedoClick();
    // The document the window shows.
    Document& Doc() { return document_; }
    const OfficerTable& Table() const { return document_.Table(); }
    const QString& FileName() const { return document_.FileName(); }
    // The slot the record editor shows, or last showed (0 after a load).
    int CurrentSlot() const;
    // The portrait archives of the game, open or not.
    const FaceArchive& Faces() const { return faces_; }
    const FaceArchive& AddFaces() const { return addFaces_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetUpControls();
    void ConnectHandlers();
    // Settings > Language: the player's choice, remembered for the next start.
    void SetUpLanguageMenu();
    void Menu_LanguageClick(const QString& language);
    // Every handler runs guarded: an exception becomes the error box, never crosses Qt.
    template <typename Handler>
    void Run(Handler&& handler)
    {
        Guarded(prompts_, this, std::forward<Handler>(handler));
    }

    bool LoadFrom(const QString& path);
    bool SaveTo();
    // The file just opened or saved goes to the top of 最近打开.
    void RememberFile();
    void FillRecentMenu();
    // The list names, the relation lists, the text limits and the 文字 menu follow the
    // document's text mode.
    void ShowTextMode();
    // Shows what the document now holds after a load, or for the slots that changed.
    void ShowLoaded();
    void ShowChangedSlots(const std::vector<int>& changed);
    // Asks an outcome's question; true when the player goes ahead, with `allow` widened.
    bool Answer(const Outcome& outcome, Allow& allow);
    // Runs a flow of the document, asking each question it comes back with and running it again
    // with the answer; then shows the error, or the report when there is one and `showReport`.
    // True when the flow ran to its end.
    bool Settle(const std::function<Outcome(const Allow&)>& flow, bool showReport = true);
    bool MayDropEdits();
    bool MayLeaveEdits();
    bool CommitControls();
    void ClearRecord();
    void FitNameColumn();
    QModelIndex RowOfSlot(int slot) const; // invalid when the slot is not listed
    void SelectRowOfSlot(int slot);
    void OpenArchives(const QString& installDir);
    int SlotOfRow(const QModelIndex& row) const;
    // The exchange file (MainWindowCsv.cpp).
    std::optional<int> SelectedSlot() const; // the one selected slot, none for none or several
    std::vector<int> SelectedSlots() const;  // in slot order
    // Officers as whole things (MainWindowOfficers.cpp).
    bool MayChangeOfficers();
    void PasteText(const QByteArray& bytes);
    void ShowSlot(int slot);
    // Ends a drop on the list; true when it was a row dropped onto another row.
    bool DropOnList(QDropEvent* event);

    FaceArchive faces_;
    FaceArchive addFaces_;
    // Faces out as pictures, the player's own pictures in; knows the archives' paths.
    FaceActions* faceActions_ = nullptr;
    std::unique_ptr<Ui::TForm_Main> ui_;
    InstallDirEnv env_;
    Prompts& prompts_;
    std::unique_ptr<Settings> settings_;
    TextMode rosterMode_ = TextMode::Simplified; // the code the relation lists' persons are shown in
    // The list's rows over the document, and the ones listed in the order on show.
    OfficerListModel* listModel_ = nullptr;
    OfficerListFilter* listFilter_ = nullptr;
    // Shows a slot once a row has been selected since the last load.
    std::unique_ptr<RecordEditor> recordEditor_;
    std::array<QLineEdit*, kSearchFields> searchEdits_{};
};
