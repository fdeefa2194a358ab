#pragma once

#include <QString>
#include <functional>
#include <memory>

class QDialog;
class QWidget;
struct Workbench;

// The two ways a dialog works on the document. Both build the dialog after the state is
// prepared (its constructor may read it) and run it through the platform layer. Cancel, or a
// result that changes nothing, leaves the document, its undo stack and the modified flag alone.
using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

// Selection dialog: SelectionBuffer takes the selected text; when the dialog is accepted and
// SelectionBuffer is not empty, it replaces the selection as one undo step. True when it did.
bool RunSelectionDialog(Workbench& bench, const DialogFactory& make);

// Whole-document dialog: PendingText takes the document; when the dialog is accepted and
// PendingText differs from the document, it replaces the document as one undo step. True when
// it did.
bool RunDocumentDialog(Workbench& bench, const DialogFactory& make);

// A whole-document command without a dialog: replaces the document by `text` as one undo step
// only when it differs. True when it did.
bool RewriteDocument(Workbench& bench, const QString& text);

// Shows a window that stays open beside the main one (search, insert-text, palette, problems).
// When it is closed or hidden, the keyboard goes back to the document editor.
void ShowToolWindow(Workbench& bench, QWidget& window);
