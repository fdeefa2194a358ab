#include "files/FileCommands.h"

#include "core/CommandNames.h"
#include "kit/Commands.h"
#include "kit/Workbench.h"
#include "kit/EditorText.h"
#include "kit/EditorOps.h"
#include "core/ProgramTitle.h"
#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "core/TextOps.h"
#include "files/BrowserPathsDialog.h"
#include "files/BrowserLaunch.h"
#include "files/DocumentPrint.h"
#include "files/DocumentSave.h"
#include "files/DocumentSaver.h"
#include "files/DocumentWatch.h"
#include "kit/EventHook.h"
#include "kit/FileDialogs.h"
#include "files/RecentMenu.h"
#include "files/RecoveryKeeper.h"
#include "platform/Platform.h"

#include <QEvent>
#include <QFileInfo>

namespace {

// The room's recovery keeper lives beside the editor it watches.
RecoveryKeeper* keeperOf(Workbench& wb)
{
    return wb.editor.findChild<RecoveryKeeper*>(QString(), Qt::FindDirectChildrenOnly);
}

void noUnsavedWork(Workbench& wb)
{
    if (RecoveryKeeper* keeper = keeperOf(wb))
        keeper->documentSaved();
}

// The document has taken another file name, or none.
void documentNamed(Workbench& wb)
{
    if (RecoveryKeeper* keeper = keeperOf(wb))
        keeper->documentNamed();
}

// A file another program of ours has open is opened here too only when the author says so.
bool mayOpen(Workbench& wb, const QString& path)
{
    RecoveryKeeper* keeper = keeperOf(wb);
    if (!keeper || !keeper->session().openElsewhere(path))
        return true;
    const auto answer = wb.platform.messageBox(
        wb.dialogParent, ProgramTitle,
        ShortFileName(path) +
            QStringLiteral(" è già aperto in un'altra finestra. Aprirlo comunque?"),
        Platform::Icon::Question, Platform::Buttons::YesNo);
    return answer == Platform::Answer::Yes;
}

void loadDocument(Workbench& wb, const QString& path)
{
    // The page being written stays until its save has reported.
    DocumentSaver::of(wb).finish();
    if (!mayOpen(wb, path)) {
        wb.editor.setFocus();
        return;
    }
    Document& s = wb.document;
    DocumentEncoding encoding;
    DocumentWatch::of(wb).leaving();
    // The page goes to the editor only; the state keeps no second copy of it.
    if (DisplayFile(wb.platform, path, &wb.editor, wb.dialogParent, s.fileName, &encoding,
                    wb.setCaption)) {
        s.encoding = encoding;
        s.modified = false;
        DocumentWatch::of(wb).opened(path);
        noUnsavedWork(wb);
        documentNamed(wb);
        // The file's bytes and their decoded form are gone now that the editor holds the page.
        ReturnFreedMemory();
    }
}

void openDocument(Workbench& wb)
{
    const QString path = ChooseFile(wb.platform, FileNames::OpenFilters(), QString(),
                                    QStringLiteral("*.htm"), ResultForm::FullPath, wb.dialogParent,
                                    QString());
    if (path.isEmpty()) {
        wb.editor.setFocus();
        return;
    }
    loadDocument(wb, path);
}

// The end of a save begun by saveDocumentAs. Only a complete save names the document after
// the file; the modified flag clears only when nothing was typed while the file was written.
// A failed save leaves name, caption and flag as they were.
void documentSaved(Workbench& wb, const DocumentSaver::Done& done)
{
    if (!done.outcome.written.ok) {
        wb.platform.messageBox(wb.dialogParent, ProgramTitle,
                               SaveFailureMessage(done.path, done.outcome.written),
                               Platform::Icon::Exclamation, Platform::Buttons::Ok);
        return;
    }
    Document& s = wb.document;
    s.fileName = done.path;
    wb.setCaption(ShortFileName(done.path));
    if (!done.changedSince)
        s.modified = false;
    DocumentWatch::of(wb).saved(done.path, done.outcome.fingerprint, !done.changedSince);
    // A key typed meanwhile keeps its recovery copy coming.
    if (!done.changedSince)
        noUnsavedWork(wb);
    documentNamed(wb);
    // The copy of the page the write took.
    ReturnFreedMemory();
}

// Writes the document to `path`, off the window's thread for a large page.
void saveDocumentAs(Workbench& wb, const QString& path)
{
    DocumentSaver& saver = DocumentSaver::of(wb);
    saver.finish();
    if (!DocumentWatch::of(wb).mayOverwrite(path)) {
        wb.editor.setFocus();
        return;
    }
    saver.save(path, wb.document.encoding,
               [&wb](const DocumentSaver::Done& done) { documentSaved(wb, done); });
}

void saveDocument(Workbench& wb, bool askName)
{
    // A first save of a new page names it only once it has ended.
    DocumentSaver::of(wb).finish();
    const Document& s = wb.document;
    QString path = s.fileName;
    if (askName || path.isEmpty())
        path = FileToSave(wb.platform, FileNames::SaveFilters(), wb.dialogParent,
                          ShortFileName(s.fileName));
    if (path.isEmpty()) {
        wb.editor.setFocus();
        return;
    }
    saveDocumentAs(wb, path);
}

bool confirmClearing(Workbench& wb)
{
    const auto answer = wb.platform.messageBox(wb.dialogParent, QStringLiteral("Attenzione"),
                                               QuoteMarker::MessageText(StringTable::text(9003)),
                                               Platform::Icon::None, Platform::Buttons::OkCancel);
    return answer == Platform::Answer::Ok;
}

void newDocument(Workbench& wb)
{
    DocumentSaver::of(wb).finish();
    if (confirmClearing(wb)) {
        EditorText* editor = &wb.editor;
        if (editor->SendScintilla(QsciScintilla::SCI_GETLENGTH) > 0) {
            // Undoable, so a hasty "Nuovo" can still be taken back.
            UndoGroup undo(editor);
            editor->selectAll(true);
            editor->removeSelectedText();
        }
        // A new page has CR LF line ends, whatever the last one had.
        SetEditorLineEnd(editor, LineEnd::CrLf);
        Document& s = wb.document;
        s.fileName.clear();
        s.encoding = {};
        wb.setCaption(QStringLiteral("Nuovo Documento"));
        documentNamed(wb);
    }
    wb.editor.setFocus();
}

void message(Workbench& wb, const QString& title, const QString& text, Platform::Icon icon)
{
    wb.platform.messageBox(wb.dialogParent, title, text, icon, Platform::Buttons::Ok);
}

// Starts the browser as `plan` says, with a message for each failure.
void startBrowser(Workbench& wb, const PreviewPlan& plan)
{
    const QString error = QStringLiteral("Errore!");
    switch (plan.step) {
    case PreviewPlan::Step::PathNotSet:
        message(wb, QStringLiteral("Attenzione"), BrowserLaunch::PathNotSetText(),
                Platform::Icon::None);
        break;
    case PreviewPlan::Step::NotSaved:
        message(wb, QStringLiteral("Attenzione..."),
                QuoteMarker::MessageText(StringTable::text(9002)), Platform::Icon::Exclamation);
        break;
    case PreviewPlan::Step::StartProgram:
        if (const int failure = wb.platform.startProgram(plan.program, plan.arguments))
            message(wb, error, BrowserLaunch::StartErrorText(failure), Platform::Icon::Critical);
        break;
    case PreviewPlan::Step::OpenInDefault:
        if (!wb.platform.openUrl(plan.url))
            message(wb, error, BrowserLaunch::DefaultBrowserErrorText(), Platform::Icon::Critical);
        break;
    }
}

// Shows the saved document in browser `index` of the settings; the third one falls back on
// the desktop's default browser while its path is not set.
void preview(Workbench& wb, int index)
{
    // The browser shows the file once it is written.
    DocumentSaver::of(wb).finish();
    const PreviewPlan plan = BrowserLaunch::Plan(wb.state.settings.browserPaths[index],
                                                 wb.document.fileName, index == 2);
    startBrowser(wb, plan);
}

void showBrowserPaths(Workbench& wb)
{
    BrowserPathsDialog dialog(wb.state.settings.browserPaths, wb.platform, wb.dialogParent);
    wb.platform.runDialog(dialog);
}

}  // namespace

