// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's officers as whole things: copy, paste, swap, clear and move in the list,
// and the merge from another officer file.
#include "TForm_Main.h"

#include "editor/BatchEditDialog.h"
#include "faces/FaceActions.h"
#include "editor/CompareDialog.h"
#include "editor/HistoryDialog.h"
#include "editor/MergeDialog.h"
#include "editor/RecordEditor.h"
#include "ui_TForm_Main.h"

#include <QCoreApplication>
#include <QClipboard>
#include <QDir>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QTreeView>
#include <memory>
#include <numeric>

namespace {

// The clipboard carries officers whole for another window of the program, and as the rows of
// the exchange file for a spreadsheet.
const QString kOfficersMime = QStringLiteral("application/x-quillmark-officers");
const QString kCsvMime = QStringLiteral("text/csv");

QString MergeFilter()
{
    return QCoreApplication::translate("TForm_Main", "三国志X自登陆武将文件 (*.S10);;所有文件 (*)");
}

bool SameFile(const QString& a, const QString& b)
{
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

} // namespace

// Nothing to act on before a file is open; typed edits are asked about, since the operations
// carry what is committed and may replace the officer the editor shows.
bool TForm_Main::MayChangeOfficers()
{
    if (FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先打开一个存档文件！"));
        return false;
    }
    return MayLeaveEdits();
}

void TForm_Main::Menu_CopyClick()
{
    const std::vector<int> which = SelectedSlots();
    if (which.empty() && !FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先在列表中选中要复制的武将。"));
        return;
    }
    if (!MayChangeOfficers())
        return;
    const QByteArray csv = ExportOfficerCsv(Table(), which, document_.Mode());
    auto mime = std::make_unique<QMimeData>();
    mime->setData(kOfficersMime, PackOfficers(document_.Officers(which)));
    mime->setData(kCsvMime, csv);
    QByteArrayView text(csv);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3); // the byte order mark is for files only
    mime->setText(QString::fromUtf8(text));
    QGuiApplication::clipboard()->setMimeData(mime.release());
}

void TForm_Main::Menu_PasteClick()
{
    if (FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先打开一个存档文件！"));
        return;
    }
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    std::optional<OfficerGroup> group;
    if (mime && mime->hasFormat(kOfficersMime))
        group = UnpackOfficers(mime->data(kOfficersMime));
    if (!group) {
        QByteArray text;
        if (mime && mime->hasFormat(kCsvMime))
            text = mime->data(kCsvMime);
        else if (mime && mime->hasText())
            text = mime->text().toUtf8();
        if (text.trimmed().isEmpty()) {
            prompts_.ShowMessage(this, tr("剪贴板中没有武将。请先在列表中复制武将，"
                                                      "或在表格软件中复制带标题行的武将行。"));
            return;
        }
        if (MayLeaveEdits())
            PasteText(text);
        return;
    }

    // Several officers go to as many selected slots, or on from the one selected slot.
    std::vector<int> targets = SelectedSlots();
    const std::size_t count = group->officers.size();
    if (targets.empty()) {
        prompts_.ShowMessage(this, tr("请先在列表中选中要粘贴到的位置。"));
        return;
    }
    if (targets.size() == 1 && count > 1) {
        const int first = targets.front();
        if (first + static_cast<int>(count) > kSlotCount) {
            prompts_.ShowMessage(this, tr("从 %1 起放不下剪贴板中的 %2 名武将（最后一个编号是 %3）。")
                                           .arg(kFirstOfficerNumber + first)
                                           .arg(count)
                                           .arg(kFirstOfficerNumber + kSlotCount - 1));
            return;
        }
        targets.resize(count);
        std::iota(targets.begin(), targets.end(), first);
    } else if (targets.size() != count) {
        prompts_.ShowMessage(this, tr("剪贴板中有 %1 名武将，列表中选中了 %2 个位置。"
                                                  "请选中同样多的位置，或只选中一个位置，从它起依次粘贴。")
                                       .arg(count)
                                       .arg(targets.size()));
        return;
    }
    if (!MayLeaveEdits())
        return;
    // Within this file every relation still names its officer; officers of another file may
    // have lost some, and the report says which.
    Settle([&](const Allow& allow) { return document_.Paste(targets, *group, allow); },
           !SameFile(group->sourceFile, FileName()));
}

// Rows pasted from a spreadsheet go in as the exchange file does: one row into the one selected
// slot, several into the slots their 编号 names.
void TForm_Main::PasteText(const QByteArray& bytes)
{
    QByteArray text = bytes;
    // Copied text is whole, even when its last row has no line break; only a file can be cut.
    if (!text.endsWith('\n') && !text.endsWith('\r'))
        text += "\r\n";
    ExchangeSheet csv;
    if (const Outcome read = Document::ReadExchangeText(text, csv); read.error) {
        prompts_.ErrorBox(this, read.error->Text());
        return;
    }
    std::optional<int> into;
    if (csv.rows.size() == 1)
        into = SelectedSlot();
    Settle([&](const Allow&) { return document_.Import(csv, into); });
}

