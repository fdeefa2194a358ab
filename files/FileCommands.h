#pragma once

#include <QStringList>

struct Workbench;

// Open, save and browser preview commands.
void installFilesRoom(Workbench& wb);
// Opens the document at `path` as "Apri..." would after the dialog.
void OpenDocumentFile(Workbench& wb, const QString& path);
// Opens a web, mail or file address with the browser of "Vedi con altro Browser" (the
// desktop's default browser while its path is not set).
void OpenAddressInBrowser(Workbench& wb, const QString& address);
// Offers the unsaved work a program that did not end normally left behind.
void OfferRecoveredWork(Workbench& wb);