void installFilesRoom(Workbench& wb)
{
    new RecoveryKeeper(wb.document, wb.editor, &wb.editor);
    DocumentSaver::of(wb);
    // Closing the program waits for a write in flight, and hears how it ended, before it asks
    // about unsaved changes.
    if (wb.dialogParent) {
        new EventHook(wb.dialogParent, [&wb](QEvent* e) {
            if (e->type() == QEvent::Close)
                DocumentSaver::of(wb).finish();
        });
    }
    Commands& c = wb.commands;
    c.setHandler(Cmd::OpenFile, [&wb] { openDocument(wb); });
    c.setHandler(Cmd::SaveFile, [&wb] { saveDocument(wb, false); });
    c.setHandler(Cmd::SaveFileAs, [&wb] { saveDocument(wb, true); });
    c.setHandler(Cmd::NewDocument, [&wb] { newDocument(wb); });
    c.setHandler(Cmd::ViewInFirstBrowser, [&wb] { preview(wb, 0); });
    c.setHandler(Cmd::ViewInSecondBrowser, [&wb] { preview(wb, 1); });
    c.setHandler(Cmd::ViewInOtherBrowser, [&wb] { preview(wb, 2); });
    c.setHandler(Cmd::BrowserPaths, [&wb] { showBrowserPaths(wb); });
    installRecentFiles(wb);
    installPrintCommands(wb);
}

void OpenDocumentFile(Workbench& wb, const QString& path)
{
    loadDocument(wb, path);
}

void OpenAddressInBrowser(Workbench& wb, const QString& address)
{
    startBrowser(wb, BrowserLaunch::AddressPlan(wb.state.settings.browserPaths[2], address));
}

void OfferRecoveredWork(Workbench& wb)
{
    if (RecoveryKeeper* keeper = keeperOf(wb))
        OfferRecovery(wb, *keeper);
}
