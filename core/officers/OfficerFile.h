// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "OfficerTable.h"
#include "Fields.h"
#include "SafeFile.h"
#include "platform/TextMode.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

// Reading and writing the officer file. Texts are Shift-JIS in the file; in the table they are
// GBK (TextMode::Simplified) or the file's own Shift-JIS (TextMode::Original).

// An officer from the bytes of its record (kRecordSize of them), its converted texts read into
// `mode`'s code.
OfficerRecord ReadOfficerRecord(const char* record, TextMode mode = TextMode::Simplified);

// Writes an officer into the bytes of its record (kRecordSize of them), as the save does: whole,
// or only its owned fields over what the record holds. A converted text that reads as the record
// there holds it keeps that field's bytes exactly; a changed one is converted to Shift-JIS. The
// registered byte is set for an officer with a type.
void WriteOfficerRecord(const OfficerRecord& officer, char* record, bool whole, TextMode mode = TextMode::Simplified);

// Fills the table from the bytes of a whole officer file. Bytes shorter than kOfficerFileSize
// are left alone.
void UnpackOfficerRecords(const QByteArray& file, OfficerTable& table, TextMode mode = TextMode::Simplified);

// Writes every officer into the bytes of a whole officer file, those of `whole` whole and the
// others' owned fields only (see WriteOfficerRecord). The bytes must hold at least
// kOfficerFileSize bytes.
void PatchOfficerRecords(QByteArray& file, const OfficerTable& table, TextMode mode = TextMode::Simplified,
                         const std::vector<int>& whole = {});

// A converted text (Xing, Ming, Zi or Story) of a slot as the editor reads it from the bytes
// of a whole officer file: in the mode's code, up to its terminator. Empty for bytes shorter than
// kOfficerFileSize.
QByteArray FileText(const QByteArray& file, int slot, Field field, TextMode mode = TextMode::Simplified);

// How many characters of a converted text (Xing, Ming, Zi or Story) of a slot, as the bytes
// of a whole officer file hold it, come into the editor as "? ": kanji that a changed text
// would lose for good. 0 for bytes shorter than kOfficerFileSize, and in TextMode::Original,
// which shows every character.
int UnshownCharacters(const QByteArray& file, int slot, Field field, TextMode mode = TextMode::Simplified);

// Reads the named file into the table; `loaded`, if given, receives the file's bytes. On failure
// returns a message naming the file, the reason and what to do, and the table is left exactly as
// it was. Only regular files of kOfficerFileSize up to kMaxFileSize bytes are read.
[[nodiscard]] std::optional<QString> ReadOfficerFile(const QString& path, OfficerTable& table,
                                                     QByteArray* loaded = nullptr,
                                                     TextMode mode = TextMode::Simplified);

// The first changed text of the table (one that differs from what the file's field reads as)
// holding a character the game's code cannot take, as a message naming the officer, the field
// and the characters; nothing when every changed text can go to the game.
std::optional<QString> TextTheGameCannotTake(const QByteArray& file, const OfficerTable& table,
                                             TextMode mode = TextMode::Simplified);

struct OfficerFileSave {
    std::optional<QString> error; // nothing was saved; says what became of the file and the backup
    bool changedOnDisk = false;   // the file is not the expected bytes; the file was not touched
    bool readOnly = false;        // nobody may write the file, and that was not allowed; nothing was touched
    QByteArray written;           // after a save: the bytes now in the file
    QByteArray replaced;          // after a save: the bytes the file held before (the backup's)
};

struct SaveOptions {
    // The file as it was loaded or last saved; when the file's bytes differ, nothing is touched
    // and changedOnDisk is set. Without it the file is taken as it is now.
    std::optional<QByteArray> expected;
    // Whether a file without write permission for anyone may be replaced.
    bool allowReadOnly = false;
    // How long to wait for another program that is saving the same file.
    int lockWaitMs = WriterLock::kWaitMs;
    // Slots whose officer came from elsewhere or was cleared: the table's whole record goes into
    // the file before the owned fields are written over it.
    std::vector<int> wholeSlots = {};
    // What the table's texts hold.
    TextMode textMode = TextMode::Simplified;
};

// Checks the file, writes its current bytes to path + ".bak" atomically, then replaces the file
// atomically with those bytes patched from the table. On failure `error` says so; the file is
// then unchanged and the backup holds either its earlier bytes or a full copy of the file.
// One save at a time holds the file's lock.
// A changed text that the game's code cannot take is refused whoever asks for the save (see
// TextTheGameCannotTake): nothing is written.
// The file is compared again just before it is replaced; when it changed after it was read (the
// game wrote it), nothing is replaced and changedOnDisk is set, though the backup may by then
// hold the bytes that were read.
[[nodiscard]] OfficerFileSave WriteOfficerFileIfUnchanged(const QString& path, const OfficerTable& table,
                                                          const SaveOptions& options);
