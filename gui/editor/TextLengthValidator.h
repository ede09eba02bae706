// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "edit/TextLimit.h"

#include <QString>
#include <QValidator>

// Holds a line edit, as it is typed or pasted, to maxBytes GBK bytes and to characters its field
// can store; a paste that does not fit is cut (see LimitEdit) and `limited` says why. A text the
// program shows while `showing` is set is taken as it is.
class TextLengthValidator : public QValidator {
    Q_OBJECT

public:
    explicit TextLengthValidator(int maxBytes, QObject* parent = nullptr, TextCode code = TextCode::Gbk,
                                QString label = QString());

    State validate(QString& input, int& pos) const override;

    // The line edit's text as it stands; connect its textChanged here.
    void Track(const QString& text) { current_ = text; }
    void SetShowing(bool showing) { showing_ = showing; }
    // The code the field's texts are held in: a name counts Shift-JIS bytes in TextMode::Original.
    void SetMode(TextMode mode) { mode_ = mode; }

signals:
    void limited(const QString& note) const;

private:
    int maxBytes_;
    TextCode code_;
    QString label_;
    QString current_;
    bool showing_ = false;
    TextMode mode_ = TextMode::Simplified;
};
