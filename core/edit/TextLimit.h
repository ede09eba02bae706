// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include "officers/Fields.h"
#include "platform/TextMode.h"
#include <optional>

// Officer texts are stored as GBK bytes in fixed fields, so the editor's text controls count
// what they hold in GBK bytes. A line break is stored as CR LF and counts 2.

// Which characters a text field can store. Names, style name and biography go to the game as
// Shift-JIS, so their characters need a row in the code table as well as a GBK form; the
// reading is carried as it is and takes any GBK character.
enum class TextCode { Gbk, Game };

// How a text measures in GBK: the bytes of the characters that can be stored, and how many
// characters cannot. A zero character counts as one that cannot: it would end the stored text.
struct TextMeasure {
    int bytes = 0;
    int unencodable = 0;
};
// In TextMode::Original a text of TextCode::Game counts its Shift-JIS bytes, and only the game's
// own characters can be stored (see CharactersTheGameLacks).
TextMeasure MeasureText(const QString& text, TextCode code = TextCode::Gbk, TextMode mode = TextMode::Simplified);

// The GBK byte length of a text ("\n", "\r\n" and a lone "\r" count 2), or -1 when a character
// has no GBK form. In TextMode::Original the bytes are Shift-JIS.
int TextByteLength(const QString& text, TextMode mode = TextMode::Simplified);

// The characters of a text that the game's Shift-JIS set lacks (no code page 932 form, or a
// code no row of the code table lists), each once, joined by "、"; empty when it can take them all.
QString CharactersTheGameLacks(const QString& text);

// The bytes a text field stores for a text: GBK, every line break as CR LF, cut at a character
// boundary to at most maxBytes. Nothing when a character of the text has no GBK form.
// In TextMode::Original the bytes are Shift-JIS instead.
std::optional<QByteArray> EncodeFieldText(const QString& text, int maxBytes, TextMode mode = TextMode::Simplified);

// Why a text typed for a field cannot be stored (nothing when it can): a line break outside the
// biography, or more bytes than the field takes. Characters without a form in the field's code
// are the commit's to refuse, since it names them.
std::optional<QString> TextProblem(Field field, const QString& text, TextMode mode = TextMode::Simplified);

// What is left of an edit that turned `before` into `after` and broke the rule: of the inserted
// part, the characters that can be stored, up to where the limit is reached, as a limited edit
// of a desktop platform keeps the leading part of a paste. `note` says what was left out.
struct LimitedEdit {
    QString text;
    qsizetype cursor = 0; // just after what was kept
    QString note;
};

// Nothing when `after` may stand: it keeps the rule, or only removes text from `before` (a
// stored text over the limit may be shortened, never made worse).
std::optional<LimitedEdit> LimitEdit(const QString& before, const QString& after, int maxBytes, TextCode code,
                                     const QString& label, TextMode mode = TextMode::Simplified);