void TForm_Main::Menu_SwapClick()
{
    const std::vector<int> which = SelectedSlots();
    if (which.size() != 2 && !FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请在列表中选中两名武将（按住 Ctrl 单击第二名），再交换。"));
        return;
    }
    if (!MayChangeOfficers())
        return;
    Settle([&](const Allow&) { return document_.Swap(which[0], which[1]); }, false);
}

void TForm_Main::Menu_ClearClick()
{
    const std::vector<int> which = SelectedSlots();
    if (which.empty() && !FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先在列表中选中要清除的武将。"));
        return;
    }
    if (!MayChangeOfficers())
        return;
    Settle([&](const Allow&) { return document_.Clear(which); });
}

void TForm_Main::Menu_BatchEditClick()
{
    const std::vector<int> which = SelectedSlots();
    if (which.empty() && !FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先在列表中选中要修改的武将（按住 Ctrl 或 Shift 可以选中多名）。"));
        return;
    }
    if (!MayChangeOfficers())
        return;
    BatchEditDialog dialog(this, Table(), which, document_.Roster(), document_.Mode());
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const std::optional<std::vector<FieldEdit>> edits = dialog.Edits())
        Settle([&](const Allow&) { return document_.Edit(which, *edits); }, false);
}

void TForm_Main::ListView_SelPrsnDragDrop(int from, int to)
{
    if (from == to || from < 0 || from >= kSlotCount || to < 0 || to >= kSlotCount)
        return;
    if (!MayChangeOfficers())
        return;
    if (Settle([&](const Allow&) { return document_.Move(from, to); }, false))
        ShowSlot(to); // the moved officer stays selected, in its new place
}

// The list never moves its rows itself: the document moves the officer, and the rows, which
// stand for which, show what each slot now holds.
bool TForm_Main::DropOnList(QDropEvent* event)
{
    auto* list = ui_->ListView_SelPrsn;
    if (event->source() == list) {
        // Moved once the drag is over, so that a question never comes up in the middle of it.
        const QPersistentModelIndex dragged = list->currentIndex();
        const QPersistentModelIndex onto = list->indexAt(event->position().toPoint());
        QMetaObject::invokeMethod(
            this,
            [this, dragged, onto] {
                if (dragged.isValid() && onto.isValid())
                    Run([&] { ListView_SelPrsnDragDrop(SlotOfRow(dragged), SlotOfRow(onto)); });
            },
            Qt::QueuedConnection);
    }
    // Ignored, so the drag does not take the rows away from where it started.
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    QDragLeaveEvent leave; // ends the view's drag state and its drop marker
    QCoreApplication::sendEvent(list->viewport(), &leave);
    return true;
}

void TForm_Main::ShowSlot(int slot)
{
    SelectRowOfSlot(slot);
    recordEditor_->ShowOfficer(slot);
}

void TForm_Main::Menu_MergeClick()
{
    if (!MayChangeOfficers())
        return;
    const QString path = prompts_.OpenFileName(this, MergeFilter(), OpenDialogPlaces(env_.game, FileName()));
    if (path.isEmpty())
        return;
    if (SameFile(path, FileName())) {
        prompts_.ShowMessage(this, tr("这就是正在编辑的武将档。要在本档中复制武将，"
                                                  "请在列表中使用“复制武将”和“粘贴武将”。"));
        return;
    }
    QString error;
    std::optional<OfficerGroup> theirs = ReadOfficerGroup(path, {}, &error, document_.Mode());
    const bool unregistered = theirs && theirs->officers.empty();
    if (unregistered) { // offer every slot, the player knows what the file holds
        std::vector<int> every(kSlotCount);
        std::iota(every.begin(), every.end(), 0);
        theirs = ReadOfficerGroup(path, every, &error, document_.Mode());
    }
    if (!theirs) {
        prompts_.ErrorBox(this, error);
        return;
    }
    MergeDialog dialog(this, prompts_, Table(), *theirs, QDir::toNativeSeparators(path), unregistered);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog has shown whom the newcomers replace, and the player went ahead.
    Settle([&](Allow allow) {
        allow.replaceOfficers = true;
        return document_.Merge(dialog.Targets(), dialog.Chosen(), allow);
    });
}

void TForm_Main::ShowComparison(int before, int after)
{
    const auto restore = [this](const OfficerGroup& group) {
        Settle([&](const Allow&) { return document_.Restore(group); });
    };
    CompareDialog dialog(this, prompts_, document_, restore, before, after);
    dialog.exec();
}

void TForm_Main::Menu_HistoryClick()
{
    if (!MayChangeOfficers())
        return;
    HistoryDialog dialog(
        this, prompts_, document_,
        [this](const Generation& generation) {
            if (const std::optional<int> state = StateOfGeneration(document_, generation))
                ShowComparison(*state, kTableState);
            else
                prompts_.ShowMessage(this, tr("这个历史版本已经不在了。"));
        },
        FaceHistoryRows(faceActions_->Archives()));
    dialog.exec();
}
