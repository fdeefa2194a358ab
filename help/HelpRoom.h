#pragma once

struct Workbench;

// Help, the about box and the program's web page.
void installHelpRoom(Workbench& wb);
