// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/Document.h"
#include "document/RecordForm.h"
#include "officers/Skills.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <optional>

class FaceArchive;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TextLengthValidator;
class TextMemoLimiter;

// The record editor's controls over one slot of a document: the number edits, the choice and
// relation lists, the texts held to their fields' limits, the skill boxes and the portrait. It
// shows a slot's record, reads the controls back into a RecordForm, says whether they hold
// edits not yet committed, and commits them through the document; what comes of a commit goes
// back to the window, which shows it. Which slot to show is the window's business.
class RecordEditor : public QObject {
    Q_OBJECT

public:
    // The controls are the children of `form` with the names Designer gives them; the archives
    // are the window's, open or not.
    RecordEditor(QWidget* form, Document& document, const FaceArchive& faces, const FaceArchive& addFaces);
    ~RecordEditor() override;

    // Shows the slot's record (all but the skills) and its skills; from then on the slot is
    // shown and the controls are enabled.
    void ShowRecord(int slot);
    void ShowSkills();
    void ShowOfficer(int slot);
    // No officer: empty and disabled, so that nothing on screen claims to be in the table.
    void Clear();
    // Whether a slot is shown, and which (0 while none is).
    bool IsShowing() const { return showing_; }
    int Slot() const { return slot_; }

    // What the controls hold now.
    RecordForm Read() const;
    // Whether the controls differ from what they held when their officer was shown.
    bool HasUncommittedEdits() const;
    // Stores the controls into the slot they show, through the document. Once done, the
    // controls show exactly what is stored (a cut text, a number without leading zeros), even
    // when nothing changed. Nothing is stored while the outcome asks or refuses.
    Outcome Commit(const Allow& allow);
    // Puts the focus on the control of a field, its text selected; nothing for none.
    void Focus(std::optional<Field> field);

    // The buttons' shortcuts on the controls: every skill ticked, 99 in the five abilities.
    void TickAllSkills();
    void FillAbilities();
    // A portrait chosen in the picker: shown and put into the face edit, stored by the commit.
    void SetFace(std::int32_t face);
    // Draws the face the editor shows again: its record in the archive changed.
    void RedrawPortrait();

    // The relation lists' entry at a roster position.
    void SetRosterEntry(int position, const QString& name);
    // How texts count against their limits: Shift-JIS bytes in TextMode::Original.
    void SetMode(TextMode mode);

private:
    QWidget* ControlOf(Field field) const; // the control that shows a field, null for none
    void MapControls();
    void SetUpControls();
    void SetEnabled(bool enabled);
    void ShowSkillBits(const std::array<std::uint8_t, kSkillBytes>& bits);
    void ShowNumbers(const RecordForm& form);
    void ShowLimitNote(QWidget* control, const QString& note);
    void UpdateToolTips();
    void DrawPortrait(std::int32_t face);

    QWidget* form_;
    Document& document_;
    const FaceArchive& faces_;
    const FaceArchive& addFaces_;
    int slot_ = 0;
    bool showing_ = false;
    RecordForm shownForm_{}; // what the controls held once ShowRecord and ShowSkills had run

    // Controls in the orders the rules use.
    std::array<QComboBox*, FormChoice::Count> choiceBoxes_{};
    std::array<QLineEdit*, FormNumber::Count> numberEdits_{};
    std::array<QComboBox*, FormRelation::Count> relationBoxes_{};
    std::array<QLineEdit*, FormText::Count - 1> textEdits_{}; // the one-line texts, before the story
    QPlainTextEdit* story_ = nullptr;
    std::array<QCheckBox*, kSkills.size()> skillBoxes_{};
    std::array<TextLengthValidator*, FormText::Count - 1> textValidators_{};
    TextMemoLimiter* storyLimiter_ = nullptr;
    QLabel* face_ = nullptr;
    QLineEdit* faceEdit_ = nullptr;
    QPushButton* allSkills_ = nullptr;
    QPushButton* fillAbilities_ = nullptr;
};
