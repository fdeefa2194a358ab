/*
 * Registers the font commands on the workbench's command table. Both WebFonts and FontTag open the
 * FONT dialog on the current selection, PageStyle opens the style sheet dialog on the whole
 * document, and RemoveLinkUnderline changes the text directly, without a dialog. Every handler
 * captures the Workbench by reference, so it must live as long as the handlers can be called.
 */
#include "style/FontCommands.h"

#include "core/CommandNames.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/Workbench.h"
#include "kit/EditorText.h"
#include "kit/EditorOps.h"
#include "platform/Platform.h"
#include "style/FontTagDialog.h"
#include "style/StyleSheetDialog.h"
#include "style/StyleSheetMarkup.h"

namespace {

// The selection wrapped in a FONT element. Cancel leaves the selection and the document as
// they were.
void chooseWebFont(Workbench& wb)
{
    // The factory receives the selected text and hands it to the dialog, which wraps it.
    RunSelectionDialog(wb, [&wb](const QString& selection) {
        return std::make_unique<FontTagDialog>(wb.state, selection, wb.dialogParent);
    });
}

void definePageStyle(Workbench& wb)
{
    RunDocumentDialog(wb, [&wb](const QString& document) {
        return std::make_unique<StyleSheetDialog>(wb.state, wb.platform, document, wb.dialogParent);
    });
}

void removeLinkUnderline(Workbench& wb)
{
    // The whole document text goes in together with UnderlineBlock(); the outcome decides between
    // a message and a rewrite.
    const UnderlineResult result = RemoveLinkUnderline(DocumentText(&wb.editor), UnderlineBlock());
    const QString title = QStringLiteral("Testo da sistemare");
    switch (result.outcome) {
    // In both message cases the document is left unchanged.
    case UnderlineOutcome::StyleAlreadyPresent:
        wb.platform.messageBox(wb.dialogParent, title,
                               QStringLiteral("E' già stato indicato lo style per questa pagina"),
                               Platform::Icon::None, Platform::Buttons::Ok);
        return;
    case UnderlineOutcome::NoTitle:
        wb.platform.messageBox(wb.dialogParent, title,
                               QStringLiteral("La pagina non sembra contenere Tags corretti!"),
                               Platform::Icon::None, Platform::Buttons::Ok);
        return;
    // Only this outcome replaces the document, with the text returned in result.
    case UnderlineOutcome::Inserted:
        RewriteDocument(wb, result.text);
        return;
    }
}

}  // namespace

void installFontCommands(Workbench& wb)
{
    Commands& commands = wb.commands;
    // Two command names lead to the same handler.
    commands.setHandler(Cmd::WebFonts, [&wb] { chooseWebFont(wb); });
    commands.setHandler(Cmd::FontTag, [&wb] { chooseWebFont(wb); });
    commands.setHandler(Cmd::PageStyle, [&wb] { definePageStyle(wb); });
    commands.setHandler(Cmd::RemoveLinkUnderline, [&wb] { removeLinkUnderline(wb); });
}
