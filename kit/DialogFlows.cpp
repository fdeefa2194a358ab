#include "kit/DialogFlows.h"

#include "core/AppState.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QDialog>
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
