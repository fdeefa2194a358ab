/*
 * Drives the page body dialog through the editor fixture. Each test sets the document text, then
 * queues a handler on platform.dialogs that checks and operates the dialog's controls by object
 * name and returns the dialog's result. It then fires the "Image2(3)" action. Message-box answers
 * and chosen file names are queued on platform in the same way, and platform.callsOf lists the
 * boxes and file requests that were made, so the tests check both the prompts and the rewritten
 * text.
 */
#include "support/DialogTestSupport.h"
#include "support/TestSupport.h"

#include "core/QuoteMarker.h"
#include "core/StringTable.h"
#include "style/ColorSwatch.h"
#include "style/DocInitMarkup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

using Body = EditorFixture;

// Sets a check box found by object name. on defaults to true, so passing false unticks it.
void tick(QDialog& d, const char* name, bool on = true)
{
    control<QCheckBox>(d, name)->setChecked(on);
}

// The skeleton has no BODY, so one warning box appears and the queued Ok answer lets the write go
// ahead. Lower case is on and full path is off by default, so the typed background is lowered in
// the field and only its file name goes into the tag. One undo brings back the skeleton, which
// shows the rewrite is a single edit.
TEST_F(Body, NewSkeletonGetsItsFirstBodyTag)
{
    MainWindow& w = start();
    const QString skeleton = DocInitSkeleton({});
    setText(skeleton);
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Corpo Pagina..."));
        checkDialogLook(d, QStringLiteral("BodyFrm"));
        EXPECT_TRUE(control<QCheckBox>(d, "BackChk")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "LcaseChk")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(d, "FullPathChk")->isChecked());
        EXPECT_FALSE(control<QGroupBox>(d, "Frame1")->isVisible());
        for (const char* name : {"TextChk", "LinkChk", "VLinkChk"})
            tick(d, name);
        control<QLineEdit>(d, "BackgroundLbl")->setText(QStringLiteral("C:\\Web\\Sfondo.GIF"));
        const int result = pressOk(d);
        EXPECT_EQ(control<QLineEdit>(d, "BackgroundLbl")->text(),
                  QStringLiteral("c:\\web\\sfondo.gif"));
        return result;
    });
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("Image2(3)")));

    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Attenzione..."));
    EXPECT_EQ(boxes[0].text, QuoteMarker::MessageText(StringTable::text(9001)));
    const QString tag = QStringLiteral(
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#3A59FF\" "
        "VLINK=\"#EA1BB6\" BACKGROUND=\"sfondo.gif\">");
    EXPECT_TRUE(text().contains(QStringLiteral("</HEAD>\r\n") + tag + QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(text().endsWith(QStringLiteral("</BODY>\r\n</HTML>\r\n")));
    EXPECT_TRUE(w.document().modified);
    w.editor()->undo();
    EXPECT_EQ(text(), skeleton);
}

// The tag already holds BGCOLOR and TEXT, so those two boxes start ticked and swatches 0 and 1
// show their colours, while LINK stays unticked. No box appears because a BODY exists. The old tag
// leaves its line breaks behind: the CR LF after </HEAD> and the one after the old tag follow the
// new tag's own two, which gives four before x.
TEST_F(Body, ExistingColoursAreReadAndWrittenBack)
{
    start();
    const QString doc = QStringLiteral("<HTML><HEAD></HEAD>\r\n<BODY BGCOLOR=\"#C0C0C0\" "
                                       "TEXT=\"#000080\">\r\nx\r\n</BODY></HTML>");
    setText(doc);
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_TRUE(control<QCheckBox>(d, "BackChk")->isChecked());
        EXPECT_TRUE(control<QCheckBox>(d, "TextChk")->isChecked());
        EXPECT_FALSE(control<QCheckBox>(d, "LinkChk")->isChecked());
        EXPECT_EQ(control<ColorSwatch>(d, "BackPct_0")->color(), QColor(192, 192, 192));
        EXPECT_EQ(control<ColorSwatch>(d, "BackPct_1")->color(), QColor(0, 0, 128));
        EXPECT_EQ(control<QWidget>(d, "BkColPct")->palette().color(QPalette::Window),
                  QColor(192, 192, 192));
        EXPECT_EQ(control<QLabel>(d, "TxtColLbl")->palette().color(QPalette::WindowText),
                  QColor(0, 0, 128));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(3)")));
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
    EXPECT_EQ(text(),
              QStringLiteral("<HTML><HEAD></HEAD>\r\n<BODY BGCOLOR=\"#C0C0C0\" TEXT=\"#000080\">"
                             "\r\n\r\n\r\n\r\nx\r\n</BODY>\r\n</HTML>"));
}

// Without </HEAD> there is nowhere to put the tag. After Ok, the box names </HEAD>, the text is
// unchanged, and the modified flag, cleared just before, stays false.
TEST_F(Body, DocumentWithoutHeadIsLeftAlone)
{
    MainWindow& w = start();
    const QString doc = QStringLiteral("<BODY BGCOLOR=\"#C0C0C0\">\r\nx\r\n</BODY></HTML>");
    setText(doc);
    w.document().modified = false;
    platform.dialogs.push_back([&](QDialog& d) { return pressOk(d); });
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("Image2(3)")));
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Attenzione..."));
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("</HEAD>")));
    EXPECT_EQ(text(), doc);
    EXPECT_FALSE(w.document().modified);
}

