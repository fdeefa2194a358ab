#pragma once

struct Workbench;

// The HTML toolbar commands, their popup menus and the Edit menu.
void installEditingRoom(Workbench& wb);
