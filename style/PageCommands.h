#pragma once

struct Workbench;

// Document skeleton, page body and colour commands: "Image2(1)", "Image2(3)" and the three
// items of the colour popup, "mnuColors(0)" to "mnuColors(2)".
void installPageCommands(Workbench& wb);
