/*
 * Registers the FONT dialog, page style and link-underline handlers under control names, with
 * mnuFontNames(0) and Image2(27) sharing one handler. Text passes through AppState:
 * SelectionBuffer carries the selection into the font dialog and its result back out, while
 * PendingText carries the whole document for the page style and underline commands. Each buffer is
 * filled before the dialog is built and read only after an accepted close, so a cancelled dialog
 * leaves the editor unchanged. The underline command needs no dialog and shows a message instead
 * when it cannot insert its block.
 */
#include "style/StyleCommands2.h"

#include "app/Commands.h"
#include "app/EditorFrm.h"
#include "app/EditorText.h"
#include "core/EditorOps.h"
#include "platform/Platform.h"
#include "style/FontFrm.h"
#include "style/StyleFrm.h"
#include "style/StyleSheetMarkup.h"

namespace {

// The selection wrapped in a FONT element. Cancel leaves the selection and the document as
// they were.
void chooseWebFont(EditorFrm& frm)
{
    // The font dialog reads the selection from SelectionBuffer and leaves the wrapped text there
    // for the insertion below.
    frm.state().SelectionBuffer = frm.editor()->selectedText();
    FontFrm dialog(frm.state(), &frm);
    if (frm.platform().runDialog(dialog) == QDialog::Accepted)
        InsertAtSelection(frm.editor(), frm.state().SelectionBuffer);
}

void definePageStyle(EditorFrm& frm)
{
    frm.state().PendingText = DocumentText(frm.editor());
    StyleFrm dialog(frm.state(), frm.platform(), &frm);
    // Even an accepted dialog touches the editor only when it reports that the document changed.
    if (frm.platform().runDialog(dialog) == QDialog::Accepted && dialog.documentChanged())
        ShowPendingText(frm.editor(), frm.state());
}

void removeLinkUnderline(EditorFrm& frm)
{
    AppState& state = frm.state();
    state.PendingText = DocumentText(frm.editor());
    // The check and the insertion both work on the copy in PendingText, not on the editor.
    const UnderlineResult result = RemoveLinkUnderline(state.PendingText, UnderlineBlock());
    const QString title = QStringLiteral("Testo da sistemare");
    switch (result.outcome) {
    case UnderlineOutcome::StyleAlreadyPresent:
        frm.platform().messageBox(&frm, title,
                                  QStringLiteral("E' già stato indicato lo style per questa pagina"),
                                  Platform::Icon::None, Platform::Buttons::Ok);
        return;
    case UnderlineOutcome::NoTitle:
        frm.platform().messageBox(&frm, title,
                                  QStringLiteral("La pagina non sembra contenere Tags corretti!"),
                                  Platform::Icon::None, Platform::Buttons::Ok);
        return;
    case UnderlineOutcome::Inserted:
        // Only here is PendingText replaced and shown; after a message it still holds the
        // unchanged document and the editor is not touched.
        state.PendingText = result.text;
        ShowPendingText(frm.editor(), state);
        return;
    }
}

} // namespace

void installStyleCommands2(EditorFrm& frm)
{
    Commands& commands = frm.commands();
    commands.setHandler(QStringLiteral("mnuFontNames(0)"), [&frm] { chooseWebFont(frm); });
    commands.setHandler(QStringLiteral("Image2(27)"), [&frm] { chooseWebFont(frm); });
    commands.setHandler(QStringLiteral("mnuFontNames(1)"), [&frm] { definePageStyle(frm); });
    commands.setHandler(QStringLiteral("mnuFontNames(2)"), [&frm] { removeLinkUnderline(frm); });
}
