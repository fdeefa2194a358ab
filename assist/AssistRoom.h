#pragma once

struct Workbench;

// Spell checking, validation and the link and anchor checkers.
void installAssistRoom(Workbench& wb);
