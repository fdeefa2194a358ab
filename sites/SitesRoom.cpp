/*
 * Registers the command handlers of the two client sites on the workbench's command registry.
 * installSitesRoom first creates the SitesRoom as a child of the registry, and the handlers later
 * reach its SiteData through SitesRoom::of. Page commands either replace the whole document
 * through RewriteDocument or insert text at the selection. The dialogs edit the room's data in
 * place, so later pages use what they stored.
 */
#include "sites/SitesRoom.h"

#include "core/CommandNames.h"
#include "core/MenuTable.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "sites/MunicipalityDataDialog.h"
#include "sites/MunicipalityPageDialog.h"
#include "sites/PriceListSettingsDialog.h"
#include "sites/MunicipalityPages.h"
#include "sites/PriceListPages.h"
#include "sites/SiteUser.h"

#include <QDate>

namespace {

void insertText(Workbench& wb, const QString& text)
{
    InsertAtSelection(&wb.editor, text);
}

// The title the author types for a page; "" when the box was cancelled or left empty.
QString askTitle(Workbench& wb, const QString& prompt, const QString& title)
{
    // A cancelled box gives no value and so the empty string, the same as an empty answer.
    return wb.platform.inputBox(wb.dialogParent, prompt, title, QString()).value_or(QString());
}

// Read afresh for each page: the author's name of the settings, else the account's.
QString userName(Workbench& wb)
{
    return PageUserName(wb.state.settings.docInit.author, CurrentAccountNames());
}

void firmPage(Workbench& wb)
{
    // The document is read before the title box opens, so the page wraps the text as it stood when
    // the command began.
    const QString document = DocumentText(&wb.editor);
    const QString title = askTitle(wb, QStringLiteral("Inserire il titolo per la pagina: "),
                                   QStringLiteral("Duvessa: Titolo nuova pagina"));
    // Without a title the document is left unchanged.
    if (!title.isEmpty())
        RewriteDocument(wb, FirmPage(document, title, userName(wb)));
}

void priceListPage(Workbench& wb)
{
    const QString title = askTitle(wb, QStringLiteral("Inserire il titolo per questo listino: "),
                                   QStringLiteral("Duvessa: intestazione pagina listino"));
    // Unlike firmPage, a missing title also gives focus back to the editor.
    if (title.isEmpty()) {
        wb.editor.setFocus();
        return;
    }
    // The icons are those the settings dialog last stored, and today's date goes into the update
    // line.
    const QString page = PriceListPage(DocumentText(&wb.editor), title,
                                       SitesRoom::of(wb).data.priceIcons, QDate::currentDate(),
                                       userName(wb));
    RewriteDocument(wb, page);
}

void installMunicipalityCommands(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(Cmd::MunicipalityStandardPage, [&wb] {
        RunDocumentDialog(wb, [&wb](const QString& document) {
            return std::make_unique<MunicipalityPageDialog>(document, wb.dialogParent);
        });
    });
    c.setHandler(Cmd::MunicipalityData, [&wb] {
        // The dialog writes straight into the room's data when its "Ok" is pressed.
        MunicipalityDataDialog dialog(SitesRoom::of(wb).data, wb.dialogParent);
        wb.platform.runDialog(dialog);
    });
    c.setHandler(Cmd::MunicipalityIndexPage, [&wb] {
        RewriteDocument(wb, MunicipalityIndexPage(SitesRoom::of(wb).data.municipality));
    });
    c.setHandler(Cmd::MunicipalityDataPage, [&wb] {
        RewriteDocument(wb, MunicipalityDataPage(SitesRoom::of(wb).data.municipality));
    });
    c.setHandler(Cmd::MunicipalityFooter, [&wb] { insertText(wb, MunicipalityFooter(false)); });
    c.setHandler(Cmd::MunicipalityFooterWithAddresses,
                 [&wb] { insertText(wb, MunicipalityFooter(true)); });
}

void installPriceListCommands(Workbench& wb)
{
    Commands& c = wb.commands;
    c.setHandler(Cmd::FirmStandardPage, [&wb] { firmPage(wb); });
    c.setHandler(Cmd::PriceListSettings, [&wb] {
        PriceListSettingsDialog dialog(SitesRoom::of(wb).data, wb.platform, wb.dialogParent);
        wb.platform.runDialog(dialog);
    });
    // This gives six handlers, indices 0 to 5 of Cmd::PriceIconArray, each inserting its own
    // marker: 0 inserts "@tele@" and 5 inserts "@noinfo@".
    for (int i = 0; i < 6; ++i)
        c.setHandler(ArrayName(Cmd::PriceIconArray, i),
                     [&wb, i] { insertText(wb, PriceMarker(i)); });
    c.setHandler(Cmd::PriceListPage, [&wb] { priceListPage(wb); });
}

}  // namespace

SitesRoom& SitesRoom::of(Workbench& wb)
{
    // installSitesRoom must have run first, because the direct child found here is returned as a
    // reference.
    return *wb.commands.findChild<SitesRoom*>(QString(), Qt::FindDirectChildrenOnly);
}

void installSitesRoom(Workbench& wb)
{
    // The registry is the room's Qt parent, so it owns the room and deletes it along with itself.
    new SitesRoom(&wb.commands);
    installMunicipalityCommands(wb);
    installPriceListCommands(wb);
}
