#include "elements/ElementsRoom.h"

#include "elements/LinkCommands.h"
#include "elements/BlockElementCommands.h"
#include "elements/ElementTagEditors.h"
#include "kit/Workbench.h"

void installElementsRoom(Workbench& wb)
{
    // Links, anchors, images, paragraph
    installLinkCommands(wb);
    // Tables, framesets, lists, rule
    installBlockElementCommands(wb);
    installElementTagEditors(wb);
}
