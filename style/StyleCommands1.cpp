/*
 * Registers the skeleton, body and colour handlers under the names of their menu and picture
 * controls. Text passes through frm.state(): the body command puts the document into PendingText
 * before building its dialog, and after Accepted both the skeleton and the body command show
 * PendingText in the editor through ShowPendingText. The colour commands share PresetColor.
 */
#include "style/StyleCommands1.h"

#include "app/Commands.h"
#include "app/EditorFrm.h"
#include "app/EditorText.h"
#include "core/EditorOps.h"
#include "platform/Platform.h"
#include "style/BodyFrm.h"
#include "style/ColorsFrm.h"
#include "style/CreaInitFrm.h"

namespace {

void initDocument(EditorFrm& frm)
{
    CreaInitFrm dialog(frm.state(),
                       [&frm](int n, const QString& d) { frm.reportSettingsError(n, d); }, &frm);
    if (frm.platform().runDialog(dialog) == QDialog::Accepted)
        ShowPendingText(frm.editor(), frm.state());
}

void initBody(EditorFrm& frm)
{
    // The dialog receives the document only through state, so PendingText has to be filled before
    // it is built.
    frm.state().PendingText = DocumentText(frm.editor());
    BodyFrm dialog(frm.state(), frm.platform(), &frm);
    if (frm.platform().runDialog(dialog) == QDialog::Accepted)
        ShowPendingText(frm.editor(), frm.state());
}

void pickColor(EditorFrm& frm)
{
    ColorsFrm dialog(frm.state(), frm.platform(), &frm);
    frm.platform().runDialog(dialog);
}

} // namespace

void installStyleCommands1(EditorFrm& frm)
{
    Commands& c = frm.commands();
    c.setHandler(QStringLiteral("Image2(1)"), [&frm] { initDocument(frm); });
    c.setHandler(QStringLiteral("Image2(3)"), [&frm] { initBody(frm); });
    c.setHandler(QStringLiteral("mnuColors(0)"), [&frm] { pickColor(frm); });
    c.setHandler(QStringLiteral("mnuColors(1)"), [&frm] {
        // The selected text becomes the preset colour before the picker opens on the same state.
        frm.state().PresetColor = frm.editor()->selectedText();
        pickColor(frm);
    });
    c.setHandler(QStringLiteral("mnuColors(2)"), [&frm] {
        InsertAtSelection(frm.editor(), frm.state().PresetColor);
    });
}
