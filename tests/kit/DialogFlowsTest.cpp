/*
 * Tests of RunSelectionDialog and RunDocumentDialog. Each builds a dialog from the selection or
 * from the whole document through a factory and runs it through the platform. The editor changes
 * only when the dialog is accepted with a usable result. FakeDialog keeps its input and reports a
 * chosen result, and each handler queued on the scripted platform finishes the next dialog. SetUp
 * leaves a known text, an empty undo buffer, a clear modified flag and a selection, so
 * expectUntouched can show that a flow changed nothing.
 */
#include "kit/DialogFlows.h"
#include "kit/ResultDialog.h"
#include "support/RoomFixture.h"

#include <optional>

namespace {

// A dialog made from `input` that hands back `result` (even when cancelled, which the flow must
// ignore), then is accepted or cancelled.
class FakeDialog final : public ResultDialog {
public:
    FakeDialog(QString input, std::optional<QString> result)
        : input_(std::move(input))
        , result_(std::move(result))
    {
    }
    const QString& input() const { return input_; }
    // Sets the result text before closing, even when rejecting, so a flow that used the result
    // without checking acceptance would fail expectUntouched. Returns the dialog's result code as
    // the run's outcome.
    int finish(bool ok)
    {
        if (result_)
            setResultText(*result_);
        done(ok ? Accepted : Rejected);
        return result();
    }

private:
    QString input_;
    std::optional<QString> result_;
};

class DialogFlows : public RoomFixture {
protected:
    void SetUp() override
    {
        setText(QStringLiteral("uno due tre"));
        // Clearing the undo buffer after setText means canUndo is true only after a flow edits.
        // The modified flag is cleared here and set again by every later text change.
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        openDoc.modified = false;
        QObject::connect(editor, &QsciScintilla::textChanged, editor,
                         [this] { openDoc.modified = true; });
        // Selects three characters from offset 4, the word due.
        select(4, 3);
    }
    // Scripts the next dialog: it leaves `result` and is accepted or cancelled.
    void script(bool ok)
    {
        // The handler casts the dialog to FakeDialog, so each flow run after script must create a
        // FakeDialog.
        platform.dialogs.push_back(
            [ok](QDialog& d) { return static_cast<FakeDialog&>(d).finish(ok); });
    }
    bool runSelection(const std::optional<QString>& result)
    {
        return RunSelectionDialog(bench, [result](const QString& selection) {
            return std::make_unique<FakeDialog>(selection, result);
        });
    }
    bool runDocument(const std::optional<QString>& result)
    {
        return RunDocumentDialog(bench, [result](const QString& document) {
            return std::make_unique<FakeDialog>(document, result);
        });
    }
    void expectUntouched()
    {
        EXPECT_EQ(text(), QStringLiteral("uno due tre"));
        EXPECT_EQ(editor->selectedText(), QStringLiteral("due"));
        EXPECT_FALSE(canUndo());
        EXPECT_FALSE(openDoc.modified);
    }
};

TEST_F(DialogFlows, SelectionDialogCancelledOrEmptyLeavesEverything)
{
    script(false);
    // Cancelled, an empty result and no result at all each return false and leave the text,
    // selection, undo and modified flag as they were.
    EXPECT_FALSE(runSelection(QStringLiteral("<B>due</B>")));
    expectUntouched();
    script(true);
    EXPECT_FALSE(runSelection(QString()));
    expectUntouched();
    script(true);
    EXPECT_FALSE(runSelection(std::nullopt));  // OK with nothing to hand back
    expectUntouched();
}

TEST_F(DialogFlows, SelectionDialogAcceptedReplacesSelectionAsOneStep)
{
    script(true);
    bool seen = false;
    // Replaces the handler that script just queued, so the dialog's input can be checked as well.
    platform.dialogs.front() = [&seen](QDialog& d) {
        auto& dialog = static_cast<FakeDialog&>(d);
        seen = dialog.input() == QStringLiteral("due");  // the dialog is made from the selection
        return dialog.finish(true);
    };
    EXPECT_TRUE(runSelection(QStringLiteral("<B>due</B>")));
    EXPECT_TRUE(seen);
    EXPECT_EQ(text(), QStringLiteral("uno <B>due</B> tre"));
    // A single undo restores the original text, so the replacement was one undo step.
    editor->undo();
    EXPECT_EQ(text(), QStringLiteral("uno due tre"));
}

TEST_F(DialogFlows, DocumentDialogRewritesOnlyWhenAcceptedAndChanged)
{
    script(false);
    EXPECT_FALSE(runDocument(QStringLiteral("nuovo")));
    expectUntouched();
    script(true);
    // Accepting with text equal to the document counts as no change: the call returns false and
    // touches nothing, not even the modified flag.
    EXPECT_FALSE(runDocument(QStringLiteral("uno due tre")));
    expectUntouched();
    script(true);
    EXPECT_FALSE(runDocument(std::nullopt));
    expectUntouched();
    script(true);
    bool seen = false;
    platform.dialogs.back() = [&seen](QDialog& d) {
        auto& dialog = static_cast<FakeDialog&>(d);
        seen = dialog.input() == QStringLiteral("uno due tre");  // made from the document
        return dialog.finish(true);
    };
    EXPECT_TRUE(runDocument(QStringLiteral("nuovo")));
    EXPECT_TRUE(seen);
    EXPECT_EQ(text(), QStringLiteral("nuovo"));
    // A real rewrite marks the document modified and is undone in a single step.
    EXPECT_TRUE(openDoc.modified);
    editor->undo();
    EXPECT_EQ(text(), QStringLiteral("uno due tre"));
}

}  // namespace
