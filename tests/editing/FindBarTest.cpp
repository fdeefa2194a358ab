/*
 * Drives the find bar of a shown, active main window through its controls, keys and the Find
 * commands. Each test checks the editor's selection, the bar's or status bar's message, the text
 * and the find indicator. The fixture opens the bar with an explicit set of ticks, then calls
 * finishNow() on the FindController so the sliced search or count ends before anything is
 * asserted. The tests of long searches set the budgets to zero instead, so they can catch the
 * controller busy and stop it. Replace tests also check that each replace is one undo step.
 */
#include "support/TestSupport.h"

#include "app/StatusBar.h"
#include "core/CommandNames.h"
#include "editing/EditorFind.h"
#include "editing/FindBar.h"
#include "editing/FindController.h"
#include "editing/FindMarks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using S = QsciScintilla;

// The find bar of a shown, active main window.
class FindBarTest : public EditorFixture {
protected:
    // The window is shown, given a fixed size and made active, because the tests press keys and
    // check focus and geometry.
    void SetUp() override
    {
        EditorFixture::SetUp();
        start();
        frm->resize(1000, 600);
        frm->show();
        frm->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frm.get()));
        frm->editor()->setFocus();
    }
    EditorText& editor() { return *frm->editor(); }
    FindBar* bar() { return frm->findChild<FindBar*>(FindBar::ObjectName); }
    // The controller is looked up as a child of the editor, not of the bar.
    FindController& find() { return *editor().findChild<FindController*>(); }
    void load(const QString& t)
    {
        setText(t);
        editor().SendScintilla(S::SCI_EMPTYUNDOBUFFER);
        // The caret goes to 0, so each search starts from the top of the page.
        editor().SendScintilla(S::SCI_GOTOPOS, 0L);
    }
    template <typename T> T* control(const char* name)
    {
        // Controls are found by object name among the bar's children.
        T* c = bar()->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void tick(const char* name, bool on) { control<QCheckBox>(name)->setChecked(on); }
    void press(const char* name) { control<QPushButton>(name)->click(); }
    // Opens the bar and searches for `pattern` with the ticks given.
    void open(const QString& pattern, std::initializer_list<const char*> ticks = {})
    {
        trigger(Cmd::Find);
        ASSERT_NE(bar(), nullptr);
        // All four ticks are set on every call, so ticks from an earlier case never carry over;
        // WrapChk is not in the list and keeps its state.
        for (const char* t : {"MatchCaseChk", "WholeWordChk", "RegexChk", "InSelectionChk"}) {
            bool on = false;
            for (const char* wanted : ticks)
                on = on || std::string_view(wanted) == t;
            tick(t, on);
        }
        bar()->setPattern(pattern);
        // Lets the count started by the new pattern finish, so message() already holds the number
        // of matches.
        find().finishNow();
    }
    void setReplacement(const QString& text)
    {
        control<QComboBox>("ReplaceCmb")->setEditText(text);
    }
    QString message() { return bar()->message(); }
    // The selection in characters: (start, length).
    std::pair<int, int> selection()
    {
        const long a = editor().SendScintilla(S::SCI_GETSELECTIONSTART);
        const long b = editor().SendScintilla(S::SCI_GETSELECTIONEND);
        return {int(editor().SendScintilla(S::SCI_COUNTCHARACTERS, 0L, a)),
                int(editor().SendScintilla(S::SCI_COUNTCHARACTERS, a, b))};
    }
    bool marked(long byte)
    {
        // Takes a byte position; in the ASCII page of OnlyTheMatchesOnScreenAreMarked it equals
        // the character index.
        return editor().SendScintilla(S::SCI_INDICATORVALUEAT, EditorFind::MarkIndicator, byte) !=
            0;
    }
    void findNext()
    {
        // The search after the command may run in slices, so it is finished before the selection
        // is read.
        trigger(Cmd::FindNext);
        find().finishNow();
    }
};

