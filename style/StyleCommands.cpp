/*
 * Installs both halves of the style commands, the first set before the second.
 */
#include "style/StyleCommands.h"

#include "app/EditorFrm.h"
#include "style/StyleCommands1.h"
#include "style/StyleCommands2.h"

void installStyleCommands(EditorFrm& frm)
{
    installStyleCommands1(frm);
    installStyleCommands2(frm);
}
