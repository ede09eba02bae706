// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TextLengthValidator.h"

TextLengthValidator::TextLengthValidator(int maxBytes, QObject* parent, TextCode code, QString label)
    : QValidator(parent), maxBytes_(maxBytes), code_(code), label_(std::move(label))
{
}

QValidator::State TextLengthValidator::validate(QString& input, int& pos) const
{
    const TextMeasure m = MeasureText(input, code_, mode_);
    if (m.unencodable == 0 && m.bytes <= maxBytes_)
        return Acceptable;
    if (showing_)
        return Invalid; // a stored text is shown as it is
    const std::optional<LimitedEdit> edit = LimitEdit(current_, input, maxBytes_, code_, label_, mode_);
    if (!edit)
        return Acceptable; // only shortened
    emit limited(edit->note);
    if (edit->text == current_)
        return Invalid;
    input = edit->text;
    pos = static_cast<int>(edit->cursor);
    return Acceptable;
}
