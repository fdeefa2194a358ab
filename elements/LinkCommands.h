#pragma once

struct Workbench;

// The HTML toolbar's "Iperlinks...", "Ancora su Documento" and "Immagine" and the paragraph
// menu's "TAG <P> con parametri...": links, anchors, images and aligned paragraphs.
void installLinkCommands(Workbench& wb);
