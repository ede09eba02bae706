// SPDX-License-Identifier: GPL-3.0-or-later
#include "faces/FaceCropView.h"

#include "faces/FaceCrop.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The frame is 1.25 times as tall as it is wide, no narrower than 8 picture pixels, and one notch
// of zooming in leaves it at 90% of its size.
constexpr double kFrameAspect = 80.0 / 64.0; // height over width
constexpr double kSmallestFrameWidth = 8.0;
constexpr double kWheelStep = 0.9; // the frame's size per notch of the wheel, zooming in

} // namespace

FaceCropView::FaceCropView(QWidget* parent) : QWidget(parent)
{
    // StrongFocus lets the arrow and plus or minus keys reach keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    // Without tracking, move events arrive only while a button is held; dragging_ additionally
    // limits them to the left button.
    setMouseTracking(false);
}

void FaceCropView::SetPicture(const QImage& picture)
{
    picture_ = picture;
    // The default crop is both the starting frame and the largest the frame may grow to; dropping
    // shown_ makes paintEvent scale the new picture.
    largest_ = QRectF(DefaultCrop(picture_.size()));
    crop_ = largest_;
    shown_ = QPixmap();
    update();
    Changed();
}

QRect FaceCropView::Crop() const
{
    const QSize size = picture_.size();
    // An empty picture gives an empty rectangle.
    if (size.isEmpty())
        return {};
    // The frame is rounded to whole pixels, and its size is clamped before its position so the
    // rectangle stays inside the picture. For a picture 100 wide, with left 36.6 and width 64.4,
    // the width rounds to 64 and the left to 37, which is clamped to 36 so the right edge stays at
    // 100.
    const int width = std::clamp(static_cast<int>(std::lround(crop_.width())), 1, size.width());
    const int height = std::clamp(static_cast<int>(std::lround(crop_.height())), 1, size.height());
    const int left = std::clamp(static_cast<int>(std::lround(crop_.left())), 0, size.width() - width);
    const int top = std::clamp(static_cast<int>(std::lround(crop_.top())), 0, size.height() - height);
    return {left, top, width, height};
}

void FaceCropView::SetCrop(const QRectF& crop)
{
    crop_ = crop;
    Clamp();
    Changed();
}

void FaceCropView::MoveCrop(QPointF by)
{
    crop_.translate(by);
    Clamp();
    Changed();
}

void FaceCropView::ZoomCrop(double factor, QPointF anchor)
{
    // Nothing to zoom without a default frame, and a zero width would make kx divide by zero.
    if (largest_.isEmpty() || crop_.width() <= 0)
        return;
    // For a picture whose largest frame is narrower than 8, that width is the lower limit instead,
    // so the clamp below keeps its low end under its high end.
    const double least = std::min(largest_.width(), kSmallestFrameWidth);
    const double width = std::clamp(crop_.width() * factor, least, largest_.width());
    const double height = std::min(width * kFrameAspect, largest_.height());
    // Each edge's distance from the anchor is scaled by the same ratio as the size, so the anchor
    // keeps its place in the frame. With left 0, width 100, anchor x 50 and factor 0.9, the width
    // becomes 90 and the left 50 − 50 × 0.9 = 5, so the frame spans 5 to 95.
    const double kx = width / crop_.width();
    const double ky = height / crop_.height();
    crop_ = QRectF(anchor.x() - (anchor.x() - crop_.left()) * kx, anchor.y() - (anchor.y() - crop_.top()) * ky,
                   width, height);
    Clamp();
    Changed();
}

void FaceCropView::Clamp()
{
    const QSizeF size = picture_.size();
    // The size is limited first, then the position. std::max keeps each upper bound at least as
    // large as the lower one, which std::clamp requires, even for an empty picture.
    crop_.setWidth(std::clamp(crop_.width(), 1.0, std::max(1.0, size.width())));
    crop_.setHeight(std::clamp(crop_.height(), 1.0, std::max(1.0, size.height())));
    crop_.moveLeft(std::clamp(crop_.left(), 0.0, std::max(0.0, size.width() - crop_.width())));
    crop_.moveTop(std::clamp(crop_.top(), 0.0, std::max(0.0, size.height() - crop_.height())));
}

void FaceCropView::Changed()
{
    update();
    emit cropChanged();
}

