// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceCropDialog.h"

#include "faces/FaceCrop.h"
#include "faces/FaceCropView.h"
#include "faces/FaceQuantise.h"
#include "portraits/PortraitDecoder.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// A spin box over a sorted list of face numbers: the arrows step from one to the next, and a
// typed number outside the list is not taken.
class FaceSpinBox : public QSpinBox {
public:
    // An empty list gives the single value -1 with the box disabled, so Face() reads -1 and
    // UpdatePreview refuses; otherwise the range runs from the first face to the last, which
    // relies on the list being ascending as FaceCropSetup asks.
    FaceSpinBox(std::vector<std::int32_t> faces, QWidget* parent) : QSpinBox(parent), faces_(std::move(faces))
    {
        if (faces_.empty()) {
            setRange(-1, -1);
            setEnabled(false);
        } else {
            setRange(faces_.front(), faces_.back());
        }
    }

    void stepBy(int steps) override
    {
        if (faces_.empty())
            return;
        // lower_bound gives the index of the current value, or of the next face above it, and the
        // step is added to that index and clamped to the list. For faces {3, 7, 12} and value 7,
        // at is 1: one step up gives 12, five steps up clamp to index 2 and still give 12, one
        // step down gives 3.
        const auto at = std::lower_bound(faces_.begin(), faces_.end(), value()) - faces_.begin();
        const auto last = static_cast<std::ptrdiff_t>(faces_.size()) - 1;
        setValue(faces_[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(at + steps, 0, last))]);
        // Selecting the new number lets the player type over it at once.
        selectAll();
    }

    QValidator::State validate(QString& text, int& pos) const override
    {
        // The base check handles digits and the range first; only a result it accepts is narrowed
        // further.
        const QValidator::State state = QSpinBox::validate(text, pos);
        if (state != QValidator::Acceptable)
            return state;
        // A number inside the range that is not a face is Intermediate rather than Invalid, so the
        // player can type on through it (1 on the way to 12), and fixup settles it when editing
        // ends.
        return std::binary_search(faces_.begin(), faces_.end(), valueFromText(text)) ? QValidator::Acceptable
                                                                                        : QValidator::Intermediate;
    }

    void fixup(QString& text) const override
    {
        if (faces_.empty())
            return;
        // The nearest face above, or the last.
        const auto at = std::lower_bound(faces_.begin(), faces_.end(), valueFromText(text));
        // For faces {3, 7, 12}, a typed 8 becomes 12, and anything above 12 becomes 12.
        text = textFromValue(at == faces_.end() ? faces_.back() : *at);
    }

protected:
    StepEnabled stepEnabled() const override
    {
        if (faces_.empty())
            return StepNone;
        // Each arrow greys out at its end of the list, matching the clamp in stepBy.
        StepEnabled enabled = StepNone;
        if (value() > faces_.front())
            enabled |= StepDownEnabled;
        if (value() < faces_.back())
            enabled |= StepUpEnabled;
        return enabled;
    }

private:
    std::vector<std::int32_t> faces_;
};

