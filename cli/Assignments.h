// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/RecordForm.h"
#include "edit/Edits.h"
#include "officers/Fields.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The set command's arguments. Values are read by the rules every front-end shares (ParseValue,
// ParseFieldEdit). One officer's FIELD=VALUE go into the form the record editor holds for it, the
// way a player fills its controls, and the document's commit applies the editor's rules to the
// whole form; several officers' go into edits that the document applies to all of them at once.

struct AssignmentError {
    QString message;    // names the field
    bool usage = false; // not FIELD=VALUE, or no such field: the command line is at fault
};

// The officers a set command names: numbers (650 to 759), ranges ("650-659") and comma lists of
// them ("650-659,700"), in ASCII or full-width digits; in ascending order, each once. Nothing
// when the text names no officer that way.
std::optional<std::vector<int>> OfficerSlots(const QString& text);

// Applies one argument to the form of one officer. `context` gives the relation lists' names;
// `officer` is the officer as the table holds it, which a number raised or lowered ("+5")
// starts from where the form holds none. `mode` is the code the names and biography are
// measured in.
[[nodiscard]] std::optional<AssignmentError> Assign(const QString& assignment, const ValueContext& context,
                                                    const OfficerRecord& officer, const QString& officerName,
                                                    RecordForm& form, TextMode mode = TextMode::Simplified);

// Reads one argument as an edit of several officers, added to `edits`.
[[nodiscard]] std::optional<AssignmentError> AssignEdit(const QString& assignment, const ValueContext& context,
                                                        std::vector<FieldEdit>& edits);

// Why an argument is no assignment the set command takes (not FIELD=VALUE, no such field, a
// field no control shows, a text for several officers); nothing when it is one.
std::optional<QString> AssignmentUsageError(const QString& assignment, bool severalOfficers = false);
