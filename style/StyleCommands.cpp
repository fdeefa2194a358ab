#include "style/StyleCommands.h"

#include "app/EditorFrm.h"

void installStyleCommands(EditorFrm&)
{
}
