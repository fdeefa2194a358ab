#include "files/FileCommands.h"

#include "app/EditorFrm.h"

void installFileCommands(EditorFrm&)
{
}

void OpenCommandLineFile(EditorFrm&, const QStringList&)
{
}
