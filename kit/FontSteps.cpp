/*
 * Steps a widget's font one point up or down within fixed bounds, or swaps its face between two
 * families, then writes it back. Each step reads through currentFont, which takes an EditorText's
 * own editor font and any other widget's font, and fills in the point size from QFontInfo when the
 * font was sized in pixels. applyFont then writes to the same place the font was read from.
 */
#include "kit/FontSteps.h"

#include "kit/EditorText.h"

#include <QFontInfo>
#include <QWidget>

namespace {

// The control's font with its size in points, also when it was given in pixels.
QFont currentFont(QWidget* control)
{
    auto* editor = qobject_cast<EditorText*>(control);
    QFont font = editor ? editor->editorFont() : control->font();
    if (font.pointSizeF() <= 0)
        font.setPointSizeF(QFontInfo(font).pointSizeF());
    return font;
}

void applyFont(QWidget* control, const QFont& font)
{
    if (auto* editor = qobject_cast<EditorText*>(control))
        editor->setEditorFont(font);
    else
        control->setFont(font);
}

}  // namespace

void GrowFont(QWidget* control)
{
    QFont font = currentFont(control);
    // A font at 23.5 points grows to 24.5, while one at 24 stays as it is.
    if (font.pointSizeF() < 24.0) {
        font.setPointSizeF(font.pointSizeF() + 1.0);
        applyFont(control, font);
    }
}

void ShrinkFont(QWidget* control)
{
    QFont font = currentFont(control);
    // A font at 4 points shrinks to 3, while one at 3.75 stays as it is.
    if (font.pointSizeF() > 3.75) {
        font.setPointSizeF(font.pointSizeF() - 1.0);
        applyFont(control, font);
    }
}

void ToggleFontFace(QWidget* control)
{
    QFont font = currentFont(control);
    font.setFamily(font.family() == QStringLiteral("Courier New") ? QStringLiteral("Arial")
                                                                  : QStringLiteral("Courier New"));
    applyFont(control, font);
}
