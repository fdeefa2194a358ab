/*
 * Installs the page, font and style tag editor commands on one workbench, in that order.
 */
#include "style/StyleRoom.h"

#include "kit/Workbench.h"
#include "style/PageCommands.h"
#include "style/FontCommands.h"
#include "style/StyleTagEditors.h"

void installStyleRoom(Workbench& wb)
{
    installPageCommands(wb);
    installFontCommands(wb);
    installStyleTagEditors(wb);
}
