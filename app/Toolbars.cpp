#include "app/Toolbars.h"

#include "app/EditorFrm.h"

void installToolbars(EditorFrm&)
{
    // The strips are empty until the toolbar buttons are built.
}

void LoadToolbarImages(EditorFrm&)
{
}
