// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OfficerTable.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>

// The persons the relation fields (Father, Mother, Another, Xiangxing) refer to. A position in
// the relation lists is the person's roster number; the last position is "无" (no person).

inline constexpr int kRosterSize = 861;
inline constexpr int kRosterNone = 860;
inline constexpr int kRosterFirstOfficer = kFirstOfficerNumber; // position 650 + k is slot k

// The 861 entries the relation lists start with, in roster order. In TextMode::Original the
// game's own persons (0 to 649, 760 to 859) bear their Japanese forms (see GameForm): the
// program knows their names in Simplified Chinese only.
const QStringList& InitialRoster(TextMode mode = TextMode::Simplified);

// A text of the program's own, in Simplified Chinese, as the game writes it (刘备 → 劉備; 庞德 →
// 厖徳, as Shift-JIS has no 龐): each character through the first Shift-JIS code the code table pairs with it (see
// FindFirstJis), decoded as Shift-JIS, but for a few characters whose first row is a variant
// names do not use (秋, not 穐). A character the table has no code for stays as it is.
// Needs the code table loaded.
QString GameForm(const QString& simplified);

// The list position that shows a stored relation value: a person below 860 is itself,
// every other value (65535 for none included) is "无".
int RelationToPosition(std::uint16_t value);

// The value stored for a list position: "无" and no selection (-1) store kNoPerson.
std::uint16_t PositionToRelation(int position);

// "新武将" followed by slot + 1, as GBK bytes (Shift-JIS in TextMode::Original): the name of an
// officer without one.
QByteArray NewOfficerName(int slot, TextMode mode = TextMode::Simplified);

// The roster name of a slot after a load: Xing then Ming (GBK), or NewOfficerName when both
// are empty. Zi takes no part.
QByteArray RosterName(const OfficerTable& table, int slot, TextMode mode = TextMode::Simplified);

// How messages and lists name an officer: its number and roster name ("650 赵飞").
QString OfficerName(const OfficerTable& table, int slot, TextMode mode = TextMode::Simplified);

// The roster name a commit gives the slot: Xing then Ming, empty when both are.
QByteArray CommittedRosterName(const OfficerTable& table, int slot);
