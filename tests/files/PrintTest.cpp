/*
 * Drives the print, print preview and PDF export commands of the main window through the scripted
 * platform, and checks the resulting PDFs with poppler-utils tools run as child processes. The
 * Printing fixture opens a page of numbered lines and reads the page count with pdfinfo and the
 * text of each page with pdftotext. checkPrint then compares headers, line numbers and page count.
 * Each test queues file names, answers, print-dialog callbacks or dialog runners before it
 * triggers a command, because the platform hands them out in order during that call.
 */
#include "FileTestSupport.h"

#include "core/CommandNames.h"
#include "files/DocumentPrint.h"

#include <QApplication>
#include <QDir>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

namespace {

class Printing : public FileFixture {
protected:
    // A page of `lines` numbered lines, opened in the editor.
    QString openPage(int lines)
    {
        // Every line ends with CRLF, so a page of n lines has n line breaks and the editor shows n
        // + 1 lines.
        QByteArray bytes;
        for (int i = 1; i <= lines; ++i)
            bytes += "<P>riga " + QByteArray::number(i) + "</P>\r\n";
        const QString p = writeFile(QStringLiteral("pagina.htm"), bytes);
        start({p});
        return p;
    }

    // What a tool of poppler-utils prints for `pdf`.
    static QString poppler(const QString& tool, const QStringList& arguments)
    {
        QProcess p;
        p.start(tool, arguments);
        // A timeout after 60 seconds or a nonzero exit records a failure and returns empty text,
        // so callers then see zero pages or no lines instead of stopping.
        if (!p.waitForFinished(60000) || p.exitCode() != 0) {
            ADD_FAILURE() << tool.toStdString() << " failed (poppler-utils, see ./dev): "
                          << p.readAllStandardError().toStdString();
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static int pageCount(const QString& pdf)
    {
        // Multiline mode finds the "Pages:" line anywhere in the pdfinfo output. If it is missing,
        // the empty capture converts to 0.
        static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                              QRegularExpression::MultilineOption);
        return pages.match(poppler(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
    }
    // The text of each page, in reading order, blanks squeezed, empty lines left out.
    static QList<QStringList> pageLines(const QString& pdf)
    {
        QList<QStringList> pages;
        const QString text = poppler(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // pdftotext ends each page with a form feed. The empty chunk after the last one has no
        // lines and is dropped.
        for (const QString& page : text.split(u'\f')) {
            QStringList lines;
            for (const QString& line : page.split(u'\n')) {
                if (!line.simplified().isEmpty())
                    lines << line.simplified();
            }
            if (!lines.isEmpty())
                pages << lines;
        }
        return pages;
    }

    // Checks a PDF of the page of `lines` lines: every page has its header, the lines are
    // numbered, and there are as many pages as the lines on a page make.
    void checkPrint(const QString& pdf, int lines)
    {
        const QList<QStringList> pages = pageLines(pdf);
        ASSERT_FALSE(pages.isEmpty());
        EXPECT_EQ(pages[0][0], QStringLiteral("pagina.htm Pagina 1"));  // the first line
        EXPECT_EQ(pages[0][1], QStringLiteral("1 <P>riga 1</P>"));
        // The first page holds one header line plus a full page of numbered lines, so subtracting
        // the header gives the lines per page.
        const qsizetype perPage = pages[0].size() - 1;
        // Requiring more than ten lines per page also keeps the division below away from zero.
        ASSERT_GT(perPage, 10);
        // The empty line after the last line break is numbered too.
        const int expected = int((lines + 1 + perPage - 1) / perPage);
        EXPECT_GT(expected, 1);
        EXPECT_EQ(pageCount(pdf), expected);
        ASSERT_EQ(pages.size(), expected);
        for (int i = 0; i < expected; ++i)
            EXPECT_EQ(pages[i][0], QStringLiteral("pagina.htm Pagina %1").arg(i + 1));
        // The last page ends with the last text line and then the bare number of the empty line
        // after it.
        EXPECT_EQ(pages.last().mid(pages.last().size() - 2),
                  (QStringList{QStringLiteral("%1 <P>riga %1</P>").arg(lines),
                               QString::number(lines + 1)}));
    }

    QStringList filesHere() const
    {
        // Hidden files are listed too, so a leftover temporary file beginning with a dot would
        // show up in the .pdf filter of the callers.
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

TEST_F(Printing, ExportToPdfWritesEveryPageWithItsHeader)
{
    openPage(150);
    const QString pdf = path(QStringLiteral("pagina.pdf"));
    // The queued name answers the save dialog that the export opens.
    platform.fileNames.push_back(pdf);
    ASSERT_TRUE(trigger(Cmd::ExportPdf));
    const auto dialogs = platform.callsOf(ScriptedPlatform::Kind::SaveFileName);
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Esporta in PDF"));
    EXPECT_EQ(dialogs[0].request.proposedName, QStringLiteral("pagina.pdf"));
    EXPECT_EQ(dialogs[0].request.directory, dir.path());
    EXPECT_EQ(dialogs[0].request.filters, QStringList{QStringLiteral("Documenti PDF (*.pdf)")});
    checkPrint(pdf, 150);
    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_FALSE(frm->document().modified);
}

TEST_F(Printing, StampaPrintsThroughThePlatformsPrintDialog)
{
    openPage(150);
    const QString pdf = path(QStringLiteral("stampa.pdf"));
    // The callback plays the print dialog. It sends the printer to a PDF file and returns true,
    // which accepts the dialog.
    platform.printDialogs.push_back([&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    ASSERT_TRUE(trigger(Cmd::Print));
    checkPrint(pdf, 150);

    // Cancel in the print dialog prints nothing.
    QFile::remove(pdf);
    platform.printDialogs.push_back([&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Returning false answers the print dialog as Cancel, so no PDF must appear.
        return false;
    });
    ASSERT_TRUE(trigger(Cmd::Print));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::PrintDialog).size(), 2);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(Printing, ThePreviewShowsThePagesThatWouldPrint)
{
    openPage(150);
    const QString pdf = path(QStringLiteral("pagina.pdf"));
    platform.fileNames.push_back(pdf);
    ASSERT_TRUE(trigger(Cmd::ExportPdf));
    const int pages = pageCount(pdf);
    // The runner receives the preview dialog and compares its page count with the exported PDF, so
    // preview and export must paginate alike. It then returns Rejected to close the dialog.
    platform.dialogs.push_back([pages](QDialog& d) {
        EXPECT_EQ(d.objectName(), QStringLiteral("PrintPreview"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Anteprima di stampa"));
        auto* preview = d.findChild<QPrintPreviewWidget*>();
        EXPECT_NE(preview, nullptr);
        if (preview) {
            EXPECT_EQ(preview->pageCount(), pages);
        }
        d.resize(900, 700);
        QApplication::processEvents();
        // A screenshot is saved only when the variable names a folder.
        if (const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR"); !shots.isEmpty())
            d.grab().save(shots + QStringLiteral("/PrintPreview.png"));
        return int(QDialog::Rejected);
    });
    ASSERT_TRUE(trigger(Cmd::PrintPreview));
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::RunDialog).size(), 1);
}

TEST_F(Printing, AnnullaStopsALongPrintAndLeavesTheOldFile)
{
    // 20000 lines make the export long enough for the progress dialog to exist when the timer
    // fires.
    openPage(20000);
    const QString pdf = writeFile(QStringLiteral("vecchio.pdf"), "vecchio");
    platform.fileNames.push_back(pdf);
    platform.answers.push_back(Platform::Answer::Yes);  // replace the file
    QString label;
    // The zero timer fires only once events are processed during the export. A value below the
    // maximum of 1000 shows that the cancel arrives before the export ends.
    QTimer::singleShot(0, frm.get(), [this, &label] {
        auto* progress = frm->findChild<QProgressDialog*>(QStringLiteral("PrintProgress"));
        ASSERT_NE(progress, nullptr);
        label = progress->labelText();
        EXPECT_EQ(progress->maximum(), 1000);
        EXPECT_LT(progress->value(), 1000);
        if (const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR"); !shots.isEmpty()) {
            progress->show();
            progress->grab().save(shots + QStringLiteral("/PrintProgress.png"));
        }
        progress->cancel();
    });
    ASSERT_TRUE(trigger(Cmd::ExportPdf));
    EXPECT_EQ(label, QStringLiteral("Esportazione in PDF..."));
    EXPECT_EQ(readFile(pdf), QByteArray("vecchio"));
    // The filter matches ".pdf" anywhere in a name, so any temporary or partial PDF left beside
    // the old file would fail this check.
    EXPECT_EQ(filesHere().filter(QStringLiteral(".pdf")),
              QStringList{QStringLiteral("vecchio.pdf")});
    ASSERT_EQ(boxes().size(), 1);  // the question about replacing the file, nothing after it
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("vecchio.pdf esiste già.\r\nSostituire il file esistente?"));
}

TEST_F(Printing, CancelAndNoInTheFileDialogsWriteNothing)
{
    openPage(3);
    const QString pdf = writeFile(QStringLiteral("vecchio.pdf"), "vecchio");
    platform.fileNames.push_back(QString());  // Cancel
    ASSERT_TRUE(trigger(Cmd::ExportPdf));
    platform.fileNames.push_back(pdf);  // "No" to replacing it, then Cancel
    platform.answers.push_back(Platform::Answer::No);
    platform.fileNames.push_back(QString());
    ASSERT_TRUE(trigger(Cmd::ExportPdf));
    const auto dialogs = platform.callsOf(ScriptedPlatform::Kind::SaveFileName);
    // There are three dialogs: the first is cancelled, the second picks vecchio.pdf and gets "No",
    // and the third proposes that same name again before being cancelled.
    ASSERT_EQ(dialogs.size(), 3);
    EXPECT_EQ(dialogs[2].request.proposedName, QStringLiteral("vecchio.pdf"));
    EXPECT_EQ(readFile(pdf), QByteArray("vecchio"));
    EXPECT_EQ(filesHere().filter(QStringLiteral(".pdf")),
              QStringList{QStringLiteral("vecchio.pdf")});
}

TEST_F(Printing, ANewDocumentPrintsAsSenzaTitoloAndAnEmptyOneGetsItsPage)
{
    // No document is open, so the export proposes "Senza Titolo.pdf" and uses that name in the
    // header.
    start();
    const QString pdf = path(QStringLiteral("vuoto.pdf"));
    platform.fileNames.push_back(pdf);
    ASSERT_TRUE(trigger(Cmd::ExportPdf));
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::SaveFileName)[0].request.proposedName,
              QStringLiteral("Senza Titolo.pdf"));
    EXPECT_EQ(pageCount(pdf), 1);
    const QList<QStringList> pages = pageLines(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Even an empty document has one numbered line, so the PDF holds a single page with the header
    // and "1".
    EXPECT_EQ(pages[0],
              (QStringList{QStringLiteral("Senza Titolo Pagina 1"), QStringLiteral("1")}));
}

}  // namespace
