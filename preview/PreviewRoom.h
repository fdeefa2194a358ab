#pragma once

class QString;
struct Workbench;

// The live preview beside the source: the "Anteprima" tick of Visualizza (F12). Whether the
// pane is shown and how the window is shared are kept in EditorAnteprima.ini beside
// Editor.ini; a pane left shown is shown again at the next start, once the window is up.
void installPreviewRoom(Workbench& wb);

namespace PreviewPlace {
// The side file that keeps the pane's place.
QString fileName();
}  // namespace PreviewPlace
