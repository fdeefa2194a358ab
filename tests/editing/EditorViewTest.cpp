/*
 * Tests the editor's view commands against a real main window, reading every result straight back
 * from Scintilla. The page is an HTML file that holds style, script and comment blocks. The tests
 * cover folding, comment toggling by context, indenting with Tab and menu items, and bookmarks
 * that follow edits and wrap. They also cover zoom kept apart from the editor font, and view ticks
 * and zoom saved to a side settings file. Each test loads its text through load(), which clears
 * the undo history, so undo checks count only the steps the command under test made.
 */
#include "support/TestSupport.h"

#include "app/Rooms.h"
#include "editing/ViewCommands.h"
#include "kit/EditorOps.h"
#include "kit/EditorView.h"
#include "kit/Workbench.h"
#include "support/TextLiterals.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

using Sci = QsciScintillaBase;

// A page with something of every kind that folds.
const char* const FoldingPage = "<HTML>\r\n"                 // 0
                                "<HEAD>\r\n"                 // 1
                                "<STYLE>\r\n"                // 2
                                "P { color: red; }\r\n"      // 3
                                "</STYLE>\r\n"               // 4
                                "<SCRIPT>\r\n"               // 5
                                "function f() {\r\n"         // 6
                                "  return 1;\r\n"            // 7
                                "}\r\n"                      // 8
                                "</SCRIPT>\r\n"              // 9
                                "</HEAD>\r\n"                // 10
                                "<BODY>\r\n"                 // 11
                                "<!-- un commento\r\n"       // 12
                                "su due righe -->\r\n"       // 13
                                "<TABLE>\r\n"                // 14
                                "<TR><TD>uno</TD></TR>\r\n"  // 15
                                "</TABLE>\r\n"               // 16
                                "<P>fine<BR></P>\r\n"        // 17
                                "</BODY>\r\n"                // 18
                                "</HTML>\r\n";               // 19

// Fixture that brings the main window up and offers helpers for marked text, fold state, the
// caret's line and margin widths.
class EditorView : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // A test that calls start() again builds a window that reads the saved view state afresh,
        // as TicksAndZoomAreKeptInTheirOwnFile does.
        start();
    }
    EditorText& e() { return *frm->editor(); }
    // Sets the text with an empty undo history; "|" marks the caret, "[" and "]" a selection.
    void load(const char* marked)
    {
        // The "]" is looked for after the "[" is removed, so its index already counts the shift.
        // "<P>[uno]</P>" gives open 3 and close 6, and select(3, 3) covers "uno". A "[" needs a
        // "]" after it.
        QString t = S(marked);
        const qsizetype open = t.indexOf(u'[');
        if (open >= 0) {
            t.remove(open, 1);
            const qsizetype close = t.indexOf(u']');
            t.remove(close, 1);
            setText(t);
            select(int(open), int(close - open));
        } else {
            // With no "|" and no "[", the caret goes to position 0.
            const qsizetype at = t.indexOf(u'|');
            if (at >= 0)
                t.remove(at, 1);
            setText(t);
            select(at >= 0 ? int(at) : 0, 0);
        }
        // Undo can then reach back only to this text, which is why the Comments test can expect no
        // undo to be left after one undo per command.
        e().SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    }
    long lines() { return e().SendScintilla(Sci::SCI_GETLINECOUNT); }
    bool visible(long line) { return e().SendScintilla(Sci::SCI_GETLINEVISIBLE, line) != 0; }
    // Scans every line and keeps those Scintilla reports as not visible, in ascending order, so it
    // can be compared with range().
    QList<long> hiddenLines()
    {
        QList<long> hidden;
        for (long line = 0; line < lines(); ++line) {
            if (!visible(line))
                hidden.append(line);
        }
        return hidden;
    }
    // SCI_GETFOLDEXPANDED is zero for a contracted header, so true here means the fold is closed.
    bool isFolded(long line) { return e().SendScintilla(Sci::SCI_GETFOLDEXPANDED, line) == 0; }
    long caretLine() { return e().SendScintilla(Sci::SCI_LINEFROMPOSITION, CaretPosition(&e())); }
    void caretToLine(long line)
    {
        MoveCaret(&e(), e().SendScintilla(Sci::SCI_POSITIONFROMLINE, line));
    }
    int marginWidth(int margin) { return int(e().SendScintilla(Sci::SCI_GETMARGINWIDTHN, margin)); }
};

