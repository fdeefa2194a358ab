#pragma once

struct Workbench;

// Links and anchors, images, tables, framesets, lists, the rule and paragraphs.
void installElementsRoom(Workbench& wb);