TEST_F(FindBarTest, FindsWithEachOption)
{
    // In characters: the three spellings of the city word start at 0, 6 and 12, "cittadino" at 18,
    // "<b>12</b>" at 28 (length 9) and "<b>345</b>" at 38 (length 10).
    const QString text = QString::fromUtf8("Città città CITTÀ cittadino <b>12</b> <b>345</b>");
    struct Case {
        const char* name;
        const char* pattern;
        std::initializer_list<const char*> ticks;
        QList<int> starts;  // where the matches begin, in characters
        QList<int> lengths;
        const char* count;
    };
    const Case cases[] = {
        {"any case", "città", {}, {0, 6, 12}, {5, 5, 5}, "3 corrispondenze"},
        {"match case", "città", {"MatchCaseChk"}, {6}, {5}, "1 corrispondenza"},
        {"accented capital", "CITTÀ", {}, {0, 6, 12}, {5, 5, 5}, "3 corrispondenze"},
        {"accented, whole word",
         "Città",
         {"WholeWordChk"},
         {0, 6, 12},
         {5, 5, 5},
         "3 corrispondenze"},
        {"regex, accented letter", "^citt(à|a)", {"RegexChk"}, {0}, {5}, "1 corrispondenza"},
        {"part of a word", "citta", {}, {18}, {5}, "1 corrispondenza"},
        {"whole word", "citta", {"WholeWordChk"}, {}, {}, "Nessuna corrispondenza"},
        {"regex", "<b>(\\d+)</b>", {"RegexChk"}, {28, 38}, {9, 10}, "2 corrispondenze"},
        {"regex ignoring case",
         "CITT\\S",
         {"RegexChk"},
         {0, 6, 12, 18},
         {5, 5, 5, 5},
         "4 corrispondenze"},
        // The editor's own words decide: "Citt" ends inside a word, "cittadino" does not.
        {"regex whole word",
         "citt[a-z]*",
         {"RegexChk", "WholeWordChk"},
         {18},
         {9},
         "1 corrispondenza"},
    };
    // Each case reloads the text, which puts the caret back at 0 and clears the undo history.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(text);
        open(QString::fromUtf8(c.pattern), c.ticks);
        EXPECT_EQ(message(), QString::fromUtf8(c.count));
        for (qsizetype i = 0; i < c.starts.size(); ++i) {
            findNext();
            EXPECT_EQ(selection(), std::make_pair(c.starts[i], c.lengths[i])) << i;
        }
        // One more search past the last match wraps to the first one and says so.
        if (!c.starts.isEmpty()) {
            findNext();  // round to the first again
            EXPECT_EQ(selection(), std::make_pair(c.starts[0], c.lengths[0]));
            EXPECT_TRUE(message().startsWith(QStringLiteral("Ricominciato dall'inizio")));
        }
    }
}

TEST_F(FindBarTest, AnInvalidPatternIsNamedAndNothingMoves)
{
    load(QStringLiteral("uno (due) tre"));
    // Selects the one character at 2 so that any move is seen.
    editor().SendScintilla(S::SCI_SETSEL, 2L, 3L);
    open(QStringLiteral("(due"), {"RegexChk"});
    EXPECT_EQ(
        message(),
        QStringLiteral("Espressione regolare non valida: parentesi tonde ( ) non bilanciate"));
    // With an invalid pattern neither a search nor a replace of all does anything: the selection
    // stays at (2, 1), the text stays the same and nothing is marked.
    findNext();
    press("ReplaceAllCmd");
    EXPECT_EQ(selection(), std::make_pair(2, 1));
    EXPECT_EQ(text(), QStringLiteral("uno (due) tre"));
    EXPECT_FALSE(marked(4));
    // The same text as a plain pattern is found.
    tick("RegexChk", false);
    findNext();
    // Read as plain text, "(due" is found at 4 with its 4 characters.
    EXPECT_EQ(selection(), std::make_pair(4, 4));
}

TEST_F(FindBarTest, WrapAroundBothWaysAndItsTick)
{
    load(QStringLiteral("ab ab ab"));
    open(QStringLiteral("ab"));
    // The caret goes to the end of the text, after the last match.
    editor().SendScintilla(S::SCI_GOTOPOS, 8L);
    findNext();
    EXPECT_EQ(selection(), std::make_pair(0, 2));
    EXPECT_TRUE(message().startsWith(QStringLiteral("Ricominciato dall'inizio")));
    // Searching back from the match at 0 wraps to the last match, at 6.
    trigger(Cmd::FindPrevious);
    find().finishNow();
    EXPECT_EQ(selection(), std::make_pair(6, 2));
    EXPECT_TRUE(message().startsWith(QStringLiteral("Ricominciato dalla fine")));

    tick("WrapChk", false);
    findNext();
    // With wrap off, the search past the last match finds nothing and leaves the selection where
    // it was.
    EXPECT_EQ(selection(), std::make_pair(6, 2));
    EXPECT_EQ(message(), QStringLiteral("Nessun'altra corrispondenza fino alla fine"));
    editor().SendScintilla(S::SCI_GOTOPOS, 0L);
    trigger(Cmd::FindPrevious);
    find().finishNow();
    // Searching back from 0 finds nothing and leaves the empty selection at 0.
    EXPECT_EQ(selection(), std::make_pair(0, 0));
    EXPECT_EQ(message(), QStringLiteral("Nessun'altra corrispondenza fino all'inizio"));
}

