#pragma once

struct Workbench;

// "Vai alla riga...": asks for a line, or a line and a column ("25:4"), and puts the caret
// there. Numbers past the document are brought into it and the status bar says so; text that
// is no line number gets a message and the question again, with the text as typed.
void goToLine(Workbench& wb);