// Double-clicking swatch 1 opens the colour panel in the wide layout and makes the Text box bold
// to show which colour is being edited. The red bar updates the hex label and the swatch at once.
// Only AssegnaColore copies the colour to the Text label and clears the bold. The link swatch is
// moved and then closed with CloseCmd, so the tag still gets the default LINK value.
TEST_F(Body, ColourPanelAssignsTheEditedColour)
{
    start();
    setText(QStringLiteral("</HEAD><BODY>x</BODY></HTML>"));
    platform.dialogs.push_back([&](QDialog& d) {
        auto* swatch = control<ColorSwatch>(d, "BackPct_1");
        QTest::mouseDClick(swatch, Qt::LeftButton);
        EXPECT_TRUE(control<QGroupBox>(d, "Frame1")->isVisible());
        checkDialogLook(d, QStringLiteral("BodyFrm_wide"));
        EXPECT_TRUE(control<QCheckBox>(d, "TextChk")->font().bold());
        EXPECT_EQ(control<QLabel>(d, "ExaColLbl")->text(), QStringLiteral("#000000"));
        control<QScrollBar>(d, "RedScroll")->setValue(255);
        EXPECT_EQ(control<QLabel>(d, "ExaColLbl")->text(), QStringLiteral("#FF0000"));
        EXPECT_EQ(swatch->color(), QColor(255, 0, 0));
        control<QPushButton>(d, "AssegnaColore")->click();
        EXPECT_FALSE(control<QCheckBox>(d, "TextChk")->font().bold());
        EXPECT_EQ(control<QLabel>(d, "TxtColLbl")->palette().color(QPalette::WindowText),
                  QColor(255, 0, 0));
        // Moved but not assigned: the link keeps its text.
        QTest::mouseDClick(control<ColorSwatch>(d, "BackPct_2"), Qt::LeftButton);
        control<QScrollBar>(d, "GreenScroll")->setValue(1);
        control<QPushButton>(d, "CloseCmd")->click();
        EXPECT_FALSE(control<QGroupBox>(d, "Frame1")->isVisible());
        // Unticking BackChk drops BGCOLOR; ticking Text and Link writes just those two attributes.
        tick(d, "BackChk", false);
        tick(d, "TextChk");
        tick(d, "LinkChk");
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(3)")));
    EXPECT_EQ(
        text(),
        QStringLiteral(
            "</HEAD>\r\n<BODY TEXT=\"#FF0000\" LINK=\"#3A59FF\">\r\n\r\nx</BODY>\r\n</HTML>"));
}

// The first browse returns a full path. The second is cancelled and leaves the field as it was.
// Full path is ticked and lower case is on by default, so the tag gets the whole path in lower
// case. The Ok answer covers the warning about the missing BODY.
TEST_F(Body, BrowseForTheBackgroundImage)
{
    start();
    setText(QStringLiteral("</HEAD></HTML>"));
    platform.fileNames.push_back(QStringLiteral("/home/io/Sfondi/Carta.JPG"));
    platform.fileNames.push_back(QString());  // cancelled
    platform.dialogs.push_back([&](QDialog& d) {
        tick(d, "FullPathChk");
        control<QPushButton>(d, "ImgCmd")->click();
        control<QPushButton>(d, "ImgCmd")->click();
        EXPECT_EQ(control<QLineEdit>(d, "BackgroundLbl")->text(),
                  QStringLiteral("/home/io/Sfondi/Carta.JPG"));
        return pressOk(d);
    });
    platform.answers.push_back(Platform::Answer::Ok);  // the page has no BODY yet
    ASSERT_TRUE(trigger(QStringLiteral("Image2(3)")));
    const auto files = platform.callsOf(ScriptedPlatform::Kind::OpenFileName);
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].title, QStringLiteral("Seleziona immagine:"));
    EXPECT_EQ(files[0].request.filters.value(0), QStringLiteral("immagini GIF (*.gif)"));
    EXPECT_EQ(files[0].request.filters.value(1), QStringLiteral("immagini JPEG (*.jpg)"));
    EXPECT_EQ(files[0].request.defaultSuffix, QStringLiteral("gif"));
    EXPECT_TRUE(text().contains(QStringLiteral("BACKGROUND=\"/home/io/sfondi/carta.jpg\">")));
}

