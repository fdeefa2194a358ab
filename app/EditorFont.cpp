#include "app/EditorFont.h"

#include "app/ShellWindow.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/FontSteps.h"
#include "platform/Platform.h"

void installEditorFontCommands(ShellWindow& frm)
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
