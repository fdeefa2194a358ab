#pragma once

class QWidget;

// Font size and face steps for any text widget: the document editor, the insert-text window,
// the style sample.
// Grows by one point while the size is under 24 points.
void GrowFont(QWidget* control);
// Shrinks by one point while the size is over 3.75 points.
void ShrinkFont(QWidget* control);
// "Courier New" (exactly) becomes "Arial"; any other face becomes "Courier New".
void ToggleFontFace(QWidget* control);
