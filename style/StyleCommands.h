#pragma once

class EditorFrm;

// Document skeleton, colours, page body, style sheet and font tag commands.
void installStyleCommands(EditorFrm& frm);
