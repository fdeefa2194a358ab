#pragma once

struct Workbench;

// The elements room's editors of the tag under the caret: links and anchors, images,
// paragraphs, tables with their rows and cells, rules, lists and framesets.
void installElementTagEditors(Workbench& wb);
