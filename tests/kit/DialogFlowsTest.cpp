#include "kit/DialogFlows.h"
#include "support/RoomFixture.h"

#include <QDialog>

namespace {

// A dialog that writes `result` into the buffer the flow reads, then is accepted or cancelled.
class FakeDialog final : public QDialog {
public:
    FakeDialog(QString& target, QString result)
        : target_(target)
        , result_(std::move(result))
    {
    }
    int finish(bool ok)
    {
        target_ = result_;
        done(ok ? Accepted : Rejected);
        return result();
    }

private:
    QString& target_;
    QString result_;
};

class DialogFlows : public RoomFixture {
protected:
    void SetUp() override
    {
        setText(QStringLiteral("uno due tre"));
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        state.ModifiedFlag = false;
        QObject::connect(editor, &QsciScintilla::textChanged, editor,
                         [this] { state.ModifiedFlag = true; });
        select(4, 3);
    }
    // Scripts the next dialog: it leaves `result` and is accepted or cancelled.
    void script(bool ok)
    {
        platform.dialogs.push_back([ok](QDialog& d) { return static_cast<FakeDialog&>(d).finish(ok); });
    }
    bool runSelection(const QString& result)
    {
        return RunSelectionDialog(bench, [this, result] {
            return std::make_unique<FakeDialog>(state.SelectionBuffer, result);
        });
    }
    bool runDocument(const QString& result)
    {
        return RunDocumentDialog(bench, [this, result] {
            return std::make_unique<FakeDialog>(state.PendingText, result);
        });
    }
    void expectUntouched()
    {
        EXPECT_EQ(text(), QStringLiteral("uno due tre"));
        EXPECT_EQ(editor->selectedText(), QStringLiteral("due"));
        EXPECT_FALSE(canUndo());
        EXPECT_FALSE(state.ModifiedFlag);
    }
};

TEST_F(DialogFlows, SelectionDialogCancelledOrEmptyLeavesEverything)
{
    script(false);
    EXPECT_FALSE(runSelection(QStringLiteral("<B>due</B>")));
    expectUntouched();
    script(true);
    EXPECT_FALSE(runSelection(QString()));
    expectUntouched();
}

TEST_F(DialogFlows, SelectionDialogAcceptedReplacesSelectionAsOneStep)
{
    script(true);
    bool seen = false;
    platform.dialogs.front() = [this, &seen](QDialog& d) {
        seen = state.SelectionBuffer == QStringLiteral("due");  // the dialog sees the selection
        return static_cast<FakeDialog&>(d).finish(true);
    };
    EXPECT_TRUE(runSelection(QStringLiteral("<B>due</B>")));
    EXPECT_TRUE(seen);
    EXPECT_EQ(text(), QStringLiteral("uno <B>due</B> tre"));
    editor->undo();
    EXPECT_EQ(text(), QStringLiteral("uno due tre"));
}

TEST_F(DialogFlows, DocumentDialogRewritesOnlyWhenAcceptedAndChanged)
{
    script(false);
    EXPECT_FALSE(runDocument(QStringLiteral("nuovo")));
    expectUntouched();
    script(true);
    EXPECT_FALSE(runDocument(QStringLiteral("uno due tre")));
    expectUntouched();
    script(true);
    EXPECT_TRUE(runDocument(QStringLiteral("nuovo")));
    EXPECT_EQ(text(), QStringLiteral("nuovo"));
    EXPECT_TRUE(state.ModifiedFlag);
    editor->undo();
    EXPECT_EQ(text(), QStringLiteral("uno due tre"));
}

} // namespace
