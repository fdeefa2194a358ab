#pragma once

struct Workbench;

// The pages of the two client sites: the municipality site ("Dravena") and the computer
// shop's price lists ("Duvessa").
void installSitesRoom(Workbench& wb);
