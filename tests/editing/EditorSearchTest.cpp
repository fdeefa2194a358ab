/*
 * Tests EditorSearch on a bare QsciScintilla in UTF-8 mode. findNext selects the next
 * case-sensitive match after the selection, wrapping to the document start. markVisible puts
 * EditorSearch::Indicator on the other matches on screen, and clearMarks removes it. All positions
 * are byte offsets, so each accented letter takes two.
 */
#include "editing/EditorSearch.h"

#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

namespace {

class EditorSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        editor.setUtf8(true);
        editor.resize(400, 300);
    }
    void load(const char* text) { editor.setText(QString::fromUtf8(text)); }
    void selectBytes(long from, long to)
    {
        editor.SendScintilla(QsciScintilla::SCI_SETSEL, from, to);
    }
    std::pair<long, long> selection() const
    {
        return {editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART),
                editor.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND)};
    }
    // True when the search indicator has a nonzero value at the byte offset pos.
    bool marked(long pos) const
    {
        return editor.SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, EditorSearch::Indicator,
                                    pos) != 0;
    }
    QsciScintilla editor;
};

TEST_F(EditorSearchTest, FindsTheNextOccurrenceAfterTheSelectionThenWraps)
{
    load("<B>uno</B> <b>due</b> <B>tre</B>");
    selectBytes(0, 0);
    const QString needle = QStringLiteral("<B>");
    ASSERT_TRUE(EditorSearch::findNext(&editor, needle));
    EXPECT_EQ(selection(), std::make_pair(0L, 3L));
    ASSERT_TRUE(EditorSearch::findNext(&editor, needle));
    // The lowercase "<b>" at 11 does not match, so the search is case-sensitive.
    EXPECT_EQ(selection(), std::make_pair(22L, 25L));  // the lower-case tag is skipped
    ASSERT_TRUE(EditorSearch::findNext(&editor, needle));
    EXPECT_EQ(selection(), std::make_pair(0L, 3L));
}

TEST_F(EditorSearchTest, NothingFoundLeavesTheSelection)
{
    load("città e paese");
    selectBytes(2, 4);
    // A different case finds nothing, and so does an empty needle. Both return false with the
    // selection unchanged.
    EXPECT_FALSE(EditorSearch::findNext(&editor, QStringLiteral("CITTÀ")));
    EXPECT_FALSE(EditorSearch::findNext(&editor, QString()));
    EXPECT_EQ(selection(), std::make_pair(2L, 4L));
}

TEST_F(EditorSearchTest, AccentedTextAndAMatchAcrossTheSelectionEnd)
{
    load("più più");
    // The search starts at the selection end, so the match at 0–4, which crosses byte 2, is passed
    // over. "più" is four bytes because ù takes two.
    selectBytes(0, 2);  // "pi"
    ASSERT_TRUE(EditorSearch::findNext(&editor, QStringLiteral("più")));
    EXPECT_EQ(selection(), std::make_pair(5L, 9L));
    selectBytes(6, 7);
    ASSERT_TRUE(EditorSearch::findNext(&editor, QStringLiteral("più")));  // wraps to the first
    EXPECT_EQ(selection(), std::make_pair(0L, 4L));
}

TEST_F(EditorSearchTest, MarksOtherOccurrencesOnScreenUntilCleared)
{
    // The matches sit at bytes 0, 5 and 9, and byte 4 is the "x".
    load("ab\r\nxab\r\nab");
    ASSERT_TRUE(EditorSearch::findNext(&editor, QStringLiteral("ab")));
    EditorSearch::markVisible(&editor, QStringLiteral("ab"));
    // The match findNext selected is not marked.
    EXPECT_FALSE(marked(0));  // the selected one
    EXPECT_TRUE(marked(5));
    EXPECT_TRUE(marked(10));
    EXPECT_FALSE(marked(4));
    EditorSearch::clearMarks(&editor);
    EXPECT_FALSE(marked(5));
    EXPECT_FALSE(marked(10));
}

}  // namespace
