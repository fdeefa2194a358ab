#include "elements/LinkCommands.h"

#include "core/CommandNames.h"
#include "elements/AnchorDialog.h"
#include "elements/ImageDialog.h"
#include "elements/LinkDialog.h"
#include "elements/ParagraphDialog.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"

namespace {

// The link and anchor dialogs read the anchor names from the document, handed over for as
// long as the dialog is open.
void insertLink(Workbench& wb)
{
    wb.state.PendingText = DocumentText(&wb.editor);
    RunSelectionDialog(
        wb, [&wb] { return std::make_unique<LinkDialog>(wb.state, wb.platform, wb.dialogParent); });
    wb.state.PendingText.clear();
}

void insertAnchor(Workbench& wb)
{
    wb.state.PendingText = DocumentText(&wb.editor);
    RunSelectionDialog(wb,
                       [&wb] { return std::make_unique<AnchorDialog>(wb.state, wb.dialogParent); });
    wb.state.PendingText.clear();
}

void insertImage(Workbench& wb)
{
    RunSelectionDialog(wb, [&wb] {
        return std::make_unique<ImageDialog>(wb.state, wb.platform, wb.dialogParent);
    });
}

void insertParagraph(Workbench& wb)
{
    RunSelectionDialog(
        wb, [&wb] { return std::make_unique<ParagraphDialog>(wb.state, wb.dialogParent); });
}

}  // namespace

void installLinkCommands(Workbench& wb)
{
    Commands& commands = wb.commands;
    commands.setHandler(Cmd::Link, [&wb] { insertLink(wb); });
    commands.setHandler(Cmd::Anchor, [&wb] { insertAnchor(wb); });
    commands.setHandler(Cmd::Image, [&wb] { insertImage(wb); });
    commands.setHandler(Cmd::ParagraphWithOptions, [&wb] { insertParagraph(wb); });
}
