/*
 * Provides printing, print preview and PDF export of the editor's text, each registered as a
 * command handler by installPrintCommands. All three build a DocumentPrinter on A4 with 15 mm
 * margins and run PrintText through printWithProgress. PrintText lays out one page at a time with
 * Scintilla's SCI_FORMATRANGE and reports progress after each page. Before each page,
 * DocumentPrinter draws the header and shrinks the area left for the text. PDF export writes to a
 * temporary file beside the target and renames it over the target only when pages were produced.
 */
#include "files/DocumentPrint.h"

#include "core/CommandNames.h"
#include "core/FileNames.h"
#include "core/ProgramTitle.h"
#include "core/TextOps.h"
#include "kit/Commands.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QTemporaryFile>
#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

// The name used for a document never saved, both in the page header and in the proposed PDF name.
const QString Untitled = QStringLiteral("Senza Titolo");
const QString PdfTitle = QStringLiteral("Esporta in PDF");
// The progress range: done/total is scaled to 0..1000, so 2500 of 10000 characters shows 250.
constexpr int ProgressSteps = 1000;

QString documentName(const Workbench& wb)
{
    return wb.document.fileName.isEmpty() ? Untitled : ShortFileName(wb.document.fileName);
}

// A4 with margins of 15 mm, until the print dialog says otherwise.
void preparePage(DocumentPrinter& printer)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

// Prints with a progress window over `owner` that shows when printing takes a while; "Annulla"
// stops it.
int printWithProgress(Workbench& wb, DocumentPrinter& printer, const QString& label, QWidget* owner)
{
    QProgressDialog progress(label, QStringLiteral("Annulla"), 0, ProgressSteps, owner);
    progress.setObjectName(QStringLiteral("PrintProgress"));
    progress.setWindowTitle(QStringLiteral("Stampa"));
    progress.setMinimumWidth(progress.fontMetrics().averageCharWidth() * 45);
    progress.setWindowModality(Qt::WindowModal);
    // A quick print finishes before the half-second minimum duration and never shows the window.
    progress.setMinimumDuration(500);
    // Without auto reset, reaching the maximum does not hide the window mid-job; the reset after
    // PrintText closes it.
    progress.setAutoReset(false);
    const int pages = PrintText(printer, wb.editor, [&progress](qint64 done, qint64 total) {
        // The max with 1 keeps an empty text from dividing by zero.
        progress.setValue(int(done * ProgressSteps / std::max<qint64>(total, 1)));
        // Paints and timers go on before the window shows; what the author types waits.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Returning false makes PrintText abort and return 0.
        return !progress.wasCanceled();
    });
    progress.reset();
    return pages;
}

void failed(Workbench& wb, const QString& text)
{
    wb.platform.messageBox(wb.dialogParent, ProgramTitle, text, Platform::Icon::Critical,
                           Platform::Buttons::Ok);
}

void print(Workbench& wb)
{
    DocumentPrinter printer(documentName(wb));
    preparePage(printer);
    // Printing runs only when the print dialog is accepted, and only a negative result (the
    // printer could not be used) is reported; a cancelled print stays silent.
    if (wb.platform.printDialog(wb.dialogParent, printer) &&
        printWithProgress(wb, printer, QStringLiteral("Stampa in corso..."), wb.dialogParent) < 0)
        failed(wb, QStringLiteral("Impossibile stampare il documento."));
    wb.editor.setFocus();
}

void preview(Workbench& wb)
{
    DocumentPrinter printer(documentName(wb));
    preparePage(printer);
    QPrintPreviewDialog dialog(&printer, wb.dialogParent);
    dialog.setObjectName(QStringLiteral("PrintPreview"));
    dialog.setWindowTitle(QStringLiteral("Anteprima di stampa"));
    // Each time the preview asks to be painted, the whole text is laid out again into `printer`,
    // with the progress window over the preview.
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&wb, &printer, &dialog] {
            printWithProgress(wb, printer, QStringLiteral("Preparazione dell'anteprima..."),
                              &dialog);
        });
    wb.platform.runDialog(dialog);
    wb.editor.setFocus();
}