namespace {

// Long enough that a drag or a held arrow key makes one preview, short enough to feel at once.
constexpr int kPreviewWaitMs = 80;

// The fixed size keeps the side column from shifting when a pixmap is set or cleared.
QLabel* PreviewLabel(QWidget* parent, const QString& name, QSize size)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(size);
    label->setFrameShape(QFrame::NoFrame);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// faceBox_ is built from setup_.faces after setup_ has been moved in, which holds only because
// setup_ is declared before faceBox_; the previews are 64 by 80 and exactly twice that.
FaceCropDialog::FaceCropDialog(QWidget* parent, FaceCropSetup setup)
    : QDialog(parent), setup_(std::move(setup)), view_(new FaceCropView(this)),
      preview1x_(PreviewLabel(this, QStringLiteral("Preview_1x"), {64, 80})),
      preview2x_(PreviewLabel(this, QStringLiteral("Preview_2x"), {128, 160})),
      faceBox_(new FaceSpinBox(setup_.faces, this)), users_(new QLabel(this)), status_(new QLabel(this)),
      ok_(new QPushButton(tr("确定"), this)), previewTimer_(new QTimer(this))
{
    setObjectName(QStringLiteral("FaceCropDialog"));
    setWindowTitle(tr("换成自己的图片"));

    view_->setObjectName(QStringLiteral("Crop_View"));
    view_->setToolTip(tr("拖动方框选择头像的部分，滚动滚轮放大或缩小。"));
    faceBox_->setObjectName(QStringLiteral("SpinBox_Face"));
    users_->setObjectName(QStringLiteral("Label_Users"));
    users_->setWordWrap(true);
    status_->setObjectName(QStringLiteral("Label_Status"));
    status_->setWordWrap(true);
    // The status line stays hidden until UpdatePreview refuses something.
    status_->setStyleSheet(QStringLiteral("color: #b00000;"));
    status_->hide();
    ok_->setObjectName(QStringLiteral("Btn_OK"));
    auto* cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("Btn_Cancel"));

    auto* hint = new QLabel(tr("拖动方框选择头像的部分，滚动滚轮放大或缩小。"), this);
    hint->setObjectName(QStringLiteral("Label_Hint"));
    hint->setWordWrap(true);
    auto* previewTitle = new QLabel(tr("游戏中的样子（原大与两倍）："), this);
    previewTitle->setWordWrap(true);
    auto* note = new QLabel(tr("游戏自带的武将也可能使用主头像文件中的头像，换掉它，这些武将的样子也会跟着变。"
                               "写入前会备份头像文件并保留原来的头像，随时可以恢复。"),
                            this);
    note->setObjectName(QStringLiteral("Label_GameNote"));
    note->setWordWrap(true);

    auto* previews = new QHBoxLayout;
    previews->addWidget(preview1x_, 0, Qt::AlignTop);
    previews->addWidget(preview2x_, 0, Qt::AlignTop);
    previews->addStretch();
    auto* faceRow = new QFormLayout;
    faceRow->addRow(tr("写入头像编号："), faceBox_);

    auto* side = new QVBoxLayout;
    side->addWidget(previewTitle);
    side->addLayout(previews);
    side->addSpacing(8);
    side->addLayout(faceRow);
    side->addWidget(users_);
    side->addWidget(note);
    side->addWidget(status_);
    side->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(ok_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    ok_->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(view_, 1);
    left->addWidget(hint);
    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    side->setContentsMargins(8, 0, 0, 0);
    for (QLabel* label : {users_, note, status_, previewTitle})
        label->setMaximumWidth(240);

    connect(buttons, &QDialogButtonBox::accepted, this, &FaceCropDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FaceCropDialog::reject);

    // Each change restarts this single-shot timer, so a run of changes closer together than
    // kPreviewWaitMs makes only one preview, after the last of them.
    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewWaitMs);
    connect(previewTimer_, &QTimer::timeout, this, &FaceCropDialog::UpdatePreview);

    // The picture and the face are set before their signals are connected, so these first values
    // start no timer; ShowUsers and UpdatePreview are then called directly.
    view_->SetPicture(setup_.picture);
    faceBox_->setValue(setup_.face);
    connect(view_, &FaceCropView::cropChanged, this, &FaceCropDialog::Changed);
    // The users line follows the face at once; only the preview waits for the timer.
    connect(faceBox_, &QSpinBox::valueChanged, this, [this] {
        ShowUsers();
        Changed();
    });
    ShowUsers();
    // The first preview before the dialog shows, so it never opens blank.
    UpdatePreview();
    view_->setFocus();
}

FaceCropDialog::~FaceCropDialog() = default;

std::int32_t FaceCropDialog::Face() const
{
    return faceBox_->value();
}

