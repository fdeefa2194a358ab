// The one place that lists the rooms. Adding a room: its folder, its CMake lines, one line here.
#include "app/Rooms.h"

#include "editing/EditingCommands.h"
#include "files/FileCommands.h"
#include "style/StyleRoom.h"

void InstallRooms(Workbench& bench)
{
    installEditingRoom(bench);
    installFilesRoom(bench);
    installStyleRoom(bench);
}

void OpenStartDocument(Workbench& bench, const QStringList& arguments)
{
    OfferRecoveredWork(bench);
    OpenCommandLineFile(bench, arguments);
}
