#include "editing/TextTools.h"

#include "core/CommandNames.h"
#include "editing/AccentTyping.h"
#include "editing/SearchWindow.h"
#include "editing/CharacterEntities.h"
#include "editing/InsertTextWindow.h"
#include "editing/LineEnds.h"
#include "editing/ReplaceAllDialog.h"
#include "editing/CharacterPaletteWindow.h"
#include "kit/Commands.h"
#include "kit/DialogFlows.h"
#include "kit/DialogKit.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QPointer>

namespace {

// The windows that stay open beside the main one; they go with the main window.
struct ToolWindows final : QObject {
    using QObject::QObject;
    QPointer<CharacterPaletteWindow> palette;
    QPointer<SearchWindow> search;
    QPointer<InsertTextWindow> insertText;
};

// A whole-document conversion; a text that does not change is not written back (no undo step,
// no modified flag, the caret stays).
void convertDocument(Workbench& wb, QString (*convert)(const QString&))
{
    QString document = DocumentText(&wb.editor);
    const QString converted = convert(document);
    const bool unchanged = converted.constData() == document.constData();
    document.clear();  // one copy of the page at a time
    if (unchanged)
        return;
    RewriteDocument(wb, converted);
}

void togglePalette(Workbench& wb, ToolWindows& windows)
{
    if (windows.palette && windows.palette->isVisible()) {
        windows.palette->hide();
        return;
    }
    const bool first = !windows.palette;
    if (first) {
        windows.palette = new CharacterPaletteWindow(wb.dialogParent);
        QObject::connect(windows.palette, &CharacterPaletteWindow::entityChosen, &windows,
                         [&wb](const QString& entity) { InsertAtSelection(&wb.editor, entity); });
    }
    ShowToolWindow(wb, *windows.palette);
    if (first)  // placed once its size is final; later it shows where the author left it
        windows.palette->placeAtTopRight(*wb.dialogParent->window());
}

void toggleSearch(Workbench& wb, ToolWindows& windows)
{
    if (windows.search && windows.search->isVisible()) {
        windows.search->hide();
        return;
    }
    if (!windows.search) {
        windows.search = new SearchWindow(&wb.editor, wb.platform, wb.dialogParent);
        windows.search->adjustSize();
        DialogKit::centerOnScreen(*windows.search);
    }
    ShowToolWindow(wb, *windows.search);
    windows.search->activateWindow();
}

void showInsertText(Workbench& wb, ToolWindows& windows)
{
    if (!windows.insertText)
        windows.insertText = new InsertTextWindow(wb.platform, wb.dialogParent);
    if (windows.insertText->isMinimized())
        windows.insertText->showNormal();
    ShowToolWindow(wb, *windows.insertText);
    windows.insertText->activateWindow();
    windows.insertText->textBox()->setFocus();
}

void replaceAll(Workbench& wb)
{
    RunDocumentDialog(wb, [&wb](const QString& document) {
        return std::make_unique<ReplaceAllDialog>(document, wb.dialogParent);
    });
}

}  // namespace

void installTextTools(Workbench& wb)
{
    wb.editor.addBehaviour(std::make_unique<AccentTyping>(wb.state, &wb.editor));
    auto* windows = new ToolWindows(wb.dialogParent);
    Commands& c = wb.commands;
    c.setHandler(Cmd::ReplaceAccents, [&wb] { convertDocument(wb, ReplaceAccentedVowels); });
    c.setHandler(Cmd::ReplaceSpecialCharacters,
                 [&wb] { convertDocument(wb, ReplaceAmpersandsAndQuotes); });
    // From a conversion on, Enter and the save's final line break take the new form.
    c.setHandler(Cmd::DosToUnix, [&wb] {
        SetEditorLineEnd(&wb.editor, LineEnd::Lf);
        convertDocument(wb, DosToUnix);
    });
    c.setHandler(Cmd::UnixToDos, [&wb] {
        SetEditorLineEnd(&wb.editor, LineEnd::CrLf);
        convertDocument(wb, UnixToDos);
    });
    c.setHandler(Cmd::ReplaceAll, [&wb] { replaceAll(wb); });
    c.setHandler(Cmd::CharacterPalette, [&wb, windows] { togglePalette(wb, *windows); });
    c.setHandler(Cmd::Search, [&wb, windows] { toggleSearch(wb, *windows); });
    c.setHandler(Cmd::InsertText, [&wb, windows] { showInsertText(wb, *windows); });
}
