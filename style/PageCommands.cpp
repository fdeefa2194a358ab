/*
 * Registers the document skeleton, page body and colour commands on the workbench. Skeleton and
 * body go through RunDocumentDialog. AnalyzeColor takes the selected text as the preset colour
 * before opening the picker, and PresetColor inserts the preset colour at the selection.
 */
#include "style/PageCommands.h"

#include "core/CommandNames.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/Workbench.h"
#include "kit/EditorText.h"
#include "kit/EditorOps.h"
#include "platform/Platform.h"
#include "style/BodyDialog.h"
#include "style/ColorPickerDialog.h"
#include "style/DocumentInitDialog.h"

namespace {

void initDocument(Workbench& wb)
{
    // The document text passed in is ignored: the skeleton is built from the dialog's fields
    // alone.
    RunDocumentDialog(wb, [&wb](const QString&) {
        return std::make_unique<DocumentInitDialog>(wb.state.settings, wb.reportSettingsError,
                                                    wb.dialogParent);
    });
}

void initBody(Workbench& wb)
{
    RunDocumentDialog(wb, [&wb](const QString& document) {
        return std::make_unique<BodyDialog>(wb.platform, document, wb.dialogParent);
    });
}

void pickColor(Workbench& wb)
{
    // The picker runs on the stack, and runDialog's return value is not used here.
    ColorPickerDialog dialog(wb.state, wb.platform, wb.dialogParent);
    wb.platform.runDialog(dialog);
}

}  // namespace

void installPageCommands(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(Cmd::DocumentInit, [&wb] { initDocument(wb); });
    c.setHandler(Cmd::Body, [&wb] { initBody(wb); });
    c.setHandler(Cmd::PickColor, [&wb] { pickColor(wb); });
    c.setHandler(Cmd::AnalyzeColor, [&wb] {
        // The selection is stored as it is, unchecked, so the picker, which gets wb.state, opens
        // on it.
        wb.state.PresetColor = SelectedText(&wb.editor);
        pickColor(wb);
    });
    c.setHandler(Cmd::PresetColor, [&wb] { InsertAtSelection(&wb.editor, wb.state.PresetColor); });
}
