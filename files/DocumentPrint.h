#pragma once

#include <Qsci/qsciprinter.h>
#include <QString>
#include <functional>

class EditorText;
struct Workbench;

// A printer for the document: each page has a header with the document's name at the left and
// the page number at the right over a rule; the text keeps the editor's colours and line
// numbers.
class DocumentPrinter final : public QsciPrinter {
public:
    // `documentName`: the file name shown in the header.
    explicit DocumentPrinter(const QString& documentName);
    void formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber) override;

private:
    QString name_;
};

// Called after each page with the characters laid out so far and the whole; false stops.
using PrintProgress = std::function<bool(qint64 done, qint64 total)>;

// Prints the editor's whole text on `printer` (the pages of its page range, all when it sets
// none), one page at a time. The number of pages printed; 0 when `progress` stopped it, -1
// when the printer could not be used.
int PrintText(DocumentPrinter& printer, EditorText& editor, const PrintProgress& progress = {});

// "Stampa...", "Anteprima di stampa" and "Esporta in PDF...".
void installPrintCommands(Workbench& wb);
