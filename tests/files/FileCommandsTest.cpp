/*
 * Drives the main window's file commands through their menu actions, with a scripted platform
 * answering file dialogs and message boxes. Each test then checks the editor text, the document
 * name, the modified flag, the caption and the bytes on disk. The fixture provides start(),
 * helpers for the temporary folder, and the platform.fileNames and platform.answers queues, which
 * dialogs and boxes take in order, so a test queues its answers before it triggers an action. The
 * platform records its calls, so tests can check dialog requests and message texts.
 */
#include "FileTestSupport.h"

#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "kit/FileDialogs.h"

#include <Qsci/qscilexerhtml.h>

#include <QDir>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace {

using FileCommands = FileFixture;

// Caption prefix for a named document; an unnamed one shows a different title, as the tests below
// check.
const QString Caption = QStringLiteral("Editor Html: ");

// Expected text of the confirmation shown before the editor's contents are replaced: string 9003
// of the table, turned into message text by QuoteMarker.
QString confirmationText()
{
    return QuoteMarker::MessageText(StringTable::text(9003));
}

TEST_F(FileCommands, OpenIntoEmptyEditorKeepsEveryByte)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("pagina.htm"), "<P>uno</P>\r\n\r\ndue\nfine\r\n");
    openThroughMenu(p);

    // CR LF, blank lines and a lone LF all reach the editor unchanged.
    EXPECT_EQ(text(), QStringLiteral("<P>uno</P>\r\n\r\ndue\nfine\r\n"));
    EXPECT_EQ(w.document().fileName, p);
    // Until the window is activated, the caption shows only the file name.
    EXPECT_EQ(w.windowTitle(), Caption + QStringLiteral("pagina.htm"));
    EXPECT_FALSE(w.document().modified);
    // Loading is not an undoable edit, so Undo cannot empty a page that was just opened.
    EXPECT_FALSE(w.editor()->isUndoAvailable());
    // Opening into an empty editor asks nothing.
    EXPECT_TRUE(boxes().isEmpty());

    // Checks the open dialog request: four filters with the first one selected, no proposed name,
    // the htm suffix, and new names allowed (the zero-byte test below uses that).
    const auto dialogs = platform.callsOf(ScriptedPlatform::Kind::OpenFileName);
    ASSERT_EQ(dialogs.size(), 1);
    const Platform::FileRequest& r = dialogs[0].request;
    EXPECT_EQ(r.title, QStringLiteral("Apertura file..."));
    EXPECT_EQ(r.filters.size(), 4);
    EXPECT_EQ(r.filters.value(0), QStringLiteral("Documenti *.HTM (*.htm)"));
    EXPECT_EQ(r.selectedFilter, 0);
    EXPECT_EQ(r.proposedName, QString());
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("htm"));
    EXPECT_TRUE(r.allowNewFile);

    // After activation the caption shows the full path.
    w.activate();
    EXPECT_EQ(w.windowTitle(), Caption + p);
}