// Both ends are included: range(1, 19) holds 19 lines.
QList<long> range(long from, long to)
{
    QList<long> r;
    for (long i = from; i <= to; ++i)
        r.append(i);
    return r;
}

TEST_F(EditorView, ElementsCommentsStyleAndScriptFoldAndUnfoldAllShowsEveryLine)
{
    load(FoldingPage);
    // Styling the whole document (end -1) makes the lexer set the fold levels before they are read
    // below.
    e().SendScintilla(Sci::SCI_COLOURISE, 0L, -1L);
    // Each kind of block is a fold that ends on its closing line.
    for (const auto& [header, last] :
         {std::pair{2L, 4L}, {5L, 9L}, {6L, 8L}, {12L, 13L}, {14L, 16L}, {0L, 19L}}) {
        // Each pair is a header line and the last line of its fold: STYLE 2–4, SCRIPT 5–9, the
        // function 6–8, the comment 12–13, TABLE 14–16 and HTML 0–19.
        EXPECT_TRUE(e().SendScintilla(Sci::SCI_GETFOLDLEVEL, header) & Sci::SC_FOLDLEVELHEADERFLAG)
            << header;
        EXPECT_EQ(e().SendScintilla(Sci::SCI_GETLASTCHILD, header, -1L), last) << header;
    }
    caretToLine(7);
    ASSERT_TRUE(trigger(S("mnuPiegaTutto")));
    EXPECT_EQ(hiddenLines(), range(1, 19));
    // Each fold inside opens one level at a time.
    for (long header : {0L, 1L, 2L, 5L, 6L, 11L, 12L, 14L})
        EXPECT_TRUE(isFolded(header)) << header;
    EXPECT_EQ(caretLine(), 0);  // where the caret can be seen
    e().SendScintilla(Sci::SCI_TOGGLEFOLD, 0L);
    EXPECT_EQ(hiddenLines(), (range(2, 10) + range(12, 18)));

    ASSERT_TRUE(trigger(S("mnuEspandiTutto")));
    EXPECT_TRUE(hiddenLines().isEmpty());
    EXPECT_EQ(e().SendScintilla(Sci::SCI_CONTRACTEDFOLDNEXT, 0L), -1);
    // Folding and unfolding leave the text untouched.
    EXPECT_EQ(text(), S(FoldingPage));
}

TEST_F(EditorView, ACaretPutIntoAFoldOpensIt)
{
    // The window has to be shown and exposed, because the fold is checked only after a repaint and
    // an event pass.
    frm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frm.get()));
    load(FoldingPage);
    trigger(S("mnuPiegaTutto"));
    caretToLine(7);  // as a search or a jump would
    e().repaint();
    QApplication::processEvents();
    EXPECT_TRUE(visible(7));
    EXPECT_FALSE(isFolded(0));
    EXPECT_FALSE(isFolded(6));
    EXPECT_TRUE(isFolded(11));  // the other folds stay as they were
    EXPECT_FALSE(visible(12));
}

TEST_F(EditorView, TheFoldingTickHidesTheMarginAndUnfoldsEverything)
{
    load(FoldingPage);
    // The command list starts with the folding tick on.
    EXPECT_TRUE(frm->commands().isChecked(S("mnuPiegatura")));  // on at the first start
    EXPECT_GT(marginWidth(FoldMargin), 0);
    trigger(S("mnuPiegaTutto"));
    // Turning folding off after folding everything gives the margin zero width and shows every
    // line again.
    trigger(S("mnuPiegatura"));
    EXPECT_FALSE(frm->commands().isChecked(S("mnuPiegatura")));
    EXPECT_EQ(marginWidth(FoldMargin), 0);
    EXPECT_TRUE(hiddenLines().isEmpty());
    // Folding everything needs the margin, to open the folds again: it comes back.
    trigger(S("mnuPiegaTutto"));
    // The command that folds everything turns the tick back on.
    EXPECT_TRUE(frm->commands().isChecked(S("mnuPiegatura")));
    EXPECT_GT(marginWidth(FoldMargin), 0);
    EXPECT_FALSE(hiddenLines().isEmpty());
}

struct CommentCase {
    const char* page;  // "|" the caret, "[" and "]" the selection
    const char* commented;
    // False for the uncommenting cases, where the same command would not give the page back.
    bool togglesBack;  // the same command on the result gives the page back
};

class Comments : public EditorView, public ::testing::WithParamInterface<CommentCase> { };

