/*
 * Drives the horizontal-rule dialog through the BlockElements fixture. Each test queues a callback
 * on platform.dialogs that works the dialog's controls once it opens and returns pressOk or
 * pressCancel. Each test then calls trigger with the menu item and checks either the HR tag
 * written into the text or that the text is untouched. Message boxes take their answers from
 * platform.answers and are read back with callsOf.
 */
#include "BlockElementsFixture.h"
#include "elements/RulePreview.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

using RuleDialogWindow = BlockElements;

// Grabs the preview widget as an image so two states of the dialog can be compared pixel by pixel.
QImage previewPicture(QDialog& d)
{
    return control<QWidget>(d, "HRPct")->grab().toImage();
}

// Writes a PNG only when ZENFO_SHOT_DIR is set; without it nothing is saved and the test behaves
// the same.
void saveShot(QWidget& w, const QString& name)
{
    const QString dir = qEnvironmentVariable("ZENFO_SHOT_DIR");
    if (!dir.isEmpty())
        w.grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

TEST_F(RuleDialogWindow, RuleFromTheMenuItem)
{
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Linea Orizzontale"));
        EXPECT_EQ(control<QLineEdit>(d, "HRTxt_0")->text(), QStringLiteral("1"));
        EXPECT_EQ(control<QLineEdit>(d, "HRTxt_1")->text(), QStringLiteral("1%"));
        EXPECT_EQ(control<QLineEdit>(d, "HRTxt_2")->text(), QString());
        EXPECT_TRUE(control<QCheckBox>(d, "TreDChk")->isChecked());
        EXPECT_TRUE(control<QRadioButton>(d, "AlignOpt_1")->isChecked());
        EXPECT_EQ(control<RuleShape>(d, "HRShape")->width(), 1);  // the opening dot

        control<QRadioButton>(d, "AlignOpt_0")->click();
        control<QScrollBar>(d, "SpesHScroll")->setValue(3);
        // Moving the width scroll bar rewrites the width field with a per-cent sign, as
        // RuleWidthText(50) gives "50%".
        control<QScrollBar>(d, "AmpHscroll")->setValue(50);
        EXPECT_EQ(control<QLineEdit>(d, "HRTxt_1")->text(), QStringLiteral("50%"));
        // After the colour button, the tag below carries COLOR with the quoted value "#FF0000".
        control<QPushButton>(d, "ColoreCmd")->click();
        checkDialogLook(d, QStringLiteral("HRFrm"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuHR(1)")));
    EXPECT_EQ(text(),
              replaced(QStringLiteral("<HR  ALIGN=LEFT SIZE=3 WIDTH=\"50%\" COLOR=\"#FF0000\">")));
}

TEST_F(RuleDialogWindow, ShadedAndFlatPreviewsDifferAndTypedColourIsKept)
{
    platform.dialogs.push_back([](QDialog& d) {
        control<QScrollBar>(d, "SpesHScroll")->setValue(9);
        control<QScrollBar>(d, "AmpHscroll")->setValue(80);
        auto* shape = control<RuleShape>(d, "HRShape");
        auto* preview = control<QWidget>(d, "HRPct");
        // At 80% the bar covers more than three quarters of the preview. Thickness 9 gives a shape
        // 18 pixels high, and it stays centred horizontally within 2 pixels.
        EXPECT_GT(shape->width(), preview->width() * 3 / 4);
        EXPECT_EQ(shape->height(), 18);
        EXPECT_NEAR(shape->geometry().center().x(), preview->contentsRect().center().x(), 2);

        auto* colour = control<QLineEdit>(d, "HRTxt_2");
        // A colour typed with markers and a per-cent sign is kept as typed and written unquoted in
        // COLOR.
        colour->setText(QStringLiteral("@blu@ 10%"));
        const QImage shaded = previewPicture(d);
        saveShot(d, QStringLiteral("HRFrm-3D"));
        auto* treD = control<QCheckBox>(d, "TreDChk");
        treD->click();  // flat; the typed colour stays, only the preview changes
        EXPECT_FALSE(shape->shaded());
        EXPECT_EQ(colour->text(), QStringLiteral("@blu@ 10%"));
        const QImage flat = previewPicture(d);
        saveShot(d, QStringLiteral("HRFrm-flat"));
        EXPECT_NE(shaded, flat);
        // The top middle pixel of the bar is plain red when flat and a different colour when
        // shaded, which is how the two previews differ.
        const QPoint top = shape->geometry().topLeft() + QPoint(shape->width() / 2, 0);
        EXPECT_EQ(flat.pixelColor(top), QColor(255, 0, 0));
        EXPECT_NE(shaded.pixelColor(top), QColor(255, 0, 0));

        treD->click();
        EXPECT_TRUE(shape->shaded());
        EXPECT_EQ(colour->text(), QStringLiteral("@blu@ 10%"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuHR(1)")));
    EXPECT_EQ(text(),
              replaced(QStringLiteral("<HR  ALIGN=CENTER SIZE=9 WIDTH=\"80%\" COLOR=@blu@ 10%>")));
}

TEST_F(RuleDialogWindow, UnreadablePresetColourWarnsAndCancelKeepsTheSelection)
{
    // A preset colour the dialog cannot read brings up one message box, answered OK. Cancel
    // afterwards leaves the text as it was.
    state.PresetColor = QStringLiteral("rosso");
    platform.dialogs.push_back([](QDialog& d) { return pressCancel(d); });
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuHR(1)")));
    expectUntouched();
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Il campo selezionato non")));
}

}  // namespace
