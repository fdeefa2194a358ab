#pragma once

#include <QStringList>

struct Workbench;

// "Nuova finestra": another process of the program, with an empty document of its own.
void installNewWindowCommand(Workbench& bench);

// Opens the documents the command line names: the first in this window, with the caret on the
// line given for it; each other one in a new process of the program.
void OpenCommandLineDocuments(Workbench& bench, const QStringList& arguments);
