// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/FaceRecords.h"

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

class FaceCropView;
class FaceSpinBox;
class QLabel;
class QPushButton;
class QTimer;

// What the crop dialog is opened with.
struct FaceCropSetup {
    QImage picture;                   // read already, and not refused
    std::vector<std::int32_t> faces;  // the faces that may receive it, ascending
    std::int32_t face = -1;           // the one proposed
    // The record a face holds now: the reduced picture keeps its reserved palette entries.
    std::function<std::variant<FaceRecord, QString>(std::int32_t face)> baseRecord;
    // The officers of the open file that use a face, as the player knows them ("650 张三").
    std::function<QStringList(std::int32_t face)> users;
};

// The player's picture becomes a portrait: a 64 : 80 frame over the picture, the portrait as the
// archive will hold it at 1x and 2x, and the face number that receives it. The preview is made
// from exactly the record Record() gives, a moment after the frame or the face stops changing,
// so that dragging stays smooth however large the picture.
class FaceCropDialog : public QDialog {
    Q_OBJECT

public:
    FaceCropDialog(QWidget* parent, FaceCropSetup setup);
    ~FaceCropDialog() override;

    std::int32_t Face() const;
    void SetFace(std::int32_t face);
    QRect Crop() const;
    void SetCrop(const QRect& crop);

    // The record of the chosen face with the picture in it, as the preview shows it; nothing
    // while it cannot be made (the dialog says why). A change still waiting for the preview is
    // worked in first.
    std::optional<FaceRecord> Record();
    // Makes the preview now rather than after the short wait.
    void UpdatePreview();

    void accept() override;

private:
    void Changed();
    void ShowUsers();
    const std::variant<FaceRecord, QString>& BaseRecord(std::int32_t face);

    FaceCropSetup setup_;
    FaceCropView* view_;
    QLabel* preview1x_;
    QLabel* preview2x_;
    FaceSpinBox* faceBox_;
    QLabel* users_;
    QLabel* status_;
    QPushButton* ok_;
    QTimer* previewTimer_;
    std::map<std::int32_t, std::variant<FaceRecord, QString>> bases_; // read once per face
    std::optional<FaceRecord> record_;
};