QRectF FaceCropView::PictureArea() const
{
    if (picture_.isNull())
        return {};
    // The smaller of the two ratios fits the whole picture, centred. For a 400 by 300 widget and
    // an 800 by 400 picture, the scale is 0.5 and the area is 400 by 200 at y 50.
    const double scale = Scale();
    const QSizeF size(picture_.width() * scale, picture_.height() * scale);
    return {QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

double FaceCropView::Scale() const
{
    if (picture_.isNull())
        return 1.0;
    return std::min(static_cast<double>(width()) / picture_.width(), static_cast<double>(height()) / picture_.height());
}

QPointF FaceCropView::ToPicture(QPointF widgetPoint) const
{
    const QRectF area = PictureArea();
    const double scale = Scale();
    // A widget of zero size gives a scale of 0, which would otherwise divide by zero.
    return (widgetPoint - area.topLeft()) / (scale > 0 ? scale : 1.0);
}

QRectF FaceCropView::ToWidget(const QRectF& pictureRect) const
{
    const QRectF area = PictureArea();
    const double scale = Scale();
    return {area.topLeft() + pictureRect.topLeft() * scale, pictureRect.size() * scale};
}

void FaceCropView::resizeEvent(QResizeEvent* event)
{
    // Discards the scaled copy; paintEvent builds a new one at the new size.
    shown_ = QPixmap();
    QWidget::resizeEvent(event);
}

void FaceCropView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    if (picture_.isNull())
        return;
    const QRectF area = PictureArea();
    // At least 1 by 1, so the picture is never scaled to nothing.
    const QSize target = area.size().toSize().expandedTo({1, 1});
    // Rescaling happens only when the size changes, so repaints while dragging just draw the
    // cached pixmap.
    if (shown_.size() != target) {
        // Smooth when shrinking; a small picture blown up keeps its pixels sharp.
        const Qt::TransformationMode mode =
            target.width() < picture_.width() ? Qt::SmoothTransformation : Qt::FastTransformation;
        shown_ = QPixmap::fromImage(picture_.scaled(target, Qt::IgnoreAspectRatio, mode));
    }
    painter.drawPixmap(area.topLeft(), shown_);

    // The frame is drawn from the rounded Crop(), so it outlines exactly what will be cut.
    const QRectF frame = ToWidget(QRectF(Crop()));
    QPainterPath outside;
    // With odd-even filling, the picture area minus the frame is dimmed and the frame's inside
    // stays clear.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(area);
    outside.addRect(frame);
    painter.fillPath(outside, QColor(0, 0, 0, 140));

    painter.setRenderHint(QPainter::Antialiasing, false);
    // A wide black line under a thin white one keeps the frame visible on both light and dark
    // pictures.
    painter.setPen(QPen(Qt::black, 3));
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    // The dashed outline shows when the view holds focus, which is when the keys move the frame.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void FaceCropView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    dragFrom_ = event->position();
    // Moves are measured from the press point and the frame at the press, not step by step, so
    // clamping at an edge does not build up, and dragging back follows the pointer again.
    cropAtPress_ = crop_;
    setCursor(Qt::ClosedHandCursor);
}

void FaceCropView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const double scale = Scale();
    // Widget pixels become picture pixels: at scale 0.5, a 10-pixel drag moves the frame 20
    // picture pixels.
    crop_ = cropAtPress_.translated((event->position() - dragFrom_) / (scale > 0 ? scale : 1.0));
    Clamp();
    Changed();
}

void FaceCropView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        setCursor(Qt::OpenHandCursor);
    }
}

void FaceCropView::wheelEvent(QWheelEvent* event)
{
    // One notch is 120 in angleDelta. Turning forward gives 0.9 and shrinks the frame (zooming
    // in); turning back gives 0.9⁻¹, about 1.11, and grows it. A purely horizontal turn is ignored
    // so it can go to the parent.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        event->ignore();
        return;
    }
    // Zoom about the point under the pointer when it is in the frame, else about the frame's centre.
    const QPointF at = ToPicture(event->position());
    ZoomCrop(std::pow(kWheelStep, notches), crop_.contains(at) ? at : crop_.center());
    event->accept();
}

void FaceCropView::keyPressEvent(QKeyEvent* event)
{
    // The step is a 32nd of the frame width but at least one picture pixel, and eight times that
    // with Shift: a frame 320 wide moves 10, or 80 with Shift.
    const double step = std::max(1.0, crop_.width() / 32) * ((event->modifiers() & Qt::ShiftModifier) ? 8 : 1);
    switch (event->key()) {
    case Qt::Key_Left: MoveCrop({-step, 0}); break;
    case Qt::Key_Right: MoveCrop({step, 0}); break;
    case Qt::Key_Up: MoveCrop({0, -step}); break;
    case Qt::Key_Down: MoveCrop({0, step}); break;
    case Qt::Key_Plus:
    // Equal zooms in like Plus, so the unshifted plus key also works.
    case Qt::Key_Equal: ZoomCrop(kWheelStep, crop_.center()); break;
    case Qt::Key_Minus: ZoomCrop(1 / kWheelStep, crop_.center()); break;
    // Other keys go to QWidget and return before the accept below.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}
