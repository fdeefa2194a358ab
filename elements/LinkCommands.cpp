/*
 * Registers handlers for four commands on the workbench, each running its dialog through
 * RunSelectionDialog with a lambda that builds the dialog. The handlers hold the workbench by
 * reference, so it must outlive them.
 */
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

// The link and anchor dialogs list the anchor names of the document.
void insertLink(Workbench& wb)
{
    RunSelectionDialog(wb, [&wb](const QString& selection) {
        // The link dialog receives the reader itself and calls it each time the anchor kind is
        // chosen.
        return std::make_unique<LinkDialog>(wb.platform, selection, DocumentAnchorNames(&wb.editor),
                                            wb.dialogParent);
    });
}

void insertAnchor(Workbench& wb)
{
    RunSelectionDialog(wb, [&wb](const QString&) {
        // The trailing call reads the names once, when the anchor dialog is built.
        return std::make_unique<AnchorDialog>(DocumentAnchorNames(&wb.editor)(), wb.dialogParent);
    });
}

void insertImage(Workbench& wb)
{
    RunSelectionDialog(wb, [&wb](const QString&) {
        // The image dialog ignores the selection; it works from the document and the platform.
        return std::make_unique<ImageDialog>(wb.document, wb.platform, wb.dialogParent);
    });
}

void insertParagraph(Workbench& wb)
{
    RunSelectionDialog(wb, [&wb](const QString& selection) {
        // The selection is passed on as the paragraph dialog's content.
        return std::make_unique<ParagraphDialog>(selection, wb.dialogParent);
    });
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