// Each kind of text, toggled and taken back, one undo step.
TEST_P(Comments, ToggleByContextInOneUndoStep)
{
    // Comments once; if the case toggles back, it comments again to get the page, then undoes that
    // step. The last undo must give the page back with nothing left to undo, so the command made
    // exactly one undo step.
    const CommentCase& c = GetParam();
    load(c.page);
    const QString page = text();
    ASSERT_TRUE(trigger(S("mnuCommenta")));
    EXPECT_EQ(text(), S(c.commented));
    if (c.togglesBack) {
        trigger(S("mnuCommenta"));
        EXPECT_EQ(text(), page);
        e().undo();
        EXPECT_EQ(text(), S(c.commented));
    }
    e().undo();
    EXPECT_EQ(text(), page);
    EXPECT_FALSE(e().isUndoAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    EachContext, Comments,
    ::testing::Values(CommentCase{"<P>uno|</P>\r\n", "<!-- <P>uno</P> -->\r\n", true},
                      CommentCase{"<P>[uno]</P>", "<P><!-- uno --></P>", true},
                      CommentCase{"[<P>a</P>\r\n<P>b</P>\r\n]<P>c</P>",
                                  "<!-- <P>a</P>\r\n<P>b</P> -->\r\n<P>c</P>", true},
                      CommentCase{"<!-- <P>a</P> -->\r\n[<!-- <P>b</P> -->\r\n<!-- <P>c</P> -->]",
                                  "<!-- <P>a</P> -->\r\n<P>b</P>\r\n<P>c</P>", false},
                      CommentCase{"<STYLE>\r\nP { color: red; }|\r\n</STYLE>",
                                  "<STYLE>\r\n/* P { color: red; } */\r\n</STYLE>", true},
                      CommentCase{"<style>p { color: [red]; }</style>",
                                  "<style>p { color: /* red */; }</style>", true},
                      CommentCase{"<SCRIPT>\r\n[var a = 1;\r\nf(a);]\r\n</SCRIPT>",
                                  "<SCRIPT>\r\n// var a = 1;\r\n// f(a);\r\n</SCRIPT>", true},
                      // A part of a script line comments the line.
                      CommentCase{"<script>\r\n  var [a] = 1;\r\n</script>",
                                  "<script>\r\n  // var a = 1;\r\n</script>", true},
                      // A caret inside a comment takes the whole comment away.
                      CommentCase{"<!-- a\r\nb|\r\nc -->\r\n<P>", "a\r\nb\r\nc\r\n<P>", false},
                      CommentCase{"<style>/* p {} |*/</style>", "<style>p {}</style>", false},
                      CommentCase{"citt\xC3\xA0 <B>|sì</B>", "<!-- citt\xC3\xA0 <B>sì</B> -->",
                                  true}));

TEST_F(EditorView, CommentKeepsTheSelectionOverTheCommentedText)
{
    load("<P>[uno]</P>");
    trigger(S("mnuCommenta"));
    // The selection grows to take in the markers that were added.
    EXPECT_EQ(e().selectedText(), S("<!-- uno -->"));
    load("a\r\n[b\r\nc]\r\nd");
    trigger(S("mnuCommenta"));
    EXPECT_EQ(e().selectedText(), S("<!-- b\r\nc -->"));
    load("ab|c");
    trigger(S("mnuCommenta"));
    EXPECT_EQ(text(), S("<!-- abc -->"));
    // "<!-- " adds five characters before the caret, which stood at 2, so it ends at 7.
    EXPECT_EQ(caret(), 7);  // still between b and c
}

TEST_F(EditorView, TabAndShiftTabShiftTheSelectedLinesInOneUndoStep)
{
    // The selection ends at the start of "tre", so only the first two lines are shifted.
    load("[uno\r\n  due\r\n]tre");
    QTest::keyClick(&e(), Qt::Key_Tab);
    EXPECT_EQ(text(), S("\tuno\r\n\t  due\r\ntre"));
    // The selection is kept, now including the inserted tabs.
    EXPECT_EQ(e().selectedText(), S("\tuno\r\n\t  due\r\n"));
    QTest::keyClick(&e(), Qt::Key_Tab);
    QTest::keyClick(&e(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(text(), S("\tuno\r\n\t  due\r\ntre"));
    QTest::keyClick(&e(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&e(), Qt::Key_Backtab, Qt::ShiftModifier);
    // The first Shift+Tab takes the tab away. The second takes the two spaces from "due" and
    // leaves "uno", which has nothing left to remove, as it is.
    EXPECT_EQ(text(), S("uno\r\ndue\r\ntre"));  // two blanks of the author's, the step less
    // Each key press was its own undo step: this undo brings back the spaces that the last
    // Shift+Tab took.
    e().undo();
    EXPECT_EQ(text(), S("uno\r\n  due\r\ntre"));
    e().undo();
    EXPECT_EQ(text(), S("\tuno\r\n\t  due\r\ntre"));

    // A plain Tab still types a tab, in place of a selection on one line too.
    load("a|b");
    QTest::keyClick(&e(), Qt::Key_Tab);
    EXPECT_EQ(text(), S("a\tb"));
    load("a[bc]d");
    QTest::keyClick(&e(), Qt::Key_Tab);
    // A selection within one line is replaced by the tab, as typing would.
    EXPECT_EQ(text(), S("a\td"));
}

TEST_F(EditorView, IndentItemsWorkOnTheCaretsLine)
{
    load("uno\r\nd|ue\r\ntre");
    trigger(S("mnuRientroPiu"));
    EXPECT_EQ(text(), S("uno\r\n\tdue\r\ntre"));
    // The caret stood at 6 after "uno\r\nd"; the tab inserted at the line start moves it to 7.
    EXPECT_EQ(caret(), 7);  // still between d and u
    trigger(S("mnuRientroMeno"));
    // The second outdent finds no indentation left and changes nothing.
    trigger(S("mnuRientroMeno"));
    EXPECT_EQ(text(), S("uno\r\ndue\r\ntre"));
}

TEST_F(EditorView, BookmarksMoveWithTheTextAndWrapAround)
{
    load("0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9");
    caretToLine(3);
    trigger(S("mnuSegnalibro"));
    caretToLine(7);
    trigger(S("mnuSegnalibro"));
    EXPECT_EQ(BookmarkLines(&e()), (QList<long>{3, 7}));

    MoveCaret(&e(), 0);
    // Two lines inserted at the top move each bookmark down by two, from 3 and 7 to 5 and 9.
    InsertAtSelection(&e(), S("a\r\nb\r\n"));
    EXPECT_EQ(BookmarkLines(&e()), (QList<long>{5, 9}));
    caretToLine(0);
    const auto stops = [this](const char* command, int times) {
        QList<long> at;
        for (int i = 0; i < times; ++i) {
            trigger(S(command));
            at.append(caretLine());
        }
        return at;
    };
    EXPECT_EQ(stops("mnuSegnalibroSucc", 3), (QList<long>{5, 9, 5}));
    EXPECT_EQ(stops("mnuSegnalibroPrec", 3), (QList<long>{9, 5, 9}));

    // A folded bookmark is unfolded to be shown.
    load("<DIV>\r\n<P>a</P>\r\n</DIV>\r\n<P>b</P>");
    EXPECT_TRUE(BookmarkLines(&e()).isEmpty());  // a new page, no old bookmarks
    caretToLine(1);
    trigger(S("mnuSegnalibro"));
    trigger(S("mnuPiegaTutto"));
    ASSERT_FALSE(visible(1));
    caretToLine(3);
    trigger(S("mnuSegnalibroSucc"));
    EXPECT_EQ(caretLine(), 1);
    EXPECT_TRUE(visible(1));

    trigger(S("mnuSegnalibro"));
    EXPECT_TRUE(BookmarkLines(&e()).isEmpty());
    trigger(S("mnuSegnalibroSucc"));  // none: nothing moves
    EXPECT_EQ(caretLine(), 1);
    caretToLine(0);
    trigger(S("mnuSegnalibro"));
    caretToLine(2);
    trigger(S("mnuSegnalibro"));
    // Takes away both bookmarks just set at once.
    trigger(S("mnuSegnalibriVia"));
    EXPECT_TRUE(BookmarkLines(&e()).isEmpty());
}

TEST_F(EditorView, ZoomLeavesTheEditorFontAloneAndTheLineNumbersFollow)
{
    load("<P>uno</P>");
    const QFont font = e().editorFont();
    const int numbers = marginWidth(0);
    trigger(S("mnuZoomPiu"));
    trigger(S("mnuZoomPiu"));
    // Two steps in give zoom level 2, while the editor font itself stays as it was.
    EXPECT_EQ(Zoom(&e()), 2);
    EXPECT_EQ(e().editorFont(), font);
    // The line-number margin, margin 0, widens with the zoom so the numbers still fit.
    EXPECT_GT(marginWidth(0), numbers);
    // The font buttons change the font, not the zoom.
    trigger(S("Image1(23)"));
    EXPECT_EQ(Zoom(&e()), 2);
    EXPECT_GT(e().editorFont().pointSizeF(), font.pointSizeF());
    trigger(S("Image1(25)"));
    trigger(S("mnuZoomNormale"));
    EXPECT_EQ(Zoom(&e()), 0);
    EXPECT_EQ(marginWidth(0), numbers);
    // Forty steps out stop at SmallestZoom rather than going below it.
    for (int i = 0; i < 40; ++i)
        trigger(S("mnuZoomMeno"));
    EXPECT_EQ(Zoom(&e()), SmallestZoom);

    // Ctrl and the wheel.
    SetZoom(&e(), 0);
    const QPoint at(40, 10);
    // One wheel notch away from the user (angle delta 120) with Control held zooms in.
    QWheelEvent wheel(at, e().viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(e().viewport(), &wheel);
    EXPECT_GT(Zoom(&e()), 0);
    EXPECT_EQ(e().editorFont(), font);
}

TEST_F(EditorView, TicksAndZoomAreKeptInTheirOwnFile)
{
    // Off at the first start, but folding.
    const char* ticks[] = {"mnuACapo", "mnuSpazi", "mnuFineRiga", "mnuGuideRientro"};
    for (const char* t : ticks)
        EXPECT_FALSE(frm->commands().isChecked(S(t))) << t;
    // Returns "none" when the file does not exist, so the comparison below holds whether or not
    // the file was ever written.
    const auto settingsFile = [this] {
        QFile f(dir.filePath(S("Editor.ini")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("none");
    };
    const QByteArray settings = settingsFile();
    for (const char* t : ticks)
        trigger(S(t));
    trigger(S("mnuPiegatura"));
    trigger(S("mnuZoomPiu"));
    trigger(S("mnuZoomPiu"));
    EXPECT_EQ(e().wrapMode(), QsciScintilla::WrapWord);
    EXPECT_EQ(e().whitespaceVisibility(), QsciScintilla::WsVisible);
    EXPECT_TRUE(e().eolVisibility());
    EXPECT_NE(e().SendScintilla(Sci::SCI_GETINDENTATIONGUIDES), 0);
    // Changing ticks and zoom must not rewrite Editor.ini.
    EXPECT_EQ(settingsFile(), settings);

    QSettings file(dir.filePath(S("EditorVista.ini")), QSettings::IniFormat);
    // The values are stored as text in EditorVista.ini.
    EXPECT_EQ(file.value(S("ACapoAutomatico")).toString(), S("true"));
    EXPECT_EQ(file.value(S("Piegatura")).toString(), S("false"));
    EXPECT_EQ(file.value(S("Zoom")).toString(), S("2"));

    // The next start shows the page as it was left.
    start();
    for (const char* t : ticks)
        EXPECT_TRUE(frm->commands().isChecked(S(t))) << t;
    EXPECT_FALSE(frm->commands().isChecked(S("mnuPiegatura")));
    EXPECT_EQ(e().wrapMode(), QsciScintilla::WrapWord);
    EXPECT_TRUE(e().eolVisibility());
    EXPECT_EQ(marginWidth(FoldMargin), 0);
    EXPECT_EQ(Zoom(&e()), 2);
}

TEST_F(EditorView, AnOddSideFileGivesTheDefaults)
{
    // The window is dropped first, so the next start() reads the file written here.
    frm.reset();
    {
        QFile f(dir.filePath(S("EditorVista.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A value that is not a boolean leaves the wrap tick off, and "0" for folding still gives
        // the default on. "true" for spaces is taken as it stands, and zoom 999 is clamped to
        // LargestZoom.
        f.write("[General]\nACapoAutomatico=forse\nPiegatura=0\nMostraSpazi=true\nZoom=999\n");
    }
    start();
    EXPECT_FALSE(frm->commands().isChecked(S("mnuACapo")));
    EXPECT_TRUE(frm->commands().isChecked(S("mnuPiegatura")));
    EXPECT_TRUE(frm->commands().isChecked(S("mnuSpazi")));
    EXPECT_EQ(Zoom(&e()), LargestZoom);
}

}  // namespace