TEST_F(FindBarTest, InTheSelectionOnly)
{
    load(QStringLiteral("x uno x\r\nx due x\r\nx tre x\r\n"));
    // Ticking without a selection is refused with a word why.
    open(QStringLiteral("x"));
    tick("InSelectionChk", true);
    EXPECT_FALSE(control<QCheckBox>("InSelectionChk")->isChecked());
    EXPECT_EQ(message(), QStringLiteral("Selezionare prima il testo in cui cercare"));

    // Each line is 9 characters with its CRLF, so the second line's "x due x" spans 9 to 16.
    SelectChars(editor(), 9, 7);  // "x due x"
    tick("InSelectionChk", true);
    // Ticking with a selection starts a new count limited to it, finished here before the message
    // is read.
    find().finishNow();
    EXPECT_EQ(message(), QStringLiteral("2 corrispondenze nella selezione"));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(9, 1));
    findNext();
    EXPECT_EQ(selection(), std::make_pair(15, 1));
    findNext();
    // Only the two matches at 9 and 15 are found; after the second, the search wraps inside the
    // selection.
    EXPECT_EQ(selection(), std::make_pair(9, 1));  // round within the selection
    // Screenshots are written only when ZENFO_SHOT_DIR is set.
    const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
    if (!shots.isEmpty())
        frm->grab().save(shots + QStringLiteral("/FindBar_selection.png"));

    setReplacement(QStringLiteral("YY"));
    press("ReplaceAllCmd");
    EXPECT_TRUE(message().startsWith(QStringLiteral("Sostituite 2 corrispondenze")));
    EXPECT_EQ(text(), QStringLiteral("x uno x\r\nYY due YY\r\nx tre x\r\n"));
    // The range kept to grew with the replacements.
    EXPECT_EQ(EditorFind::scope(&editor()), std::make_pair(qint64(9), qint64(18)));
    // One undo takes back both replacements.
    editor().undo();
    EXPECT_EQ(text(), QStringLiteral("x uno x\r\nx due x\r\nx tre x\r\n"));
}

TEST_F(FindBarTest, ReplaceOneAtATime)
{
    load(QStringLiteral("uno due uno due uno"));
    open(QStringLiteral("uno"));
    setReplacement(QStringLiteral("tre"));
    press("ReplaceCmd");  // the selection is no match yet: it is only found
    EXPECT_EQ(text(), QStringLiteral("uno due uno due uno"));
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    press("ReplaceCmd");
    EXPECT_EQ(text(), QStringLiteral("tre due uno due uno"));
    // "tre due " is 8 characters, so the next "uno" is selected at 8.
    EXPECT_EQ(selection(), std::make_pair(8, 3));  // the next one is selected
    editor().undo();
    EXPECT_EQ(text(), QStringLiteral("uno due uno due uno"));

    // A regular expression's groups.
    load(QStringLiteral("mario@example.com, anna@example.org"));
    // The first press only finds the match, so the second one replaces it. \w does not match the
    // dot, so group 2 ends before it and the rest of the address stays.
    open(QStringLiteral("(\\w+)@(\\w+)"), {"RegexChk"});
    setReplacement(QStringLiteral("\\1 presso \\2"));
    press("ReplaceCmd");
    press("ReplaceCmd");
    EXPECT_EQ(text(), QStringLiteral("mario presso example.com, anna@example.org"));
}

