#include "kit/DialogFlows.h"

#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/ResultDialog.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include "kit/EventHook.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <optional>

namespace {

// What the dialog handed back, when it was accepted.
std::optional<QString> run(Workbench& bench, ResultDialog& dialog)
{
    if (bench.platform.runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.resultText();
}

}  // namespace

bool RunSelectionDialog(Workbench& bench, const DialogFactory& make)
{
    const std::unique_ptr<ResultDialog> dialog = make(SelectedText(&bench.editor));
    const std::optional<QString> result = run(bench, *dialog);
    if (!result || result->isEmpty())
        return false;
    InsertAtSelection(&bench.editor, *result);
    return true;
}

bool RunDocumentDialog(Workbench& bench, const DialogFactory& make)
{
    std::unique_ptr<ResultDialog> dialog = make(DocumentText(&bench.editor));
    const std::optional<QString> result = run(bench, *dialog);
    dialog.reset();  // its copy of the page goes before the page is compared
    return result && RewriteDocument(bench, *result);
}

bool RewriteDocument(Workbench& bench, const QString& text)
{
    // Compared as the editor holds it: no second decoded copy of the page.
    const QByteArray utf8 = text.toUtf8();
    if (DocumentEquals(&bench.editor, utf8))
        return false;
    ReplaceDocument(&bench.editor, utf8);
    return true;
}

void ShowToolWindow(Workbench& bench, QWidget& window)
{
    const char* const hooked = "returnsFocusToEditor";
    if (!window.property(hooked).toBool()) {
        window.setProperty(hooked, true);
        // A plain widget pointer: the editor may be half destroyed when its windows hide.
        new EventHook(&window, [editor = QPointer<QWidget>(&bench.editor)](QEvent* e) {
            // Closed or hidden by the author or a command; not when the desktop minimises it.
            if (e->type() != QEvent::Hide || e->spontaneous() || !editor)
                return;
            QWidget* main = editor->window();
            if (!main->isVisible() || main->isMinimized())
                return;
            main->activateWindow();
            editor->setFocus(Qt::OtherFocusReason);
        });
    }
    bench.platform.showWindow(window);
}