void FaceCropDialog::SetFace(std::int32_t face)
{
    faceBox_->setValue(face);
}

QRect FaceCropDialog::Crop() const
{
    return view_->Crop();
}

void FaceCropDialog::SetCrop(const QRect& crop)
{
    view_->SetCrop(QRectF(crop));
}

void FaceCropDialog::Changed()
{
    // Whatever was shown no longer answers the frame; OK waits for the new preview.
    record_.reset();
    // start() on a running timer restarts the wait.
    previewTimer_->start();
}

void FaceCropDialog::ShowUsers()
{
    const std::int32_t face = Face();
    // Without a users callback the face is shown as used by no officer.
    const QStringList users = setup_.users ? setup_.users(face) : QStringList();
    users_->setText(users.isEmpty() ? tr("这个文件中没有武将使用头像 %1。").arg(face)
                                    : tr("这个文件中使用头像 %1 的武将：%2").arg(face).arg(users.join(tr("、"))));
}

const std::variant<FaceRecord, QString>& FaceCropDialog::BaseRecord(std::int32_t face)
{
    // Failures are cached as well as records, so an unreadable face is not read again each time it
    // is chosen. The returned reference stays valid because std::map never moves its elements on
    // insertion.
    auto at = bases_.find(face);
    if (at == bases_.end()) {
        std::variant<FaceRecord, QString> base =
            setup_.baseRecord ? setup_.baseRecord(face) : std::variant<FaceRecord, QString>(tr("无法读取头像 %1。").arg(face));
        at = bases_.emplace(face, std::move(base)).first;
    }
    return at->second;
}

void FaceCropDialog::UpdatePreview()
{
    // Stopping the timer keeps a pending timeout from building the same preview a second time;
    // clearing record_ first means any refusal below leaves Record() with nothing.
    previewTimer_->stop();
    record_.reset();
    // Each refusal clears both previews, shows its reason and disables OK; the first failing check
    // wins.
    const auto refuse = [this](const QString& why) {
        preview1x_->clear();
        preview2x_->clear();
        status_->setText(why);
        status_->show();
        ok_->setEnabled(false);
    };
    if (setup_.faces.empty())
        return refuse(tr("没有可以写入的头像。"));
    const std::variant<FaceRecord, QString>& base = BaseRecord(Face());
    if (const QString* error = std::get_if<QString>(&base))
        return refuse(*error);
    const QRect crop = Crop();
    if (const std::optional<QString> refusal = CropRefusal(crop, setup_.picture.size()))
        return refuse(*refusal);
    // The picture is cut to the frame and then reduced against the chosen face's current record,
    // whose reserved palette entries the result keeps.
    std::variant<FaceRecord, QString> made = QuantiseFace(CropPortrait(setup_.picture, crop), std::get<FaceRecord>(base));
    if (const QString* error = std::get_if<QString>(&made))
        return refuse(*error);
    record_ = std::get<FaceRecord>(made);

    // The previews are decoded from record_ itself, so they show exactly the record that would be
    // written.
    const QImage portrait = DecodePortraitRecord(*record_);
    preview1x_->setPixmap(QPixmap::fromImage(portrait));
    // Twice the size with every pixel doubled: what the game shows, only larger.
    preview2x_->setPixmap(QPixmap::fromImage(portrait.scaled(128, 160, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    status_->clear();
    status_->hide();
    ok_->setEnabled(true);
}

std::optional<FaceRecord> FaceCropDialog::Record()
{
    // A change still waiting on the timer, or no record yet, is rebuilt here at once, so a caller
    // never gets a record for an older frame or face; while the result is refused, every call
    // tries again.
    if (previewTimer_->isActive() || !record_)
        UpdatePreview();
    return record_;
}

void FaceCropDialog::accept()
{
    // The face typed but not yet taken counts as chosen.
    faceBox_->interpretText();
    // With no record the dialog stays open, and the status line already says why.
    if (!Record())
        return;
    QDialog::accept();
}
