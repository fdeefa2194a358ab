#pragma once

#include <QStringList>

struct Workbench;

// Installs every room's commands on the workbench.
void InstallRooms(Workbench& bench);
// Opens the document named by the program's arguments, if any.
void OpenStartDocument(Workbench& bench, const QStringList& arguments);
