// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QWidget>

// The player's picture with the portrait's 64 : 80 frame over it. The frame is dragged with the
// mouse or moved with the arrow keys, and zoomed with the wheel or + and -; it always stays wholly
// inside the picture. The frame is kept in the picture's own pixels.
class FaceCropView : public QWidget {
    Q_OBJECT

public:
    explicit FaceCropView(QWidget* parent = nullptr);

    // Shows a picture with the largest frame centred on it.
    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }

    // The frame in whole pixels of the picture, never empty and never outside it.
    QRect Crop() const;
    // Places the frame, kept inside the picture; its shape is the caller's.
    void SetCrop(const QRectF& crop);
    // Moves the frame by a distance in the picture's pixels, stopping at the picture's edges.
    void MoveCrop(QPointF by);
    // Scales the frame by `factor` (below 1 zooms in) about `anchor`, a point of the picture that
    // stays where it is in the frame; between a few pixels and the largest frame that fits.
    void ZoomCrop(double factor, QPointF anchor);

    QSize sizeHint() const override { return {420, 420}; }
    QSize minimumSizeHint() const override { return {200, 200}; }

signals:
    void cropChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the picture lies in the widget, fitted whole and centred.
    QRectF PictureArea() const;
    double Scale() const;
    QPointF ToPicture(QPointF widgetPoint) const;
    QRectF ToWidget(const QRectF& pictureRect) const;
    void Clamp();
    void Changed();

    QImage picture_;
    QPixmap shown_; // the picture scaled once to the widget, not at every paint
    QRectF crop_;
    QRectF largest_; // the largest frame: what DefaultCrop gives
    bool dragging_ = false;
    QPointF dragFrom_; // in the widget
    QRectF cropAtPress_;
};
