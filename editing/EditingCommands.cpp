#include "editing/EditingCommands.h"

#include "app/EditorFrm.h"

void installEditingCommands(EditorFrm&)
{
}
