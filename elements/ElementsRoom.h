#pragma once

struct Workbench;

// Links, anchors, images, tables, framesets, lists, rules and paragraphs.
void installElementsRoom(Workbench& wb);
