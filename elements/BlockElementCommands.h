#pragma once

struct Workbench;

// The table, frameset, list and rule dialogs on their toolbar buttons and menu item.
void installBlockElementCommands(Workbench& wb);