// The new page shows from its start, coloured, whatever the previous one showed.
TEST_F(FileCommands, OpenShowsThePageFromItsStart)
{
    MainWindow& w = start();
    w.show();
    QString page;
    // 300 lines of more than 300 characters each, so the view has to scroll both down and right.
    for (int i = 0; i < 300; ++i)
        page += QStringLiteral("<P>riga %1 ").arg(i) + QString(300, QLatin1Char('x')) +
            QStringLiteral("</P>\r\n");
    const QString p = writeFile(QStringLiteral("lunga.htm"), page.toUtf8());
    openThroughMenu(p);
    EditorText& editor = *w.editor();
    // Near the end of the last long line.
    editor.SendScintilla(QsciScintilla::SCI_GOTOPOS,
                         editor.SendScintilla(QsciScintilla::SCI_GETLENGTH) - 8);
    // Preconditions: the view really scrolled down and right, otherwise the reset checked below
    // would prove nothing.
    ASSERT_GT(editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 0);
    ASSERT_GT(editor.SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0);
    // Clears the modified state in Scintilla and in the document; the next open still asks because
    // the editor is not empty, hence the queued Ok.
    editor.SendScintilla(QsciScintilla::SCI_SETSAVEPOINT);
    w.document().modified = false;

    platform.answers.push_back(Platform::Answer::Ok);
    openThroughMenu(writeFile(QStringLiteral("altra.htm"), page.toUtf8()));
    EXPECT_EQ(text(), page);
    EXPECT_EQ(caret(), 0);
    EXPECT_EQ(editor.SendScintilla(QsciScintilla::SCI_GETFIRSTVISIBLELINE), 0);
    EXPECT_EQ(editor.SendScintilla(QsciScintilla::SCI_GETXOFFSET), 0);
    // Position 1 is inside the opening tag, so a Tag style there shows the lexer coloured the new
    // text from its start.
    EXPECT_EQ(editor.SendScintilla(QsciScintilla::SCI_GETSTYLEAT, 1L), QsciLexerHTML::Tag);
}

TEST_F(FileCommands, OpenIntoNonEmptyEditorAsksFirst)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("nuova.htm"), "nuovo testo");
    // setText makes the editor non-empty and the document modified, which is why opening asks.
    setText(QStringLiteral("vecchio"));

    // Cancel on the confirmation keeps the text, the missing name, the modified flag and the
    // untitled caption.
    platform.answers.push_back(Platform::Answer::Cancel);
    openThroughMenu(p);
    EXPECT_EQ(text(), QStringLiteral("vecchio"));
    EXPECT_EQ(w.document().fileName, QString());
    EXPECT_TRUE(w.document().modified);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor html"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Attenzione"));
    EXPECT_EQ(boxes()[0].text, confirmationText());
    // The message keeps CR LF pairs between its paragraphs.
    EXPECT_TRUE(boxes()[0].text.contains(QStringLiteral("editor.\r\n\r\nSei sicuro")));
    EXPECT_EQ(boxes()[0].buttons, Platform::Buttons::OkCancel);

    platform.answers.push_back(Platform::Answer::Ok);
    openThroughMenu(p);
    EXPECT_EQ(text(), QStringLiteral("nuovo testo"));
    EXPECT_EQ(w.document().fileName, p);
    EXPECT_FALSE(w.document().modified);
    // The second open asked again, adding one box.
    EXPECT_EQ(boxes().size(), 2);
}

TEST_F(FileCommands, ZeroByteFileAndNewNameGiveEmptyDocuments)
{
    MainWindow& w = start();
    // A successful open must clear the modified flag, even when the file is empty.
    w.document().modified = true;
    const QString empty = writeFile(QStringLiteral("vuoto.htm"), QByteArray());
    openThroughMenu(empty);
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(w.document().fileName, empty);
    EXPECT_FALSE(w.document().modified);

    // A name the author asked the dialog to create: an empty document with that name.
    const QString fresh = path(QStringLiteral("da creare.htm"));
    openThroughMenu(fresh);
    EXPECT_EQ(w.document().fileName, fresh);
    EXPECT_EQ(w.windowTitle(), Caption + QStringLiteral("da creare.htm"));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(FileCommands, UnreadableFileChangesNothing)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("mia.htm"), "mio");
    openThroughMenu(p);
    setText(QStringLiteral("modificato"));

    // A folder exists but cannot be read as a document.
    const QString folder = path(QStringLiteral("cartella.htm"));
    ASSERT_TRUE(QDir().mkpath(folder));
    platform.answers.push_back(Platform::Answer::Ok);
    openThroughMenu(folder);
    EXPECT_EQ(text(), QStringLiteral("modificato"));
    EXPECT_EQ(w.document().fileName, p);
    EXPECT_EQ(w.windowTitle(), Caption + QStringLiteral("mia.htm"));
    EXPECT_TRUE(w.document().modified);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("HTML Editor"));
    // The error text is the message, a CR LF, the path, a CR LF and the reason.
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Errore nell'apertura del file: \r\n") + folder +
                  QStringLiteral("\r\nÈ una cartella, non un file."));
    EXPECT_EQ(boxes()[0].icon, Platform::Icon::Exclamation);
}

