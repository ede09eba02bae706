// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's exchange file: officers exported to a spreadsheet file and imported back.
#include "TForm_Main.h"

#include "document/OfficerExchange.h"
#include "editor/OfficerListModel.h"
#include "officers/Roster.h"
#include "platform/Gbk.h"
#include "ui_TForm_Main.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeView>
#include <algorithm>
#include <numeric>

std::optional<int> TForm_Main::SelectedSlot() const
{
    const QModelIndexList selected = ui_->ListView_SelPrsn->selectionModel()->selectedRows();
    if (selected.size() != 1)
        return std::nullopt;
    return SlotOfRow(selected.first());
}

std::vector<int> TForm_Main::SelectedSlots() const
{
    std::vector<int> which;
    for (const QModelIndex& row : ui_->ListView_SelPrsn->selectionModel()->selectedRows())
        which.push_back(SlotOfRow(row));
    std::sort(which.begin(), which.end());
    return which;
}

void TForm_Main::Menu_ExportClick()
{
    if (FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先打开一个存档文件！"));
        return;
    }
    // The file holds what is committed; a typed value would be missing from it.
    if (!MayLeaveEdits())
        return;

    // All officers, the ones a search left in the list, or the selected one.
    std::vector<std::pair<QString, std::vector<int>>> choices;
    std::vector<int> all(kSlotCount);
    std::iota(all.begin(), all.end(), 0);
    choices.emplace_back(tr("全部 %1 名").arg(kSlotCount), all);
    std::vector<int> listed;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (listFilter_->IsListed(slot))
            listed.push_back(slot);
    if (!listed.empty() && listed.size() < all.size())
        choices.emplace_back(tr("列表中的 %1 名").arg(listed.size()), listed);
    if (const std::optional<int> selected = SelectedSlot())
        choices.emplace_back(tr("选中的 %1").arg(OfficerName(Table(), *selected, document_.Mode())), std::vector<int>{*selected});
    else if (const std::vector<int> several = SelectedSlots(); several.size() > 1)
        choices.emplace_back(tr("选中的 %1 名").arg(several.size()), several);

    std::size_t chosen = 0;
    if (choices.size() > 1) {
        QStringList labels;
        for (const auto& choice : choices)
            labels << choice.first;
        const int answer = prompts_.Choose(this, tr("导出哪些武将？"), labels);
        if (answer < 0)
            return;
        chosen = static_cast<std::size_t>(answer);
    }
    const std::vector<int>& officers = choices[chosen].second;

    const QString name = officers.size() == 1 ? tr("武将%1.csv").arg(kFirstOfficerNumber + officers.front())
                                           : tr("新武将.csv");
    // The format follows the name's extension: .json for JSON, CSV otherwise.
    const QString path = prompts_.SaveFileName(this, ExchangeSaveFilters(), QFileInfo(FileName()).dir().filePath(name));
    if (path.isEmpty())
        return;
    Settle([&](const Allow&) { return document_.Export(path, officers); });
}

void TForm_Main::Menu_ImportClick()
{
    if (FileName().isEmpty()) {
        prompts_.ShowMessage(this, tr("请先打开一个存档文件！"));
        return;
    }
    // The import may replace the officer the editor shows.
    if (!MayLeaveEdits())
        return;
    const QString path = prompts_.OpenFileName(this, ExchangeOpenFilters());
    if (path.isEmpty())
        return;
    ExchangeSheet sheet;
    if (!Settle([&](const Allow&) { return Document::ReadExchangeFile(path, sheet); }))
        return;

    // One officer, shared from another file, may go into the selected slot instead of its own.
    std::optional<int> into;
    const std::optional<int> selected = SelectedSlot();
    if (sheet.rows.size() == 1 && selected) {
        const std::optional<int> own = RowSlot(sheet.rows.front());
        if (own != selected) {
            QStringList labels;
            if (own)
                labels << tr("按编号替换 %1").arg(OfficerName(Table(), *own, document_.Mode()));
            labels << tr("替换选中的 %1").arg(OfficerName(Table(), *selected, document_.Mode()));
            const int answer = prompts_.Choose(
                this, tr("文件中有一名武将。要替换哪一名武将？替换后可以撤销，保存前不会写入存档。"), labels);
            if (answer < 0)
                return;
            if (answer == labels.size() - 1)
                into = selected;
        }
    }

    Settle([&](const Allow&) { return document_.Import(sheet, into); });
}
