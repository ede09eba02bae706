// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "edit/Edits.h"
#include "officers/OfficerTable.h"
#include "platform/TextMode.h"

#include <QDialog>
#include <QStringList>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

// Changes several officers at once: the player ticks the fields to change and gives each a value
// ("+5" or "-10" raises or lowers a number), and ticks skills to give or clears them to take.
// Before anything changes the dialog previews every officer's old and new values, or says which
// officer refuses; OK is offered only when the edits apply to every one. The caller then reads
// Edits and applies them as one step.
class BatchEditDialog : public QDialog {
    Q_OBJECT

public:
    // `table` holds the officers `which`; `roster` names the persons relations may name, as the
    // relation lists show them; `mode` is the code of the table's texts.
    BatchEditDialog(QWidget* owner, const OfficerTable& table, std::vector<int> which, QStringList roster, TextMode mode);
    ~BatchEditDialog() override;

    // The edits the dialog holds now; none when one of its values is refused.
    std::optional<std::vector<FieldEdit>> Edits() const;

    // Shows anew what the edits would do.
    void Preview();

private:
    struct Row {
        Field field;
        QCheckBox* use;
        QWidget* value; // a QLineEdit, or a QComboBox for a choice
    };
    QString ValueText(const Row& row) const;
    std::optional<Error> Refusal() const;

    const OfficerTable& table_;
    std::vector<int> which_;
    QStringList roster_;
    TextMode mode_;
    std::vector<Row> rows_;
    std::vector<QCheckBox*> skills_; // in the order of kSkills; partly checked: left as it is
    QTreeWidget* preview_;
    QLabel* problem_;
    QPushButton* ok_;
};