TEST_F(FileCommands, CancelledOpenChangesNothing)
{
    MainWindow& w = start();
    setText(QStringLiteral("testo"));
    // An empty name is what a cancelled dialog returns: nothing changes and no box appears.
    platform.fileNames.push_back(QString());  // Annulla
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileApri")));
    EXPECT_EQ(text(), QStringLiteral("testo"));
    EXPECT_EQ(w.document().fileName, QString());
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(FileCommands, Windows1252RoundTripOfAll256Bytes)
{
    MainWindow& w = start();
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    const QString p = writeFile(QStringLiteral("byte.htm"), bytes);
    openThroughMenu(p);
    // Read by length: QsciScintilla::text() stops at the NUL character in front.
    EXPECT_EQ(TextOfBox(w.editor()).size(), 256);
    // These bytes are not valid UTF-8, so the document is Windows-1252.
    EXPECT_FALSE(w.document().encoding.utf8);

    // A named document is saved without a dialog.
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::SaveFileName).isEmpty());
    // Its one lone LF and one lone CR tie: the final line break is an LF.
    EXPECT_EQ(readFile(p), bytes + "\n");
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(FileCommands, Utf8RoundTrip)
{
    MainWindow& w = start();
    // One file has a mark and CR LF, the other no mark and LF. Both already end with a line break,
    // so a save must give exactly the same bytes, mark included.
    for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBF"
                                               "caff\xC3\xA8 \xE2\x82\xAC\r\n"),
                                    QByteArray("citt\xC3\xA0 \xE4\xB8\xAD\n")}) {
        const QString p = writeFile(QStringLiteral("utf8.htm"), bytes);
        // Emptying the editor first means the second open asks nothing.
        w.editor()->clear();
        openThroughMenu(p);
        EXPECT_TRUE(w.document().encoding.utf8);
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
        EXPECT_EQ(readFile(p), bytes);
    }
}

TEST_F(FileCommands, SaveNewDocumentThroughTheDialog)
{
    MainWindow& w = start();
    setText(QStringLiteral("abc"));
    const QString p = path(QStringLiteral("abc.htm"));
    platform.fileNames.push_back(p);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));

    // A new document's added final line break is CR LF.
    EXPECT_EQ(readFile(p), QByteArray("abc\r\n"));
    EXPECT_EQ(w.document().fileName, p);
    EXPECT_EQ(w.windowTitle(), Caption + QStringLiteral("abc.htm"));
    EXPECT_FALSE(w.document().modified);
    const auto dialogs = platform.callsOf(ScriptedPlatform::Kind::SaveFileName);
    ASSERT_EQ(dialogs.size(), 1);
    const Platform::FileRequest& r = dialogs[0].request;
    // Unlike the open dialog, the save dialog proposes an untitled name and selects the second
    // filter.
    EXPECT_EQ(r.title, QStringLiteral("ZenfoEditor: Salva..."));
    EXPECT_EQ(r.proposedName, QStringLiteral("Senza Titolo"));
    EXPECT_EQ(r.selectedFilter, 1);
    EXPECT_EQ(r.filters.value(1), QStringLiteral("Documenti internet .HTM (*.htm)"));
    EXPECT_EQ(r.defaultSuffix, QStringLiteral("htm"));

    // A named document is written at once, without a dialog.
    setText(QStringLiteral("abcd"));
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_EQ(readFile(p), QByteArray("abcd\r\n"));
    // Still one dialog: the second save used the stored name.
    EXPECT_EQ(platform.callsOf(ScriptedPlatform::Kind::SaveFileName).size(), 1);
    EXPECT_TRUE(boxes().isEmpty());
}

