// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/TfrmPic.h"

#include "widgets/Fonts.h"
#include "widgets/Guard.h"
#include "portraits/PickerPages.h"
#include "picker/ShowFace.h"
#include "ui_TfrmPic.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

// The click handlers of the cells, image 1 first.
constexpr std::array<void (TfrmPic::*)(), kPickerCells> kImageClicks{
    &TfrmPic::Image1Click,  &TfrmPic::Image2Click,  &TfrmPic::Image3Click,  &TfrmPic::Image4Click,
    &TfrmPic::Image5Click,  &TfrmPic::Image6Click,  &TfrmPic::Image7Click,  &TfrmPic::Image8Click,
    &TfrmPic::Image9Click,  &TfrmPic::Image10Click, &TfrmPic::Image11Click, &TfrmPic::Image12Click,
    &TfrmPic::Image13Click, &TfrmPic::Image14Click, &TfrmPic::Image15Click, &TfrmPic::Image16Click,
    &TfrmPic::Image17Click, &TfrmPic::Image18Click, &TfrmPic::Image19Click, &TfrmPic::Image20Click,
    &TfrmPic::Image21Click,
};

} // namespace

// The two archives and prompts are held by reference, so they must outlive the dialog.
TfrmPic::TfrmPic(QWidget* owner, const FaceArchive& faceFile, const FaceArchive& addFaceFile, Prompts& prompts)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
    , ui_(std::make_unique<Ui::TfrmPic>())
    , faceFile_(faceFile)
    , addFaceFile_(addFaceFile)
    , prompts_(prompts)
{
    ui_->setupUi(this);
    setFont(ProgramFont(12));
    setFixedSize(513, 358);
    if (const QScreen* where = screen())
        move(where->availableGeometry().center() - rect().center());

    // images_ and labels_ follow cell numbers: index k-1 holds cell k. ShowPage and eventFilter
    // rely on this order.
    images_ = {ui_->Image1,  ui_->Image2,  ui_->Image3,  ui_->Image4,  ui_->Image5,  ui_->Image6,  ui_->Image7,
               ui_->Image8,  ui_->Image9,  ui_->Image10, ui_->Image11, ui_->Image12, ui_->Image13, ui_->Image14,
               ui_->Image15, ui_->Image16, ui_->Image17, ui_->Image18, ui_->Image19, ui_->Image20, ui_->Image21};
    labels_ = {ui_->Label1,  ui_->Label2,  ui_->Label3,  ui_->Label4,  ui_->Label5,  ui_->Label6,  ui_->Label7,
               ui_->Label8,  ui_->Label9,  ui_->Label10, ui_->Label11, ui_->Label12, ui_->Label13, ui_->Label14,
               ui_->Label15, ui_->Label16, ui_->Label17, ui_->Label18, ui_->Label19, ui_->Label20, ui_->Label21};
    // Each number label gets its larger font before any text is set.
    for (QLabel* label : labels_) {
        label->setFont(ProgramFont(14));
        label->adjustSize();
    }
    // The hover frame and the extra cell start hidden; Image18MouseMove and ShowCell show them.
    ui_->Label23->hide();
    ui_->imgEgg->hide();
    // Neither Enter nor Escape may end a pick: no button is the default one.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Needs images_ filled first, because the event filter is installed on each picture.
    ConnectHandlers();

    // FormCreate runs under Guarded, after the handlers are connected. It may set noArchive_,
    // which exec checks.
    Guarded(prompts_, this, [this] { FormCreate(); });
}

TfrmPic::~TfrmPic() = default;

void TfrmPic::ConnectHandlers()
{
    // Every button handler is wrapped by GuardedSlot with prompts_.
    const auto connectButton = [this](QPushButton* button, void (TfrmPic::*handler)()) {
        connect(button, &QPushButton::clicked, this, GuardedSlot(prompts_, this, handler));
    };
    connectButton(ui_->Button1, &TfrmPic::Button1Click);
    connectButton(ui_->Button2, &TfrmPic::Button2Click);
    connectButton(ui_->Button3, &TfrmPic::Button3Click);
    connectButton(ui_->Button4, &TfrmPic::Button4Click);
    connectButton(ui_->Button5, &TfrmPic::Button5Click);
    connectButton(ui_->Button6, &TfrmPic::Button6Click);
    connectButton(ui_->Button7, &TfrmPic::Button7Click);
    connectButton(ui_->Button8, &TfrmPic::Button8Click);

    // Labels have no click or mouse-move signals: their mouse events come through eventFilter.
    for (QLabel* image : images_)
        image->installEventFilter(this);
    ui_->imgEgg->installEventFilter(this);
    ui_->Label23->installEventFilter(this);
}

