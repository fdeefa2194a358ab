#pragma once

#include <QString>

struct Workbench;

// The view ticks of Visualizza (wrapping long lines, blanks and tabs, line ends, indentation
// guides, the fold margin), folding and unfolding everything, zoom, and the bookmarks of
// Modifica.
void installViewCommands(Workbench& wb);

// The view ticks and the zoom live in a small file of their own beside Editor.ini, whose
// thirteen lines stay as they are.
namespace ViewOptions {
inline const QString FileName = QStringLiteral("EditorVista.ini");
QString filePath();
}  // namespace ViewOptions
