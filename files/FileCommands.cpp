#include "files/FileCommands.h"

#include "app/Commands.h"
#include "app/EditorFrm.h"
#include "app/EditorText.h"
#include "core/EditorOps.h"
#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "core/TextOps.h"
#include "files/BrowFrm.h"
#include "files/BrowserLaunch.h"
#include "files/FileDialogs.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace {

void loadDocument(EditorFrm& frm, const QString& path)
{
    AppState& s = frm.state();
    DocumentEncoding encoding;
    if (DisplayFile(frm.platform(), path, frm.editor(), &frm, s.PendingText, s.CurrentFileName,
                    &encoding)) {
        s.Encoding = encoding;
        s.ModifiedFlag = false;
    }
}

void openDocument(EditorFrm& frm)
{
    const QString path = ChooseFile(frm.platform(), FileNames::OpenFilters(), QString(),
                                    QStringLiteral("*.htm"), ResultForm::FullPath, &frm, QString());
    if (path.isEmpty()) {
        frm.editor()->setFocus();
        return;
    }
    loadDocument(frm, path);
}

// Writes the document to `path`. Only a complete save names the document after the file and
// clears ModifiedFlag; a failed one leaves name, caption and flag as they were.
void saveDocumentAs(EditorFrm& frm, const QString& path)
{
    AppState& s = frm.state();
    s.PendingText = TextOfBox(frm.editor());
    if (!SalvaFile(frm.platform(), &frm, path, s.PendingText, s.Encoding))
        return;
    s.CurrentFileName = path;
    frm.setCaption(NomeBreveFile(path));
    s.ModifiedFlag = false;
}

void saveDocument(EditorFrm& frm, bool askName)
{
    const AppState& s = frm.state();
    QString path = s.CurrentFileName;
    if (askName || path.isEmpty())
        path = FileToSave(frm.platform(), FileNames::SaveFilters(), &frm,
                          NomeBreveFile(s.CurrentFileName));
    if (path.isEmpty()) {
        frm.editor()->setFocus();
        return;
    }
    saveDocumentAs(frm, path);
}

bool confirmClearing(EditorFrm& frm)
{
    const auto answer = frm.platform().messageBox(
        &frm, QStringLiteral("Attenzione"), QuoteMarker::MessageText(StringTable::text(9003)),
        Platform::Icon::None, Platform::Buttons::OkCancel);
    return answer == Platform::Answer::Ok;
}

void newDocument(EditorFrm& frm)
{
    if (confirmClearing(frm)) {
        EditorText* editor = frm.editor();
        if (editor->length() > 0) {
            // Undoable, so a hasty "Nuovo" can still be taken back.
            UndoGroup undo(editor);
            editor->selectAll(true);
            editor->removeSelectedText();
        }
        AppState& s = frm.state();
        s.CurrentFileName.clear();
        s.Encoding = {};
        frm.setCaption(QStringLiteral("Nuovo Documento"));
    }
    frm.editor()->setFocus();
}

void message(EditorFrm& frm, const QString& title, const QString& text, Platform::Icon icon)
{
    frm.platform().messageBox(&frm, title, text, icon, Platform::Buttons::Ok);
}

// Shows the saved document in browser `index` of BrowserPaths; the third one falls back on
// the desktop's default browser while its path is not set.
void preview(EditorFrm& frm, int index)
{
    const AppState& s = frm.state();
    const PreviewPlan plan =
        BrowserLaunch::Plan(s.BrowserPaths[index], s.CurrentFileName, index == 2);
    const QString error = QStringLiteral("Errore!");
    switch (plan.step) {
    case PreviewPlan::Step::PathNotSet:
        message(frm, QStringLiteral("Attenzione"), BrowserLaunch::PathNotSetText(),
                Platform::Icon::None);
        break;
    case PreviewPlan::Step::NotSaved:
        message(frm, QStringLiteral("Attenzione..."),
                QuoteMarker::MessageText(StringTable::text(9002)), Platform::Icon::Exclamation);
        break;
    case PreviewPlan::Step::StartProgram:
        if (const int failure = frm.platform().startProgram(plan.program, plan.arguments))
            message(frm, error, BrowserLaunch::StartErrorText(failure), Platform::Icon::Critical);
        break;
    case PreviewPlan::Step::OpenInDefault:
        if (!frm.platform().openUrl(plan.url))
            message(frm, error, BrowserLaunch::DefaultBrowserErrorText(), Platform::Icon::Critical);
        break;
    }
}

void showBrowserPaths(EditorFrm& frm)
{
    BrowFrm dialog(frm.state(), frm.platform(), &frm);
    frm.platform().runDialog(dialog);
}

} // namespace

void installFileCommands(EditorFrm& frm)
{
    Commands& c = frm.commands();
    EditorFrm* f = &frm;
    c.setHandler(QStringLiteral("mnuFileApri"), [f] { openDocument(*f); });
    c.setHandler(QStringLiteral("mnuFileSalva"), [f] { saveDocument(*f, false); });
    c.setHandler(QStringLiteral("mnuFileSaveAs"), [f] { saveDocument(*f, true); });
    c.setHandler(QStringLiteral("Image1(5)"), [f] { newDocument(*f); });
    c.setHandler(QStringLiteral("mnuMSIE"), [f] { preview(*f, 0); });
    c.setHandler(QStringLiteral("mnuNavigator"), [f] { preview(*f, 1); });
    c.setHandler(QStringLiteral("mnuBrow2"), [f] { preview(*f, 2); });
    c.setHandler(QStringLiteral("mnuBrow"), [f] { showBrowserPaths(*f); });
}

void OpenCommandLineFile(EditorFrm& frm, const QStringList& arguments)
{
    const QString path = FileNames::CommandLinePath(arguments);
    if (path.isEmpty())
        return;
    // The full path, so the document keeps its file whatever folder a dialog moves to.
    loadDocument(frm, QFileInfo(path).absoluteFilePath());
}
