#pragma once

#include <QStringList>

struct Workbench;

// Fills in the services of the shell on the workbench: opening a document, hearing of another
// page in the editor, opening an address in the outside browser.
void ProvideShellServices(Workbench& bench);
// Installs every room's commands on the workbench, its services first.
void InstallRooms(Workbench& bench);
// Offers work left unsaved, then opens the documents named by the program's arguments.
void OpenStartDocument(Workbench& bench, const QStringList& arguments);
