// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryDialog.h"

#include "widgets/Guard.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

HistoryDialog::HistoryDialog(QWidget* owner, Prompts& prompts, const Document& document, std::function<void(int)> compare,
                             const std::vector<FaceHistoryRow>& faceChanges)
    : QDialog(owner), prompts_(prompts), document_(document), compare_(std::move(compare)), tree_(new QTreeWidget(this)),
      filler_(new QTimer(this))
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
    if (!faceChanges.empty()) {
        auto* facesIntro = new QLabel(tr("头像文件的改动（用“恢复原头像”可以换回游戏原来的头像）："), this);
        facesIntro->setWordWrap(true);
        layout->addWidget(facesIntro);
        auto* faces = new QTreeWidget(this);
        faces->setObjectName(QStringLiteral("Tree_FaceChanges"));
        faces->setRootIsDecorated(false);
        FillFaceHistory(faces, faceChanges);
        layout->addWidget(faces);
    }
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
    filler_->setInterval(0);
    connect(filler_, &QTimer::timeout, this, GuardedSlot(prompts_, this, &HistoryDialog::FillSlice));
    Fill();
}

HistoryDialog::~HistoryDialog()
{
    // What was read before the dialog closed spares the next listing reading it again.
    if (list_)
        list_->Finish();
}

bool HistoryDialog::Filled() const
{
    return !list_ || next_ >= list_->Size();
}

void HistoryDialog::Fill()
{
    filler_->stop();
    tree_->clear();
    if (list_)
        list_->Finish();
    list_ = std::make_unique<HistoryList>(document_);
    next_ = 0;
    for (std::size_t i = 0; i < list_->Size(); ++i) {
        auto* item = new QTreeWidgetItem(tree_);
        item->setText(0, GenerationTime(list_->At(i)));
        item->setText(2, tr("正在读取…"));
    }
    if (tree_->topLevelItemCount() > 0)
        tree_->setCurrentItem(tree_->topLevelItem(0));
    tree_->resizeColumnToContents(0);
    // The first slice before the dialog shows: with the history's index that is all of it.
    FillSlice();
}

void HistoryDialog::FillSlice()
{
    // Short enough that the window answers between slices.
    constexpr qint64 kSliceMs = 30;
    QElapsedTimer elapsed;
    elapsed.start();
    while (list_ && next_ < list_->Size() && elapsed.elapsed() < kSliceMs) {
        const HistoryRow row = list_->Row(next_);
        QTreeWidgetItem* item = tree_->topLevelItem(static_cast<int>(next_));
        item->setText(1, row.readable ? QString::number(row.differing) : QString());
        item->setText(2, row.names);
        item->setToolTip(2, row.names);
        ++next_;
    }
    if (!Filled()) {
        filler_->start();
        return;
    }
    filler_->stop();
    if (list_)
        list_->Finish();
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