// The preview shows its border on every side in both forms, whatever the page colour.
TEST_F(Body, PreviewBorderIsWholeInBothForms)
{
    start();
    setText(QStringLiteral("</HEAD><BODY>x</BODY></HTML>"));
    platform.dialogs.push_back([&](QDialog& d) {
        auto* preview = control<QFrame>(d, "BkColPct");
        // The narrow form is checked first, then the wide one after a double-click opens the
        // panel. adjustSize lays the dialog out again so that the preview geometry being grabbed
        // is current.
        for (bool wide : {false, true}) {
            SCOPED_TRACE(wide ? "wide" : "narrow");
            if (wide)
                QTest::mouseDClick(control<ColorSwatch>(d, "BackPct_0"), Qt::LeftButton);
            d.adjustSize();
            const QImage picture = d.grab(preview->geometry()).toImage();
            const QColor page = preview->palette().color(QPalette::Window);
            const int midY = picture.height() / 2, midX = picture.width() / 2;
            // The middle of each edge must differ from the page colour, so a border that is
            // clipped away on any side fails the test.
            for (const QPoint edge : {QPoint(picture.width() - 1, midY), QPoint(0, midY),
                                      QPoint(midX, 0), QPoint(midX, picture.height() - 1)})
                EXPECT_NE(picture.pixelColor(edge), page) << edge.x() << "," << edge.y();
        }
        return pressCancel(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(3)")));
}

// Each colour swatch opens its editing panel from the keyboard too.
TEST_F(Body, SpaceAndEnterOpenTheColourPanel)
{
    start();
    setText(QStringLiteral("</HEAD><BODY>x</BODY></HTML>"));
    platform.dialogs.push_back([&](QDialog& d) {
        auto* text = control<ColorSwatch>(d, "BackPct_1");
        // Space opens the panel for swatch 1. Return and Enter each open it for swatches 2 and 3,
        // and the bold box moves to the one whose swatch was pressed.
        EXPECT_EQ(text->focusPolicy(), Qt::StrongFocus);
        QTest::keyClick(text, Qt::Key_Space);
        EXPECT_TRUE(control<QGroupBox>(d, "Frame1")->isVisible());
        EXPECT_TRUE(control<QCheckBox>(d, "TextChk")->font().bold());
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(control<ColorSwatch>(d, "BackPct_2"), key);
            EXPECT_TRUE(control<QCheckBox>(d, "LinkChk")->font().bold());
            QTest::keyClick(control<ColorSwatch>(d, "BackPct_3"), key);
            EXPECT_TRUE(control<QCheckBox>(d, "VLinkChk")->font().bold());
        }
        return pressCancel(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(3)")));
}

}  // namespace