TEST_F(FindBarTest, ReplaceAllCountsAndIsOneUndoStep)
{
    struct Case {
        const char* name;
        const char* before;
        const char* pattern;
        const char* replacement;
        std::initializer_list<const char*> ticks;
        const char* after;
        const char* said;
    };
    // "longer text" shows that inserted text is not searched again: banana becomes baanaanaa with
    // 3 replacements. In "empty matches", ^ also matches at the empty last line after the final
    // CRLF, which makes 3. "plain" leaves <B> alone because case is matched.
    const Case cases[] = {
        {"plain",
         "<b>a</b> <B>b</B> <b>c</b>",
         "<b>",
         "<strong>",
         {"MatchCaseChk"},
         "<strong>a</b> <B>b</B> <strong>c</b>",
         "Sostituite 2 corrispondenze"},
        {"longer text", "banana", "a", "aa", {}, "baanaanaa", "Sostituite 3 corrispondenze"},
        {"deleting", "a-b-c", "-", "", {}, "abc", "Sostituite 2 corrispondenze"},
        {"groups",
         "<b>uno</b> <b>due</b>",
         "<b>(\\w+)</b>",
         "<em>\\1</em>",
         {"RegexChk"},
         "<em>uno</em> <em>due</em>",
         "Sostituite 2 corrispondenze"},
        {"empty matches",
         "uno\r\ndue\r\n",
         "^",
         "> ",
         {"RegexChk"},
         "> uno\r\n> due\r\n> ",
         "Sostituite 3 corrispondenze"},
        {"accents",
         "più città più",
         "più",
         "meno",
         {},
         "meno città meno",
         "Sostituite 2 corrispondenze"},
        {"none", "abc", "x", "y", {}, "abc", "Nessuna corrispondenza da sostituire"},
        {"one", "abc", "b", "y", {}, "ayc", "Sostituita 1 corrispondenza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(QString::fromUtf8(c.before));
        open(QString::fromUtf8(c.pattern), c.ticks);
        setReplacement(QString::fromUtf8(c.replacement));
        press("ReplaceAllCmd");
        // Replacing everything can run in slices, so it is finished before the text is read.
        find().finishNow();
        EXPECT_EQ(text(), QString::fromUtf8(c.after));
        EXPECT_TRUE(message().startsWith(QString::fromUtf8(c.said))) << message().toStdString();
        editor().undo();
        // One undo takes back every replacement, and nothing is left to undo.
        EXPECT_EQ(text(), QString::fromUtf8(c.before));
        EXPECT_FALSE(editor().isUndoAvailable());
    }
}

TEST_F(FindBarTest, F3AndShiftF3WorkWithTheBarClosed)
{
    load(QStringLiteral("uno due uno due"));
    // With no pattern yet, F3 opens the bar.
    QTest::keyClick(&editor(), Qt::Key_F3);
    ASSERT_NE(bar(), nullptr);
    EXPECT_TRUE(bar()->isVisible());
    bar()->setPattern(QStringLiteral("due"));
    // Escape from the widget with focus closes the bar and gives focus back to the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &editor());

    // With the bar closed, F3 uses the pattern already set: "due" at 4, then at 12.
    QTest::keyClick(&editor(), Qt::Key_F3);
    EXPECT_EQ(selection(), std::make_pair(4, 3));
    QTest::keyClick(&editor(), Qt::Key_F3);
    EXPECT_EQ(selection(), std::make_pair(12, 3));
    QTest::keyClick(&editor(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::make_pair(4, 3));
    EXPECT_FALSE(bar()->isVisible());
    // What a search with the bar closed has to say goes to the status bar.
    QTest::keyClick(&editor(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::make_pair(12, 3));
    EXPECT_EQ(StatusBarOf(*frm)->simpleText(), QStringLiteral("Ricominciato dalla fine"));
    // Moving the caret clears the status bar message.
    QTest::keyClick(&editor(), Qt::Key_Right);
    EXPECT_EQ(StatusBarOf(*frm)->simpleText(), QString());
}

TEST_F(FindBarTest, TheBarTakesTheKeyboardAndGivesItBack)
{
    load(QStringLiteral("<p>uno</p> <p>due</p>"));
    const int editorHeight = editor().height();
    // The three characters "uno" are selected, and Ctrl+F takes them as the pattern.
    SelectChars(editor(), 3, 3);  // "uno"
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(bar(), nullptr);
    auto* pattern = control<QComboBox>("FindCmb");
    EXPECT_EQ(QApplication::focusWidget(), pattern);
    EXPECT_EQ(pattern->currentText(), QStringLiteral("uno"));  // the selection
    // The editor gave up the bar's height, and the bar lies right under it.
    EXPECT_EQ(bar()->geometry().top(), editor().geometry().bottom() + 1);
    EXPECT_EQ(bar()->width(), editor().width());

    // The typed text replaces the pattern. From the selection at 3, the next "<p>" is the one at
    // 11.
    QTest::keyClicks(pattern, QStringLiteral("<p>"));
    QTest::keyClick(pattern, Qt::Key_Return);
    EXPECT_EQ(selection(), std::make_pair(11, 3));
    // Back to the bar from the editor: the match found does not become the pattern.
    tick("RegexChk", true);
    bar()->setPattern(QStringLiteral("<p>|<b>"));
    editor().setFocus();
    QTest::keyClick(&editor(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(pattern->currentText(), QStringLiteral("<p>|<b>"));
    tick("RegexChk", false);
    bar()->setPattern(QStringLiteral("<p>"));
    // Shift+Return searches backward: from 11 the earlier "<p>" is at 0.
    QTest::keyClick(pattern, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(selection(), std::make_pair(0, 3));
    // Every control is reached with Tab.
    QStringList reached;
    // Both the focused widget's name and its parent's name are collected, because an editable
    // combo box gives focus to its inner line edit. Fourteen presses cover the eleven controls
    // listed below.
    for (int i = 0; i < 14; ++i) {
        const QWidget* w = QApplication::focusWidget();
        reached << w->objectName() << w->parentWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const char* name :
         {"ReplaceCmb", "FindNextCmd", "FindPreviousCmd", "ReplaceCmd", "ReplaceAllCmd",
          "MatchCaseChk", "WholeWordChk", "RegexChk", "WrapChk", "InSelectionChk", "CloseFindCmd"})
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
    // Escape from a tick as from the pattern closes the bar.
    control<QCheckBox>("WrapChk")->setFocus();
    QTest::keyClick(control<QCheckBox>("WrapChk"), Qt::Key_Escape);
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &editor());
    EXPECT_EQ(editor().height(), editorHeight);  // the editor has its height back
}

TEST_F(FindBarTest, TheLastPatternsAreKeptInTheDropDown)
{
    load(QStringLiteral("uno due tre"));
    for (const char* p : {"uno", "due", "tre", "due"}) {
        open(QString::fromLatin1(p));
        findNext();
    }
    auto* pattern = control<QComboBox>("FindCmb");
    QStringList items;
    for (int i = 0; i < pattern->count(); ++i)
        items << pattern->itemText(i);
    // The most recent pattern comes first, and "due", used twice, is listed once.
    EXPECT_EQ(items, (QStringList{"due", "tre", "uno"}));
    EXPECT_EQ(pattern->currentText(), QStringLiteral("due"));
}

TEST_F(FindBarTest, OnlyTheMatchesOnScreenAreMarked)
{
    QString page;
    // 3000 lines make sure the last matches lie far below the visible screen.
    for (int i = 0; i < 3000; ++i)
        page += QStringLiteral("<p>riga %1 con parola</p>\r\n").arg(i);
    load(page);
    open(QStringLiteral("parola"));
    // The count covers the whole page, while marks are set only for the lines on screen.
    EXPECT_EQ(message(), QStringLiteral("3000 corrispondenze"));
    const long first = long(page.indexOf(QStringLiteral("parola")));
    // The match on the line holding "riga 2900 ".
    const long far = long(
        page.indexOf(QStringLiteral("parola"), page.indexOf(QStringLiteral("riga 2900 "))));
    EXPECT_TRUE(marked(first));
    EXPECT_FALSE(marked(far));
    // Scrolled down, the marks follow the screen.
    editor().SendScintilla(S::SCI_SETFIRSTVISIBLELINE, 2895L);
    // Scrolling is handled in the event pass; finishNow then completes the marking of the newly
    // visible lines.
    QApplication::processEvents();
    find().finishNow();
    EXPECT_TRUE(marked(far));
    EXPECT_FALSE(marked(first));
    // A change of the pattern takes the old marks off; closing the bar, every mark.
    QTest::keyClick(control<QComboBox>("FindCmb"), Qt::Key_Escape);
    // Escape closed the bar and took every mark off.
    EXPECT_FALSE(marked(far));
}

TEST_F(FindBarTest, ALongSearchShowsProgressAndEscStopsIt)
{
    QString page;
    // Builds at least a million characters, so a search cannot end in one slice.
    while (page.size() < 1024 * 1024)
        page += QStringLiteral("<p>una riga qualunque della pagina</p>\r\n");
    load(page);
    find().setBudgets(0, 0);  // every slice gives the window its turn
    open(QStringLiteral("assente"), {"RegexChk"});
    findNext();  // finishNow runs a search to its end
    EXPECT_EQ(message(), QStringLiteral("Testo non trovato"));

    trigger(Cmd::FindNext);
    // With zero budgets the search is still running after the command returns.
    ASSERT_TRUE(find().busy());
    EXPECT_TRUE(message().startsWith(QStringLiteral("Ricerca... ")));
    EXPECT_TRUE(message().contains(QStringLiteral("(Esc per fermare)")));
    QCoreApplication::processEvents();
    QTest::keyClick(&editor(), Qt::Key_Escape);
    EXPECT_FALSE(find().busy());
    EXPECT_TRUE(message().startsWith(QStringLiteral("Ricerca fermata")));
    // Stopping leaves the selection where it was.
    EXPECT_EQ(selection(), std::make_pair(0, 0));

    // A change of the text stops it too: the positions it had are gone.
    trigger(Cmd::FindNext);
    ASSERT_TRUE(find().busy());
    // Inserting text stops the running search.
    editor().insert(QStringLiteral("x"));
    EXPECT_FALSE(find().busy());
    EXPECT_TRUE(message().startsWith(QStringLiteral("Ricerca interrotta: il testo è cambiato")));

    // Left alone, it ends between the events.
    trigger(Cmd::FindNext);
    // The bound keeps a search that never ends from hanging the test.
    for (int i = 0; i < 100000 && find().busy(); ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(message(), QStringLiteral("Testo non trovato"));
}

TEST_F(FindBarTest, ARegularExpressionOnAVeryLongLineIsSearchedInPieces)
{
    // A greedy repetition over a line this long overflows the stack of the window's thread in
    // the component's own search.
    const QString line(300 * 1024, u'a');
    load(QStringLiteral("<p>") + line + QStringLiteral("</p>\r\nfine"));
    open(QStringLiteral("a.*"), {"RegexChk"});
    // Pieces of at most 64K characters: four full pieces cover 256K, and the rest makes a fifth.
    EXPECT_EQ(message(), QStringLiteral("5 corrispondenze"));  // one per piece
    findNext();
    const auto [start, length] = selection();
    EXPECT_EQ(start, 3);
    EXPECT_GT(length, 60 * 1024);
    // The first match starts after "<p>" and is cut at a piece boundary.
    EXPECT_LE(length, 64 * 1024);
    setReplacement(QStringLiteral("b"));
    press("ReplaceAllCmd");
    find().finishNow();
    // ".*" runs to the end of the line, so the last piece also takes "</p>"; each piece becomes
    // one "b".
    EXPECT_EQ(text(), QStringLiteral("<p>bbbbb\r\nfine"));
}

TEST_F(FindBarTest, CountingSaysSoAndEscStopsIt)
{
    QString page;
    while (page.size() < 1024 * 1024)
        page += QStringLiteral("<p>una riga qualunque della pagina</p>\r\n");
    load(page);
    find().setBudgets(0, 0);
    trigger(Cmd::Find);
    bar()->setPattern(QStringLiteral("riga"));
    // One event pass lets the sliced count start and report its progress.
    QCoreApplication::processEvents();
    EXPECT_TRUE(message().startsWith(QStringLiteral("Conteggio... "))) << message().toStdString();
    QTest::keyClick(control<QComboBox>("FindCmb"), Qt::Key_Escape);
    EXPECT_EQ(message(), QStringLiteral("Conteggio fermato"));
    // The bar stays open, since the first Escape only stopped the count.
    EXPECT_TRUE(bar()->isVisible());  // the first Esc stopped the count only
}

TEST_F(FindBarTest, LooksRight)
{
    load(QStringLiteral("<HTML>\r\n<BODY>\r\n<P>La città di <B>Dravena</B></P>\r\n"
                        "<P>Il mercato di Dravena</P>\r\n</BODY>\r\n</HTML>\r\n"));
    open(QStringLiteral("Dravena"));
    findNext();
    EXPECT_EQ(message(), QStringLiteral("2 corrispondenze"));
    // Every control lies inside the bar, at the default width and at a narrow one, where the
    // ticks take two rows.
    for (const int width : {1000, 560}) {
        frm->resize(width, 600);
        QApplication::processEvents();
        // The bar takes exactly the height it asks for at its width, whether the ticks fit in one
        // row or two.
        EXPECT_EQ(bar()->height(), bar()->heightForWidth(bar()->width()));
        for (QWidget* w : bar()->findChildren<QWidget*>()) {
            // Only the bar's direct children that are visible are checked.
            if (w->isVisible() && w->parentWidget() == bar()) {
                EXPECT_TRUE(bar()->rect().contains(w->geometry())) << w->objectName().toStdString();
            }
        }
        const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR");
        if (!shots.isEmpty())
            frm->grab().save(QStringLiteral("%1/FindBar_%2.png").arg(shots).arg(width));
    }
}

}  // namespace
