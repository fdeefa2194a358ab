/*
 * Tests that several EditorBehaviour objects added to one EditorText are offered key presses and
 * committed input-method text in the order they were added, and that the first one returning true
 * takes the event. With "abc" typed, the first Replace sees all three keys and the second sees
 * only "b" and "c". A committed "b" from an input method is then replaced by the second behaviour.
 */
#include "kit/EditorBehaviour.h"
#include "kit/EditorText.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Turns one typed character into other text; counts what it saw.
class Replace final : public EditorBehaviour {
public:
    // Holds references to the editor and the counter, so both must outlive the behaviour.
    Replace(EditorText& editor, QString from, QString to, int& seen)
        : editor_(editor)
        , from_(std::move(from))
        , to_(std::move(to))
        , seen_(seen)
    {
    }
    bool keyPress(QKeyEvent& event) override
    {
        // Every key offered is counted, whether taken or not.
        ++seen_;
        if (event.text() != from_)
            return false;
        editor_.insert(to_);
        // Moves the caret one character right, past the replacement, so that later keys land after
        // it and the result reads "ABc".
        editor_.SendScintilla(QsciScintilla::SCI_CHARRIGHT);
        return true;
    }
    // Input-method commits are neither counted nor followed by a caret step.
    bool inputMethod(QInputMethodEvent& event) override
    {
        if (event.commitString() != from_)
            return false;
        editor_.insert(to_);
        return true;
    }

private:
    EditorText& editor_;
    QString from_, to_;
    int& seen_;
};

TEST(EditorBehaviour, BehavioursSitSideBySideOnBothPaths)
{
    EditorText editor;
    int firstSaw = 0, secondSaw = 0;
    editor.addBehaviour(
        std::make_unique<Replace>(editor, QStringLiteral("a"), QStringLiteral("A"), firstSaw));
    editor.addBehaviour(
        std::make_unique<Replace>(editor, QStringLiteral("b"), QStringLiteral("B"), secondSaw));
    editor.show();
    editor.setFocus();
    QTest::keyClicks(&editor, QStringLiteral("abc"));
    EXPECT_EQ(editor.text(), QStringLiteral("ABc"));
    EXPECT_EQ(firstSaw, 3);
    EXPECT_EQ(secondSaw, 2);  // "a" was taken by the first

    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("b"));
    // The event is delivered directly; the second behaviour turns "b" into the second "B".
    QCoreApplication::sendEvent(&editor, &composed);
    EXPECT_TRUE(editor.text().contains(u'B'));
    EXPECT_EQ(editor.text().count(u'B'), 2);
}

}  // namespace