void TfrmPic::FormCreate()
{
    // The gallery's size depends on whether the additional archive is open. FaceCount and
    // LastPageStart both come from it.
    const PickerGallery gallery = PickerGalleryFor(addFaceFile_.IsOpen());
    FaceCount = gallery.FaceCount;
    LastPageStart = gallery.LastPageStart;
    // The 追加武将 jump is useless without the additional archive, so the button is disabled.
    ui_->Button8->setEnabled(addFaceFile_.IsOpen());

    // With no main archive, the message is shown during construction and no page is drawn.
    if (!faceFile_.IsOpen()) {
        prompts_.MessageBox(this, tr("找不到头像文件"), tr("错误"));
        // Nothing was picked, so the caller keeps the officer's face.
        SelectedIndex = -1;
        noArchive_ = true;
        return;
    }
    // Without this branch being reached, no cell is ever filled.
    FirstIndex = 0;
    ShowPage();
}

int TfrmPic::exec()
{
    // The dialog is never shown; SelectedIndex was already set to -1 by FormCreate.
    if (noArchive_)
        return QDialog::Rejected;
    return QDialog::exec();
}

void TfrmPic::Button1Click()
{
    // An unusable entry gives no start, and the page stays as it is.
    const std::optional<std::int32_t> start = GoPageStart(ui_->Edit1->text(), FaceCount);
    if (!start)
        return;
    FirstIndex = *start;
    TurnPage();
}

void TfrmPic::Button2Click()
{
    SelectedIndex = -1;
    done(QDialog::Rejected);
}

void TfrmPic::Button3Click()
{
    // On the first page this does nothing; otherwise it steps back one full page of kPickerCells.
    if (FirstIndex <= 0)
        return;
    FirstIndex -= kPickerCells;
    TurnPage();
}

void TfrmPic::Button4Click()
{
    // On or past the last page this does nothing; otherwise it steps forward one full page.
    if (FirstIndex >= LastPageStart)
        return;
    FirstIndex += kPickerCells;
    TurnPage();
}

void TfrmPic::Button5Click()
{
    FirstIndex = 0;
    TurnPage();
}

void TfrmPic::Button6Click()
{
    FirstIndex = LastPageStart;
    TurnPage();
}

void TfrmPic::Button7Click()
{
    FirstIndex = NewOfficersPageStart();
    TurnPage();
}

void TfrmPic::Button8Click()
{
    FirstIndex = AddedOfficersPageStart();
    TurnPage();
}

void TfrmPic::ImageClick(int k)
{
    // k counts from 1. For example, with FirstIndex 21 and k 3, the answer is 21 + 3 - 1 = 23.
    // This is a portrait index, not the face number shown under the cell.
    SelectedIndex = FirstIndex + k - 1;
    done(QDialog::Accepted);
}

void TfrmPic::imgEggClick()
{
    // Clicking the extra cell only shows a message; the dialog stays open.
    prompts_.MessageBox(this, tr("不要点了！没看到我没有编号吗？"), tr("抗议"));
}

void TfrmPic::Image18MouseMove(QWidget* sender)
{
    // The frame lies beneath the pictures, so 5 pixels of it show on every side.
    ui_->Label23->move(sender->x() - 5, sender->y() - 5);
    // Raised by each move over any picture, so the frame follows the pointer from cell to cell.
    ui_->Label23->show();
}

void TfrmPic::Label23MouseMove()
{
    // Moving onto the frame itself hides it. The next move over a picture shows it again.
    ui_->Label23->hide();
}

void TfrmPic::TurnPage()
{
    // The frame and the extra cell are cleared first, so neither lingers from the previous page.
    ui_->Label23->hide();
    ui_->imgEgg->hide();
    ShowPage();
}

