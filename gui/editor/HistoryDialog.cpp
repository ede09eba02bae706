// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryDialog.h"

#include "widgets/Guard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

HistoryDialog::HistoryDialog(QWidget* owner, Prompts& prompts, const Document& document, std::function<void(int)> compare)
    : QDialog(owner), prompts_(prompts), document_(document), compare_(std::move(compare)), tree_(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(tr("历史版本"));
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("每次保存前，“%1”原来的内容会留作一个历史版本。"
                                            "选中一个版本，点“比较…”查看它与编辑器中的武将有什么不同，"
                                            "并可以把武将恢复过来。")
                                 .arg(document_.FileName()),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    tree_->setObjectName(QStringLiteral("Tree_Generations"));
    tree_->setRootIsDecorated(false);
    tree_->setUniformRowHeights(true);
    tree_->setHeaderLabels({tr("保存时被替换的版本"), tr("不同的武将"), tr("武将")});
    layout->addWidget(tree_);
    auto* buttons = new QHBoxLayout;
    auto* compareButton = new QPushButton(tr("比较…"), this);
    compareButton->setObjectName(QStringLiteral("Btn_Compare"));
    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("Btn_Close"));
    buttons->addStretch();
    buttons->addWidget(compareButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(compareButton, &QPushButton::clicked, this, GuardedSlot(prompts_, this, &HistoryDialog::Btn_CompareClick));
    connect(tree_, &QTreeWidget::itemDoubleClicked, this,
            [this] { Guarded(prompts_, this, [this] { Btn_CompareClick(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    compareButton->setDefault(true);
    Fill();
}

void HistoryDialog::Fill()
{
    tree_->clear();
    for (const HistoryRow& row : HistoryRows(document_)) {
        auto* item = new QTreeWidgetItem(tree_);
        item->setText(0, row.when);
        item->setText(1, row.readable ? QString::number(row.differing) : QString());
        item->setText(2, row.names);
        item->setToolTip(2, row.names);
    }
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
    tree_->resizeColumnToContents(0);
    tree_->resizeColumnToContents(1);
}

void HistoryDialog::Btn_CompareClick()
{
    const int row = tree_->indexOfTopLevelItem(tree_->currentItem());
    if (row < 0) {
        prompts_.ShowMessage(this, tr("还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。"));
        return;
    }
    compare_(row);
    Fill(); // a restore changes what differs from the table
}
