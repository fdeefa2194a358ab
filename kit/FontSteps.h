#pragma once

class QWidget;

// Font size and face steps for any text widget: the document editor, the insert-text window,
// the style sample.
// Grows by one point while the size is under 24 points.
void IncreFont(QWidget* control);
// Shrinks by one point while the size is over 3.75 points.
void DecreFont(QWidget* control);
// "Courier New" (exactly) becomes "Arial"; any other face becomes "Courier New".
void CambiaFont(QWidget* control);