void TfrmPic::ShowPage()
{
    for (int k = 1; k <= kPickerCells; ++k) {
        QLabel* image = images_[k - 1];
        QLabel* label = labels_[k - 1];
        // CellOnPage decides each cell from FirstIndex and FaceCount. A cell beyond the gallery
        // hides both its picture and its number.
        const PickerCell cell = CellOnPage(FirstIndex, k, FaceCount);
        if (cell.shows == CellShows::Nothing)
            HideCell(image, label);
        else
            ShowCell(cell.index, image, label);
    }
}

void TfrmPic::ShowCell(std::int32_t index, QLabel* image, QLabel* label)
{
    // The index is looked up again to learn whether it is the extra cell and which archive its
    // face is in.
    const PickerCell cell = CellAt(index, FaceCount);
    if (cell.shows == CellShows::Egg) {
        // The cell's own image stays as it was; the egg covers it and takes its clicks.
        ui_->imgEgg->move(image->pos());
        ui_->imgEgg->show();
        label->hide();
        return;
    }
    // The face is decoded from the additional archive or the main one, as the cell says.
    ShowFace(cell.face, image, cell.fromAddArchive ? addFaceFile_ : faceFile_);
    image->show();
    label->show();
    // The label shows the face number, not the index. adjustSize lets longer numbers fit.
    label->setText(QString::number(cell.face));
    label->adjustSize();
}

void TfrmPic::HideCell(QLabel* image, QLabel* label)
{
    image->hide();
    label->hide();
}

std::unique_ptr<QMenu> TfrmPic::CellMenu(int k)
{
    // No menu when none is set, when k is outside 1..21, or when the cell's picture is hidden.
    if (!cellMenu_ || k < 1 || k > kPickerCells || images_[k - 1]->isHidden())
        return nullptr;
    const PickerCell cell = CellOnPage(FirstIndex, k, FaceCount);
    if (cell.shows != CellShows::Portrait)
        return nullptr;
    // The caller owns the returned menu.
    return cellMenu_(cell.face, this);
}

bool TfrmPic::eventFilter(QObject* watched, QEvent* event)
{
    // Events for objects that are not widgets go straight to the base filter.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr)
        return QDialog::eventFilter(watched, event);

    if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // Only the 21 pictures get a context menu. The extra cell and the frame fall through to
        // the checks below.
        for (int k = 1; k <= kPickerCells; ++k) {
            if (widget != images_[k - 1])
                continue;
            // The menu runs modally inside Guarded. request stays valid because exec returns
            // before the event handler does.
            Guarded(prompts_, this, [this, k, request] {
                if (std::unique_ptr<QMenu> menu = CellMenu(k))
                    menu->exec(request->globalPos());
            });
            // The request is consumed even when no menu is made.
            return true;
        }
    }

    if (event->type() == QEvent::MouseMove) {
        // Any other watched widget, including the extra cell, moves the frame around itself.
        if (widget == ui_->Label23)
            Guarded(prompts_, this, [this] { Label23MouseMove(); });
        else
            Guarded(prompts_, this, [this, widget] { Image18MouseMove(widget); });
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A click: the left button released over the picture it was pressed on.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release with another button, or outside the widget, returns false and is not handled
        // here.
        if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint()))
            return false;
        if (widget == ui_->imgEgg) {
            Guarded(prompts_, this, [this] { imgEggClick(); });
            return true;
        }
        for (int k = 1; k <= kPickerCells; ++k) {
            if (widget == images_[k - 1]) {
                // Calls through the handler table, which has the same effect as ImageClick(k).
                Guarded(prompts_, this, [this, k] { (this->*kImageClicks[k - 1])(); });
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPic::keyPressEvent(QKeyEvent* event)
{
    // Escape does not close the picker; only a cell or "取消" does.
    if (event->matches(QKeySequence::Cancel)) {
        // Accepting the event keeps QDialog from treating the key as a reject.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmPic::reject()
{
    // Closed from outside (the window manager), the pick counts as cancelled, not as index 0.
    SelectedIndex = -1;
    QDialog::reject();
}
