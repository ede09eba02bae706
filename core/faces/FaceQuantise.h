// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "faces/FaceRecords.h"

#include <QImage>
#include <QString>
#include <variant>

// A 64 x 80 picture reduced to a portrait record. Windows reserves the first and last ten entries
// of a 256-colour palette for itself, so the picture's colours go into the 236 between; the
// reserved entries, and every entry's fourth byte, stay as the record had them.

inline constexpr int kFirstFreeEntry = 10;
inline constexpr int kFreeEntries = 236; // entries 10..245

// The record that replaces `record` with `portrait` (64 x 80, any format; already cropped and
// scaled); what it shows is exactly what the archive will. A Chinese sentence when the picture
// is not 64 x 80 or cannot be reduced.
std::variant<FaceRecord, QString> QuantiseFace(const QImage& portrait, const FaceRecord& record);