TEST_F(FileCommands, UnencodableCharactersAreSavedAsReferences)
{
    start();
    setText(QString::fromUtf8("<P>ā € 中</P>"));
    const QString p = path(QStringLiteral("ref.htm"));
    platform.fileNames.push_back(p);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSaveAs")));
    // A new document is saved as Windows-1252: the euro sign fits as byte 0x80, while U+0101 and
    // U+4E2D become &#257; and &#20013;.
    EXPECT_EQ(readFile(p), QByteArray("<P>&#257; \x80 &#20013;</P>\r\n"));
}

TEST_F(FileCommands, CancelledSaveAsChangesNothing)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("sito.htm"), "sito");
    openThroughMenu(p);
    setText(QStringLiteral("cambiato"));
    platform.fileNames.push_back(QString());  // Annulla
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSaveAs")));

    EXPECT_EQ(w.document().fileName, p);
    EXPECT_EQ(w.windowTitle(), Caption + QStringLiteral("sito.htm"));
    // The file on disk is untouched, and the document keeps its name, caption and modified flag.
    EXPECT_EQ(readFile(p), QByteArray("sito"));
    EXPECT_TRUE(w.document().modified);
    const auto dialogs = platform.callsOf(ScriptedPlatform::Kind::SaveFileName);
    ASSERT_EQ(dialogs.size(), 1);
    // Save As proposes the current file's name.
    EXPECT_EQ(dialogs[0].request.proposedName, QStringLiteral("sito.htm"));
}

TEST_F(FileCommands, ReplacingAnExistingFileAsksFirst)
{
    MainWindow& w = start();
    setText(QStringLiteral("nuovo"));
    const QString existing = writeFile(QStringLiteral("esiste.htm"), "vecchio");
    const QString other = path(QStringLiteral("altro.htm"));
    // Two dialog answers in order: first the existing file, then, after the refusal, another name.
    platform.fileNames = {existing, other};
    platform.answers.push_back(Platform::Answer::No);  // back to the dialog
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSaveAs")));

    // No leaves the existing file alone and reopens the dialog, which proposes the refused name in
    // its folder; the save then goes to the other name.
    EXPECT_EQ(readFile(existing), QByteArray("vecchio"));
    EXPECT_EQ(readFile(other), QByteArray("nuovo\r\n"));
    EXPECT_EQ(w.document().fileName, other);
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("ZenfoEditor: Salva..."));
    EXPECT_EQ(boxes()[0].text,
              QString::fromUtf8("esiste.htm esiste già.\r\nSostituire il file esistente?"));
    EXPECT_EQ(boxes()[0].buttons, Platform::Buttons::YesNo);
    const auto dialogs = platform.callsOf(ScriptedPlatform::Kind::SaveFileName);
    ASSERT_EQ(dialogs.size(), 2);
    EXPECT_EQ(dialogs[1].request.proposedName, QStringLiteral("esiste.htm"));
    EXPECT_EQ(dialogs[1].request.directory, dir.path());

    // This time Yes replaces the existing file.
    platform.fileNames = {existing};
    platform.answers.push_back(Platform::Answer::Yes);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSaveAs")));
    EXPECT_EQ(readFile(existing), QByteArray("nuovo\r\n"));
}

