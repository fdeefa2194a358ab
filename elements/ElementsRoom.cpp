#include "elements/ElementsRoom.h"

#include "elements/BlockElementCommands.h"
#include "kit/Workbench.h"

void installElementsRoom(Workbench& wb)
{
    installBlockElementCommands(wb);
}