// The PDF's name: asked with the save dialog; an existing file is replaced only after asking.
QString pdfName(Workbench& wb)
{
    Platform::FileRequest request;
    request.title = PdfTitle;
    request.filters = {QStringLiteral("Documenti PDF (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    const QFileInfo document(wb.document.fileName);
    request.proposedName = (wb.document.fileName.isEmpty() ? Untitled
                                                           : document.completeBaseName()) +
        QStringLiteral(".pdf");
    if (!wb.document.fileName.isEmpty())
        request.directory = document.absolutePath();
    // Asks again until the author picks a new name, agrees to replace, or cancels. After a No, the
    // save dialog reopens in the same folder with the same name proposed.
    for (;;) {
        const QString path = wb.platform.saveFileName(wb.dialogParent, request);
        // An empty path means the save dialog was cancelled.
        if (path.isEmpty() || !QFileInfo::exists(path))
            return path;
        if (wb.platform.messageBox(wb.dialogParent, PdfTitle, FileNames::ReplaceQuestion(path),
                                   Platform::Icon::Exclamation,
                                   Platform::Buttons::YesNo) == Platform::Answer::Yes)
            return path;
        request.directory = QFileInfo(path).absolutePath();
        request.proposedName = QFileInfo(path).fileName();
    }
}

void exportPdf(Workbench& wb)
{
    const QString path = pdfName(wb);
    if (path.isEmpty()) {
        wb.editor.setFocus();
        return;
    }
    // Written beside the old file and put in its place only when whole: a failure or
    // "Annulla" leaves the old file as it was.
    QTemporaryFile part(path + QStringLiteral(".XXXXXX"));
    const QString error = QStringLiteral("Errore nella scrittura del file PDF:\n") + path;
    if (!part.open()) {
        failed(wb, error);
        return;
    }
    // Only the unique name is needed, because the printer writes the file itself.
    part.close();
    // A new PDF is readable by all, as a saved file is; a replaced one keeps its permissions.
    part.setPermissions(QFileInfo::exists(path) ? QFile::permissions(path)
                                                : QFile::ReadOwner | QFile::WriteOwner |
                                QFile::ReadGroup | QFile::ReadOther);
    DocumentPrinter printer(documentName(wb));
    preparePage(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer writes the temporary file, never the target directly.
    printer.setOutputFileName(part.fileName());
    const int pages = printWithProgress(wb, printer, QStringLiteral("Esportazione in PDF..."),
                                        wb.dialogParent);
    // A negative count means the printer failed, and 0 means "Annulla" stopped it, which renames
    // nothing and shows no message. A positive count renames the temporary file over the target,
    // and a failed rename is reported like a failed write.
    if (pages < 0 ||
        (pages > 0 &&
         std::rename(QFile::encodeName(part.fileName()).constData(),
                     QFile::encodeName(path).constData()) != 0))
        failed(wb, error);
    wb.editor.setFocus();
}

}  // namespace

DocumentPrinter::DocumentPrinter(const QString& documentName)
    : name_(documentName)
{
    setDocName(documentName);
}

void DocumentPrinter::formatPage(QPainter& painter, bool drawing, QRect& area, int pageNumber)
{
    QFont font = QApplication::font();
    font.setPointSizeF(9);
    // Measured on the printer's device, so the sizes come out in that device's units; `gap` is
    // half a line height.
    const QFontMetrics metrics(font, painter.device());
    const int gap = metrics.height() / 2;
    const QRect header(area.left(), area.top(), area.width(), metrics.height());
    if (drawing) {
        const QString number = QStringLiteral("Pagina %1").arg(pageNumber);
        // The name gets the width left after the page number and two gaps, clamped at 0 for very
        // narrow pages, and is elided in the middle.
        const int nameWidth = header.width() - metrics.horizontalAdvance(number) - 2 * gap;
        painter.save();
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(name_, Qt::ElideMiddle, std::max(nameWidth, 0)));
        painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, number);
        // The rule lies halfway into the gap below the header text.
        const int rule = header.bottom() + gap / 2;
        painter.drawLine(header.left(), rule, header.right(), rule);
        painter.restore();
    }
    // The area shrinks even when nothing is drawn, so pages that are skipped hold the same text as
    // drawn ones and the page numbers match.
    area.setTop(header.bottom() + gap + 1);
}

int PrintText(DocumentPrinter& printer, EditorText& editor, const PrintProgress& progress)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return -1;
    editor.SendScintilla(QsciScintillaBase::SCI_SETPRINTMAGNIFICATION, printer.magnification());
    editor.SendScintilla(QsciScintillaBase::SCI_SETPRINTWRAPMODE, long(printer.wrapMode()));
    // The colours as on screen.
    editor.SendScintilla(QsciScintillaBase::SCI_SETPRINTCOLOURMODE,
                         long(QsciScintillaBase::SC_PRINT_NORMAL));
    const QRect page(0, 0, printer.width(), printer.height());
    // A fromPage of 0 means the range starts at page 1, and a toPage of 0 means no upper limit.
    // For a range of 3..5, pages 1 and 2 are laid out but not drawn.
    const int first = std::max(printer.fromPage(), 1);
    const int last = printer.toPage() > 0 ? printer.toPage() : std::numeric_limits<int>::max();
    long total = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    long position = 0;
    int printed = 0;
    // An empty document still gets its page, with the header.
    for (int number = 1; number <= last && (position < total || number == 1); ++number) {
        // Events run between pages: the text may have been reloaded meanwhile.
        total = std::min(total, long(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)));
        const bool render = number >= first;
        // A new page is started only between drawn pages. If it fails, the painter is ended and -1
        // is returned.
        if (render && printed > 0 && !printer.newPage()) {
            painter.end();
            return -1;
        }
        QRect area = page;
        printer.formatPage(painter, render, area, number);
        // With render false the range is only measured. The result is the position of the first
        // character that did not fit on the page.
        const long next = editor.SendScintilla(QsciScintillaBase::SCI_FORMATRANGE, render, &painter,
                                               area, position, total);
        printed += render ? 1 : 0;
        if (next <= position)  // nothing fits on a page this small
            break;
        position = next;
        // Progress is reported after every page, drawn or skipped. A false answer aborts the
        // printer and returns 0.
        if (progress && !progress(position, total)) {
            printer.abort();
            painter.end();
            return 0;
        }
    }
    painter.end();
    return printed;
}

void installPrintCommands(Workbench& wb)
{
    Commands& c = wb.commands;
    // The handlers keep `wb` by reference, so it must outlive the commands.
    c.setHandler(Cmd::Print, [&wb] { print(wb); });
    c.setHandler(Cmd::PrintPreview, [&wb] { preview(wb); });
    c.setHandler(Cmd::ExportPdf, [&wb] { exportPdf(wb); });
}
