#pragma once

class EditorFrm;

// The buttons of the three toolbar strips and their commands.
void installToolbars(EditorFrm& frm);
// Gives every toolbar button its pictures and tooltip.
void LoadToolbarImages(EditorFrm& frm);
