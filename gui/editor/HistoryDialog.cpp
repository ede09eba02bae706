// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryDialog.h"

#include "HistoryModel.h"
#include "widgets/Guard.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Gives the style only as much of a long text as its cell can show. The style lays out the
// whole text to cut it short, and a row naming a hundred officers is wider than any screen:
// painting such rows cost more than listing a thousand generations. The text is measured a
// character at a time, from widths kept per character, and cut with room to spare, so the style
// still cuts it where it would have.
class FittingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const int room = option->rect.width();
        if (room <= 0) {
            // Asked for the size of a row (one line whatever its length): its height is what
            // counts, and the list's columns are not measured from their rows.
            if (option->text.size() > kMeasured)
                option->text.truncate(kMeasured);
            return;
        }
        if (option->font != font_) {
            font_ = option->font;
            widths_.clear();
        }
        const QFontMetrics metrics(font_);
        // Kerning draws a text a little narrower than its characters side by side.
        const int enough = room + 2 * metrics.height();
        int width = 0;
        for (qsizetype at = 0; at < option->text.size(); ++at) {
            const char16_t character = option->text[at].unicode();
            auto found = widths_.constFind(character);
            if (found == widths_.cend())
                found = widths_.insert(character, metrics.horizontalAdvance(QChar(character)));
            width += *found;
            if (width > enough) {
                option->text.truncate(at + 1);
                return;
            }
        }
    }

private:
    static constexpr qsizetype kMeasured = 128;

    mutable QFont font_;
    mutable QHash<char16_t, int> widths_;
};

} // namespace

HistoryDialog::HistoryDialog(QWidget* owner, Prompts& prompts, const Document& document, std::function<void(const Generation&)> compare,
                             const std::vector<FaceHistoryRow>& faceChanges)
    : QDialog(owner), prompts_(prompts), document_(document), compare_(std::move(compare)), model_(new HistoryModel(this)),
      tree_(new QTreeView(this))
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
    tree_->setModel(model_);
    tree_->setItemDelegate(new FittingDelegate(tree_));
    // Measured from the header and a time, never from the rows: measuring a column asks every row.
    const QString aTime = QStringLiteral("0000-00-00 00:00:00");
    const int margin = 2 * tree_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree_) + 16;
    for (int column = 0; column < 2; ++column)
        tree_->setColumnWidth(column, std::max(tree_->header()->sectionSizeHint(column),
                                               tree_->fontMetrics().horizontalAdvance(column == 0 ? aTime : QStringLiteral("000")) + margin));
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
    connect(tree_, &QTreeView::doubleClicked, this, [this] { Guarded(prompts_, this, [this] { Btn_CompareClick(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    compareButton->setDefault(true);
    Fill();
}

void HistoryDialog::Fill()
{
    model_->List(document_);
    if (model_->rowCount() > 0)
        tree_->setCurrentIndex(model_->index(0, 0));
}

void HistoryDialog::Btn_CompareClick()
{
    const int row = tree_->currentIndex().isValid() ? tree_->currentIndex().row() : -1;
    if (row < 0) {
        prompts_.ShowMessage(this, tr("还没有历史版本：每次保存前，文件原来的内容会留作一个历史版本。"));
        return;
    }
    const Generation chosen = model_->GenerationAt(row); // the listing is made afresh below
    compare_(chosen);
    Fill(); // a restore changes what differs from the table
}
