#include "kit/DialogFlows.h"

#include "core/AppState.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include "kit/EventHook.h"

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <utility>

bool RunSelectionDialog(Workbench& bench, const DialogFactory& make)
{
    bench.state.SelectionBuffer = SelectedText(&bench.editor);
    const std::unique_ptr<QDialog> dialog = make();
    const bool accepted = bench.platform.runDialog(*dialog) == QDialog::Accepted;
    // Like PendingText, the buffer hands the text over and keeps no copy afterwards.
    const QString result = std::exchange(bench.state.SelectionBuffer, QString());
    if (!accepted || result.isEmpty())
        return false;
    InsertAtSelection(&bench.editor, result);
    return true;
}

bool RunDocumentDialog(Workbench& bench, const DialogFactory& make)
{
    bench.state.PendingText = DocumentText(&bench.editor);
    const std::unique_ptr<QDialog> dialog = make();
    const bool accepted = bench.platform.runDialog(*dialog) == QDialog::Accepted;
    // PendingText hands the text over; it does not mirror the document afterwards.
    const QString result = std::exchange(bench.state.PendingText, QString());
    return accepted && RewriteDocument(bench, result);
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
