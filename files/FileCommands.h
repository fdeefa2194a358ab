#pragma once

#include <QStringList>

struct Workbench;

// Open, save and browser preview commands.
void installFilesRoom(Workbench& wb);
// Opens the document at `path` as "Apri..." would after the dialog.
void OpenDocumentFile(Workbench& wb, const QString& path);
// Opens the document named by the program's arguments, if any.
void OpenCommandLineFile(Workbench& wb, const QStringList& arguments);
