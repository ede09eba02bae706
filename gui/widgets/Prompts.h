// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installdir/GamePlaces.h"

#include <QString>
#include <QStringList>

class QWidget;


// Every modal prompt the program shows goes through this interface, so that flows which ask
// the user something can be driven by tests without a person.
class Prompts {
public:
    enum class Answer { Save, Commit, Discard, Cancel };

    virtual ~Prompts() = default;

    // A plain message box with the program's title and an OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // A message box with its own caption and an OK button.
    virtual void MessageBox(QWidget* parent, const QString& text, const QString& caption) = 0;
    // The box that reports an exception raised in a handler.
    virtual void ErrorBox(QWidget* parent, const QString& text) = 0;
    // The open-file dialog; an empty result means the user cancelled.
    virtual QString OpenFileName(QWidget* parent, const QString& filter, const OpenFilePlaces& places = {}) = 0;
    // Asks what to do with unsaved edits. Without offerSave only Discard and Cancel are offered.
    virtual Answer AskUnsaved(QWidget* parent, const QString& text, bool offerSave) = 0;
    // Asks what to do with edits in the controls that were not committed: Commit, Discard or Cancel.
    virtual Answer AskUncommitted(QWidget* parent, const QString& text) = 0;
    // A yes/no question; `yes` names the button that goes ahead. True when the user goes ahead.
    virtual bool Confirm(QWidget* parent, const QString& text, const QString& yes) = 0;

    // Compare: the player wants to see the table beside the file first; the question comes again.
    enum class DiskAnswer { Overwrite, Reload, Compare, Cancel };
    // Asks what to do about a file that another program changed. Without offerOverwrite only
    // Reload, Compare and Cancel are offered.
    virtual DiskAnswer AskFileChanged(QWidget* parent, const QString& text, bool offerOverwrite) = 0;
    // The save-file dialog, proposing `suggested` (a path); an empty result means the user cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& filter, const QString& suggested) = 0;
    // Offers the choices (button texts) and a cancel button: the index of the choice, -1 for cancel.
    virtual int Choose(QWidget* parent, const QString& text, const QStringList& choices) = 0;
};
