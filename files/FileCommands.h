#pragma once

#include <QStringList>

struct Workbench;

// Open, save and browser preview commands.
void installFilesRoom(Workbench& wb);
// Opens the document at `path` as "Apri..." would after the dialog.
void OpenDocumentFile(Workbench& wb, const QString& path);
// Offers the unsaved work a program that did not end normally left behind.
void OfferRecoveredWork(Workbench& wb);
