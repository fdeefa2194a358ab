#pragma once

#include <QString>
#include <functional>
#include <memory>

class ResultDialog;
class QWidget;
struct Workbench;

// The two ways a dialog works on the document. Both make the dialog from its input text and run
// it through the platform layer. Cancel, or a result that changes nothing, leaves the document,
// its undo stack and the modified flag alone.
using DialogFactory = std::function<std::unique_ptr<ResultDialog>(const QString& input)>;

// Selection dialog: made from the selected text; when it is accepted with a result that is not
// empty, the result replaces the selection as one undo step. True when it did.
bool RunSelectionDialog(Workbench& bench, const DialogFactory& make);

// Whole-document dialog: made from the document; when it is accepted with a result that differs
// from the document, the result replaces the document as one undo step. True when it did.
bool RunDocumentDialog(Workbench& bench, const DialogFactory& make);

// A whole-document command without a dialog: replaces the document by `text` as one undo step
// only when it differs. True when it did.
bool RewriteDocument(Workbench& bench, const QString& text);

// Shows a window that stays open beside the main one (search, insert-text, palette, problems).
// When it is closed or hidden, the keyboard goes back to the document editor.
void ShowToolWindow(Workbench& bench, QWidget& window);
