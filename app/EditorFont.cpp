#include "app/EditorFont.h"

#include "kit/Commands.h"
#include "app/EditorFrm.h"
#include "kit/EditorText.h"
#include "platform/Platform.h"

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

void IncreFont(QWidget* control)
{
    QFont font = currentFont(control);
    if (font.pointSizeF() < 24.0) {
        font.setPointSizeF(font.pointSizeF() + 1.0);
        applyFont(control, font);
    }
}

void DecreFont(QWidget* control)
{
    QFont font = currentFont(control);
    if (font.pointSizeF() > 3.75) {
        font.setPointSizeF(font.pointSizeF() - 1.0);
        applyFont(control, font);
    }
}

void CambiaFont(QWidget* control)
{
    QFont font = currentFont(control);
    font.setFamily(font.family() == QStringLiteral("Courier New") ? QStringLiteral("Arial")
                                                                  : QStringLiteral("Courier New"));
    applyFont(control, font);
}

void installEditorFontCommands(EditorFrm& frm)
{
    Commands& c = frm.commands();
    c.setHandler(QStringLiteral("Image1(23)"), [&frm] { IncreFont(frm.editor()); });
    c.setHandler(QStringLiteral("Image1(25)"), [&frm] { DecreFont(frm.editor()); });
    c.setHandler(QStringLiteral("Image1(27)"), [&frm] { CambiaFont(frm.editor()); });
    c.setHandler(QStringLiteral("mnuFontNames(3)"), [&frm] {
        const auto font = frm.platform().chooseFont(&frm, frm.editor()->editorFont());
        if (font)
            frm.editor()->setEditorFont(*font);
        frm.editor()->setFocus();
    });
}
