#pragma once

#include <QStringList>

class QMimeData;
class ShellWindow;
struct Workbench;

// Files dragged from the file manager onto the main window or the editor open as "Apri..."
// opens them, the question about the editor's text included; with several, the first opens and
// the status bar says how many were left. Dropped text still goes into the editor.
void installDocumentDrop(ShellWindow& window, Workbench& bench);

// The local files a drag carries, in order; empty for a drag of text or of web addresses.
QStringList DroppedFiles(const QMimeData* data);

// What the status bar says when `dropped` files came and only the first was opened.
QString LeftOutText(int dropped);
