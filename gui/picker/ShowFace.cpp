// SPDX-License-Identifier: GPL-3.0-or-later
#include "picker/ShowFace.h"

#include "portraits/PortraitDecoder.h"

#include <QLabel>
#include <QPixmap>

void ShowFace(std::int32_t face, QLabel* image, const FaceArchive& archive)
{
    // A null label is ignored without decoding anything.
    if (image == nullptr)
        return;
    // The portrait is decoded again on every call; nothing is cached here.
    image->setPixmap(QPixmap::fromImage(DecodePortrait(face, archive)));
}