TEST_F(FileCommands, FailedSaveKeepsNameCaptionAndFlag)
{
    MainWindow& w = start();
    setText(QStringLiteral("prezioso"));
    // A path under a regular file cannot be written, even by root.
    const QString blocker = writeFile(QStringLiteral("file"), "x");
    // The parent of this path is a regular file, so the write fails on any system.
    const QString p = blocker + QStringLiteral("/pagina.htm");
    platform.fileNames.push_back(p);
    // Queued for the error box that the failure shows.
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));

    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes()[0].title, QStringLiteral("Zenfo!HTML Editor"));
    // The message, then why and what to do, each on a line of its own.
    EXPECT_EQ(boxes()[0].text,
              QStringLiteral("Errore nel salvataggio del file: \r\n") + p +
                  QStringLiteral("\r\nLa cartella del file non esiste più.\r\nUsare Salva "
                                 "come... per scegliere un'altra cartella."));
    EXPECT_EQ(boxes()[0].icon, Platform::Icon::Exclamation);
    // A failed first save leaves the document unnamed, modified and with its text intact; the
    // chosen name is not kept.
    EXPECT_EQ(w.document().fileName, QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor html"));
    EXPECT_TRUE(w.document().modified);
    EXPECT_EQ(text(), QStringLiteral("prezioso"));
}

TEST_F(FileCommands, SaveKeepsALinkAndTheFilesPermissions)
{
    MainWindow& w = start();
    const QString target = writeFile(QStringLiteral("vero.htm"), "vecchio");
    // Unusual mode bits, so a save that made a new file with default permissions would show here.
    const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(target, permissions));
    const QString link = path(QStringLiteral("collegamento.htm"));
    // Skipped where the file system cannot make symbolic links.
    if (!QFile::link(target, link))
        GTEST_SKIP() << "no symbolic links here";
    openThroughMenu(link);
    setText(QStringLiteral("nuovo"));
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));

    EXPECT_TRUE(boxes().isEmpty());
    EXPECT_EQ(w.document().fileName, link);
    // The save wrote through the link into its target instead of replacing the link with a regular
    // file.
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link stays a link";
    EXPECT_EQ(readFile(target), QByteArray("nuovo\r\n"));
    // The user bits are masked off because Qt reports them for the current user next to the owner
    // bits; what is left must equal the mode set above.
    const auto modeBits = QFile::permissions(target) &
        ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    EXPECT_EQ(modeBits, permissions);
}

#ifdef Q_OS_LINUX
TEST_F(FileCommands, ReadOnlyFileIsNotReplaced)
{
    // Root ignores file modes, so the save would succeed and the test would prove nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("sola lettura.htm"), "originale");
    openThroughMenu(p);
    // The file is made read-only only after opening, so it is the save that meets the permission.
    ASSERT_TRUE(QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadGroup));
    setText(QStringLiteral("cambiato"));
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));

    // The original contents stay, and the failure is reported with a reason about permissions.
    EXPECT_EQ(readFile(p), QByteArray("originale"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].text.startsWith(QStringLiteral("Errore nel salvataggio del file: \r\n") +
                                           p + QStringLiteral("\r\nNon si hanno i permessi")));
    EXPECT_TRUE(w.document().modified);
}

TEST_F(FileCommands, SaveFailingMidWriteKeepsTheOldFile)
{
    MainWindow& w = start();
    const QByteArray old = "<P>la versione salvata</P>\r\n";
    const QString p = writeFile(QStringLiteral("grande.htm"), old);
    openThroughMenu(p);
    // 200000 characters are far beyond the 4096-byte limit, so the write stops part way.
    setText(QString(200000, u'x'));
    {
        // The save must run inside this scope, while the lowered limit holds; the results are
        // checked after it ends.
        FileSizeLimit limit(4096);
        if (!limit.ok())
            GTEST_SKIP() << "cannot lower the file size limit here";
        platform.answers.push_back(Platform::Answer::Ok);
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    }
    // The old file is intact and no other file with its name prefix is left in the folder.
    EXPECT_EQ(readFile(p), old);
    EXPECT_EQ(boxes().size(), 1);
    EXPECT_TRUE(w.document().modified);
    const QStringList left = QDir(dir.path()).entryList({QStringLiteral("grande*")}, QDir::Files);
    EXPECT_EQ(left, QStringList{QStringLiteral("grande.htm")}) << "no temporary file left";
}
#endif

