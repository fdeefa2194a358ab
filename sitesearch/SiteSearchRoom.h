#pragma once

struct Workbench;

// Installs "Cerca nel sito..." and "Sostituisci nel sito...": the dialog, the search on a
// worker thread, its results beside the editor (the site panel's area, or a window of their
// own) and the replace after its preview.
void installSiteSearchRoom(Workbench& bench);
