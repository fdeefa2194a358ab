#pragma once

struct Workbench;

// Document skeleton, colours, page body, style sheet and font tag commands.
void installStyleRoom(Workbench& wb);
