#pragma once

#include <QStringList>

class EditorFrm;

// Open, save and browser preview commands.
void installFileCommands(EditorFrm& frm);
// Opens the document named by the program's arguments, if any.
void OpenCommandLineFile(EditorFrm& frm, const QStringList& arguments);
