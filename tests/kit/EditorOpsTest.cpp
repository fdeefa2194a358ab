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
    EXPECT_TRUE(frm->state().ModifiedFlag);
}

TEST_F(EditorOps, TextIsKeptByteExact)
{
    start();
    const QString mixed = QStringLiteral("a\r\r\nb\nc\rd\r\n");
    setText(mixed);
    EXPECT_EQ(text(), mixed);
    frm->state().PendingText = QStringLiteral("x\ny\r\n") + QString(70000, u'z');
    ShowPendingText(frm->editor(), frm->state());
    EXPECT_EQ(text(), frm->state().PendingText);
    frm->editor()->undo();
    EXPECT_EQ(text(), mixed);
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
    frm->state().PendingText = withNul;
    ShowPendingText(frm->editor(), frm->state());
    EXPECT_EQ(DocumentText(frm->editor()), withNul);
    select(5, 1);  // "c"
    InsertAtSelection(frm->editor(), QStringLiteral("x") + QChar(0) + QStringLiteral("y"));
    EXPECT_EQ(DocumentText(frm->editor()),
              QStringLiteral("a") + QChar(0) + QStringLiteral("b\r\nx") + QChar(0) +
                  QStringLiteral("y"));
    EXPECT_EQ(caret(), 8);
}

}  // namespace
