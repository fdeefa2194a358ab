/*
 * Installs the editor's font commands: three pass the editor to the font step functions, and the
 * fourth opens the platform's font dialog on the editor's current font.
 */
#include "app/EditorFont.h"

#include "core/CommandNames.h"
#include "app/ShellWindow.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/FontSteps.h"
#include "platform/Platform.h"

void installEditorFontCommands(ShellWindow& frm)
{
    Commands& c = frm.commands();
    c.setHandler(Cmd::LargerEditorFont, [&frm] { GrowFont(frm.editor()); });
    c.setHandler(Cmd::SmallerEditorFont, [&frm] { ShrinkFont(frm.editor()); });
    c.setHandler(Cmd::ToggleEditorFontFace, [&frm] { ToggleFontFace(frm.editor()); });
    c.setHandler(Cmd::EditorFontName, [&frm] {
        const auto font = frm.platform().chooseFont(&frm, frm.editor()->editorFont());
        // A cancelled dialog leaves the font unchanged; the keyboard returns to the editor either
        // way.
        if (font)
            frm.editor()->setEditorFont(*font);
        frm.editor()->setFocus();
    });
}
