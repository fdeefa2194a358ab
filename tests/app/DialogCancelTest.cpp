// Cancel changes nothing, for every dialog a command opens: the text, the selection, the undo
// stack and the modified flag stay as they were, even after every field was typed into.
#include "support/DialogTestSupport.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <array>

namespace {

struct CancelledDialog {
    const char* command;
    const char* dialog;  // object name of the dialog the command opens
    const char* cancel;  // the button that cancels; "" when Escape closes the dialog
};

const CancelledDialog Dialogs[] = {
    {"Image2(1)", "CreaInitFrm", "InitImg_3"},
    {"Image2(3)", "BodyFrm", "InitImg_3"},
    {"mnuColors(0)", "ColorsFrm", "InitImg_3"},
    {"mnuFontNames(0)", "FontFrm", "cmdImg_3"},
    {"mnuFontNames(1)", "StyleFrm", "cmdImg_7"},
    {"Image2(23)", "LinksFrm", "InitImg_3"},
    {"Image2(33)", "AncoreFrm", "InitImg_3"},
    {"Image2(35)", "ImgSrcFrm", "InitImg_3"},
    {"Image1(29)", "TabeFrm", "initImg_3"},
    {"Image1(31)", "FrameFrm", "InitImg_3"},
    {"Image2(25)", "ElenchiFrm", "InitImg_3"},
    {"mnuHR(1)", "HRFrm", "InitImg_3"},
    {"mnuParagrafo(1)", "TagPFrm", "InitImg_3"},
    {"Image3(1)", "FormFrm", "initImg_3"},
    {"Image3(3)", "FormBtnFrm", "InitImg_3"},
    {"Image3(5)", "", "InitImg_3"},
    {"Image3(7)", "", "InitImg_3"},
    {"Image3(9)", "ListFrm", "initImg_3"},
    {"Image3(11)", "FormTxtFrm", "InitImg_3"},
    {"EditMnu(13)", "SostFrm", "InitImg_3"},
    {"mnuBrow", "BrowFrm", "InitImg_3"},
    {"PaginaMnu", "DolPagFrm", "AnnullaCmd"},
    {"DatiMnu", "DolPaFrm", "AbortCmd"},
    {"ParaDvMnu", "ListParFrm", "AbortCmd"},
    {"mnuAbt", "InfoFrm", ""},
};

// Clicks a picture button or a push button and returns the dialog's result.
int click(QDialog& d, const char* name)
{
    QWidget* w = control<QWidget>(d, name);
    if (auto* picture = qobject_cast<ImageButton*>(w))
        picture->click();
    else if (auto* push = qobject_cast<QAbstractButton*>(w))
        push->click();
    else
        ADD_FAILURE() << name << " is not a button";
    return d.result();
}

using DialogCancel = EditorFixture;

TEST_F(DialogCancel, CancelLeavesTextSelectionUndoStackAndModifiedFlagAlone)
{
    start();
    const QString page = QStringLiteral("<HTML><HEAD></HEAD><BODY>\r\nprima QUI dopo\r\n"
                                        "</BODY></HTML>");
    const int selected = int(page.indexOf(u"QUI"));
    for (const CancelledDialog& c : Dialogs) {
        SCOPED_TRACE(c.command);
        setText(page);
        select(selected, 3);
        frm->editor()->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        frm->document().modified = false;
        int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
        frm->editor()->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);

        bool opened = false;
        platform.dialogs.push_back([&](QDialog& d) {
            opened = true;
            if (*c.dialog) {
                EXPECT_EQ(d.objectName(), QString::fromLatin1(c.dialog));
            }
            // Whatever was typed or ticked goes with the dialog.
            for (QLineEdit* field : d.findChildren<QLineEdit*>()) {
                if (field->isVisibleTo(&d) && field->isEnabled() && !field->isReadOnly())
                    field->setText(QStringLiteral("1"));
            }
            for (QCheckBox* box : d.findChildren<QCheckBox*>()) {
                if (box->isVisibleTo(&d) && box->isEnabled())
                    box->setChecked(!box->isChecked());
            }
            if (*c.cancel)
                return click(d, c.cancel);
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        });
        ASSERT_TRUE(trigger(QString::fromLatin1(c.command)));
        EXPECT_TRUE(opened);

        EXPECT_EQ(text(), page);
        EXPECT_EQ(frm->editor()->selectedText(), QStringLiteral("QUI"));
        int lineFrom2 = 0, indexFrom2 = 0, lineTo2 = 0, indexTo2 = 0;
        frm->editor()->getSelection(&lineFrom2, &indexFrom2, &lineTo2, &indexTo2);
        EXPECT_EQ((std::array{lineFrom2, indexFrom2, lineTo2, indexTo2}),
                  (std::array{lineFrom, indexFrom, lineTo, indexTo}));
        EXPECT_FALSE(frm->editor()->isUndoAvailable());
        EXPECT_FALSE(frm->document().modified);
        platform.expectAllAnswersUsed();
    }
    // Nothing asked on the way out: no message box, input box or file dialog.
    for (const auto& call : platform.calls)
        EXPECT_EQ(call.kind, ScriptedPlatform::Kind::RunDialog) << call.title.toStdString();
}

}  // namespace