TEST_F(FileCommands, NewDocumentAsksEvenWhenEmpty)
{
    MainWindow& w = start();
    const QString p = writeFile(QStringLiteral("vecchio.htm"), "vecchio");
    openThroughMenu(p);

    platform.answers.push_back(Platform::Answer::Cancel);
    // Image1(5) starts a new document, and it asks even though the page is named and unchanged.
    ASSERT_TRUE(trigger(QStringLiteral("Image1(5)")));
    EXPECT_EQ(text(), QStringLiteral("vecchio"));
    EXPECT_EQ(w.document().fileName, p);

    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("Image1(5)")));
    EXPECT_EQ(text(), QString());
    EXPECT_EQ(w.document().fileName, QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor Html: Nuovo Documento"));
    EXPECT_TRUE(w.document().modified);  // emptying a text is a change
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes()[1].text, confirmationText());

    // Undo brings a hasty "Nuovo" back.
    w.editor()->undo();
    EXPECT_EQ(text(), QStringLiteral("vecchio"));

    // With the editor already empty, it still asks: a third box.
    w.editor()->clear();
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("Image1(5)")));
    EXPECT_EQ(boxes().size(), 3);
}

TEST_F(FileCommands, CommandLineOpensThePath)
{
    const QString p = writeFile(QStringLiteral("la mia pagina.htm"), "<HTML>\r\n");
    // The path contains blanks; it must open whether it is passed whole, in quotes, or split at
    // the blanks into several arguments.
    const struct {
        const char* name;
        QStringList arguments;
    } cases[] = {
        {"plain", {p}},
        {"quoted", {u'"' + p + u'"'}},
        {"split at blanks", p.split(u' ')},
    };
    for (const auto& c : cases) {
        // Drops the calls recorded by the previous case's window.
        platform.calls.clear();
        MainWindow& w = start(c.arguments);
        EXPECT_EQ(text(), QStringLiteral("<HTML>\r\n")) << c.name;
        EXPECT_EQ(w.document().fileName, p) << c.name;
        EXPECT_EQ(w.windowTitle(), Caption + QStringLiteral("la mia pagina.htm")) << c.name;
        EXPECT_FALSE(w.document().modified) << c.name;
        EXPECT_TRUE(boxes().isEmpty()) << c.name;
        // Destroys the window, so the next case starts a fresh one.
        frm.reset();
    }
}

TEST_F(FileCommands, CommandLineRelativePathBecomesFull)
{
    writeFile(QStringLiteral("file.htm"), "ciao");
    const QString previous = QDir::currentPath();
    // The relative name is resolved against the current folder at start; that folder is set to the
    // temporary one and restored right after.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    MainWindow& w = start({QStringLiteral("file.htm")});
    QDir::setCurrent(previous);
    EXPECT_EQ(text(), QStringLiteral("ciao"));
    EXPECT_EQ(w.windowTitle(), Caption + QStringLiteral("file.htm"));
    // The stored name is the full path, while the caption shows only the file name.
    EXPECT_EQ(w.document().fileName, path(QStringLiteral("file.htm")));
}

TEST_F(FileCommands, DocumentWithNulCharactersIsKeptWhole)
{
    MainWindow& w = start();
    // The explicit length 12 keeps the bytes after the NUL; the text already ends in CR LF, so
    // saving adds nothing.
    const QByteArray bytes("prima\0dopo\r\n", 12);
    const QString p = writeFile(QStringLiteral("nul.htm"), bytes);
    openThroughMenu(p);
    EXPECT_EQ(w.editor()->length(), 12);
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_EQ(readFile(p), bytes);
}

