// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/RecordForm.h"
#include "officers/Fields.h"

#include <QString>
#include <QStringList>
#include <optional>

// The set command's FIELD=VALUE arguments, put into the form the record editor holds for an
// officer the way a player fills its controls; the document's commit then applies the editor's
// rules to the whole form, all or nothing.

struct AssignmentError {
    QString message;    // names the field
    bool usage = false; // not FIELD=VALUE, or no such field: the command line is at fault
};

// Applies one argument to `form`. `roster` holds the relation lists' entries in roster order,
// the officers of the file under their names. `mode` is the code the names and biography are
// measured in.
[[nodiscard]] std::optional<AssignmentError> Assign(const QString& assignment, const QStringList& roster,
                                                    RecordForm& form, TextMode mode = TextMode::Simplified);

// Why an argument is no assignment the set command takes (not FIELD=VALUE, no such field, a
// field no control shows); nothing when it is one.
std::optional<QString> AssignmentUsageError(const QString& assignment);

// Where the form holds a Number, Choice, Relation or Text field: its position in the form's
// array of that kind; -1 for any other field.
int FormIndex(Field field);
