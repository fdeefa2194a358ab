#include "kit/EditorOps.h"
#include "support/TestSupport.h"

namespace {

using EditorOps = EditorFixture;

TEST_F(EditorOps, InsertAtSelectionReplacesAndPlacesTheCaret)
{
    start();
    setText(QString::fromUtf8("città di ciao mondo"));
    select(9, 4);  // "ciao"
    InsertAtSelection(frm->editor(), QStringLiteral("<B>ciao</B>"));
    EXPECT_EQ(text(), QString::fromUtf8("città di <B>ciao</B> mondo"));
    EXPECT_EQ(caret(), 9 + 11);
    EXPECT_FALSE(frm->editor()->hasSelectedText());

    // One undo step brings the selection's text back.
    frm->editor()->undo();
    EXPECT_EQ(text(), QString::fromUtf8("città di ciao mondo"));

    // No selection: inserted at the caret.
    select(0, 0);
    InsertAtSelection(frm->editor(), QStringLiteral("<P>"));
    EXPECT_EQ(text(), QString::fromUtf8("<P>città di ciao mondo"));
    EXPECT_EQ(caret(), 3);
    EXPECT_TRUE(frm->document().modified);
}

TEST_F(EditorOps, TextIsKeptByteExact)
{
    start();
    const QString mixed = QStringLiteral("a\r\r\nb\nc\rd\r\n");
    setText(mixed);
    EXPECT_EQ(text(), mixed);
    const QString page = QStringLiteral("x\ny\r\n") + QString(70000, u'z');
    ReplaceDocument(frm->editor(), page.toUtf8());
    EXPECT_EQ(text(), page);
    frm->editor()->undo();
    EXPECT_EQ(text(), mixed);
}

// A whole-document rewrite replaces only what differs, cut between characters, as one undo step.
TEST_F(EditorOps, WholeDocumentRewriteOfEveryShape)
{
    start();
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"<HEAD></HEAD>\r\nfine", "<HEAD><STYLE></STYLE></HEAD>\r\nfine"},
        {"caffè", "caffé"},  // the same first byte, another second one
        {"è ok", "é ok"},    // at the start
        {"ok è", "ok e"},    // at the end, shorter
        {"a😀b", "a😁b"},      // three bytes of four shared
        {"aaa", "aaaa"},     // the common start and end overlap
        {"abc", ""},
        {"", "nuovo"},
        {"uno due", "tre"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        const QString before = QString::fromUtf8(c.before);
        const QString after = QString::fromUtf8(c.after);
        setText(before);
        frm->editor()->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        ReplaceDocument(frm->editor(), after.toUtf8());
        EXPECT_EQ(DocumentText(frm->editor()), after);
        EXPECT_EQ(caret(), 0);
        frm->editor()->undo();
        EXPECT_EQ(DocumentText(frm->editor()), before);
        EXPECT_FALSE(frm->editor()->isUndoAvailable());
    }
}

TEST_F(EditorOps, SelectAll)
{
    start();
    setText(QStringLiteral("uno\r\ndue"));
    SelectAllOnFocus(frm->editor());
    EXPECT_EQ(frm->editor()->selectedText(), QStringLiteral("uno\r\ndue"));
}

}  // namespace

namespace {

TEST_F(EditorOps, NulCharacterDoesNotEndTheText)
{
    start();
    const QString withNul = QStringLiteral("a") + QChar(0) + QStringLiteral("b\r\nc");
    ReplaceDocument(frm->editor(), withNul.toUtf8());
    EXPECT_EQ(DocumentText(frm->editor()), withNul);
    select(5, 1);  // "c"
    InsertAtSelection(frm->editor(), QStringLiteral("x") + QChar(0) + QStringLiteral("y"));
    EXPECT_EQ(DocumentText(frm->editor()),
              QStringLiteral("a") + QChar(0) + QStringLiteral("b\r\nx") + QChar(0) +
                  QStringLiteral("y"));
    EXPECT_EQ(caret(), 8);
}

// The one way rooms change a range of the text: by bytes, NUL kept, caret and selection left
// where they were, the end of the new text returned.
TEST_F(EditorOps, ReplaceRangeByBytes)
{
    start();
    setText(QString::fromUtf8("città mondo"));
    select(0, 0);
    // "mondo" starts at byte 7: the "à" takes two.
    const long end = ReplaceRange(frm->editor(), 7, 12, QStringLiteral("x") + QChar(0) + u'y');
    EXPECT_EQ(DocumentText(frm->editor()), QString::fromUtf8("città x") + QChar(0) + u'y');
    EXPECT_EQ(end, 10);
    EXPECT_EQ(caret(), 0);
    frm->editor()->undo();
    EXPECT_EQ(text(), QString::fromUtf8("città mondo"));
}

// A text loaded whole has no undo history, and Enter then types the line end it mostly has.
TEST_F(EditorOps, LoadTextLeavesNoUndoAndFollowsTheLineEnds)
{
    start();
    setText(QStringLiteral("prima"));
    LoadText(frm->editor(), QByteArray("a\nb\nc\r\n") + QByteArray(1, '\0') + "d");
    EXPECT_EQ(DocumentText(frm->editor()),
              QStringLiteral("a\nb\nc\r\n") + QChar(0) + QStringLiteral("d"));
    EXPECT_FALSE(frm->editor()->isUndoAvailable());
    EXPECT_EQ(EditorLineEnd(frm->editor()), LineEnd::Lf);
}

}  // namespace