// A page opened and saved without an edit is the same file, byte for byte; a text that does not
// end with a line break gets one, in the document's own form.
TEST_F(FileCommands, SavingAddsAFinalLineBreakOnlyWhereNoneIs)
{
    // Each case gives the file bytes and the bytes after a save. The added break is the file's
    // most common line end, CR LF when there is none, and nothing is added to an empty file or to
    // a lone mark. For example, "mostly LF" has one CR LF and two LF, so it gets an LF.
    const struct {
        const char* name;
        QByteArray bytes;
        QByteArray saved;
    } cases[] = {
        {"CR LF", "<P>uno</P>\r\n<P>due</P>\r\n", "<P>uno</P>\r\n<P>due</P>\r\n"},
        {"LF", "<P>uno</P>\n<P>due</P>\n", "<P>uno</P>\n<P>due</P>\n"},
        {"CR", "uno\rdue\r", "uno\rdue\r"},
        {"empty lines at the end", "uno\r\n\r\n\r\n", "uno\r\n\r\n\r\n"},
        {"empty file", "", ""},
        {"only a mark", "\xEF\xBB\xBF", "\xEF\xBB\xBF"},
        {"UTF-8 with a mark",
         "\xEF\xBB\xBF"
         "caff\xC3\xA8\n",
         "\xEF\xBB\xBF"
         "caff\xC3\xA8\n"},
        {"no line end", "<P>uno</P>", "<P>uno</P>\r\n"},
        {"LF, last line open", "uno\ndue", "uno\ndue\n"},
        {"CR, last line open", "uno\rdue", "uno\rdue\r"},
        {"mostly LF", "a\r\nb\nc\nd", "a\r\nb\nc\nd\n"},
    };
    MainWindow& w = start();
    for (const auto& c : cases) {
        const QString p = writeFile(QStringLiteral("pagina.htm"), c.bytes);
        // Emptying the editor means the next open asks nothing.
        w.editor()->clear();
        openThroughMenu(p);
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva"))) << c.name;
        EXPECT_EQ(readFile(p), c.saved) << c.name;
        // And again: nothing grows.
        ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva"))) << c.name;
        EXPECT_EQ(readFile(p), c.saved) << c.name;
    }
    EXPECT_TRUE(boxes().isEmpty());
}

// Enter types the document's line end, and a save ends the text with it: detected on opening,
// set by the two conversions, CR LF for a new page.
TEST_F(FileCommands, LineEndsFollowTheDocument)
{
    MainWindow& w = start();
    EditorText* e = w.editor();
    // Types text at the end, then a break through Scintilla's newline command so that it uses the
    // editor's line-end mode, then "fine" on the new line, which leaves the last line open.
    auto typeLine = [&](const QString& t) {
        e->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
        e->insert(t);
        e->SendScintilla(QsciScintilla::SCI_DOCUMENTEND);
        e->SendScintilla(QsciScintilla::SCI_NEWLINE);
        e->insert(QStringLiteral("fine"));
    };
    const QString p = writeFile(QStringLiteral("unix.htm"), "uno\ndue\n");
    openThroughMenu(p);
    typeLine(QStringLiteral("tre"));
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    // The LF file types LF, and the save ends the open last line with LF.
    EXPECT_EQ(readFile(p), QByteArray("uno\ndue\ntre\nfine\n"));

    // mnuUtoD turns the whole text into CR LF and makes CR LF the typed line end; mnuDtoU does the
    // reverse below.
    ASSERT_TRUE(trigger(QStringLiteral("mnuUtoD")));
    typeLine(QString());
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_EQ(readFile(p), QByteArray("uno\r\ndue\r\ntre\r\nfine\r\nfine\r\n"));

    ASSERT_TRUE(trigger(QStringLiteral("mnuDtoU")));
    typeLine(QString());
    ASSERT_TRUE(trigger(QStringLiteral("mnuFileSalva")));
    EXPECT_EQ(readFile(p), QByteArray("uno\ndue\ntre\nfine\nfine\nfine\n"));

    // A new page has CR LF again.
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("Image1(5)")));
    typeLine(QStringLiteral("nuova"));
    // A new document types CR LF; nothing is saved here, so the text has no final break yet.
    EXPECT_EQ(text(), QStringLiteral("nuova\r\nfine"));
}

}  // namespace
