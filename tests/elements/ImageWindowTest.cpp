/*
 * Drives the real image dialog through the room's command Image2(35). A scripted platform answers
 * the file picker and the message boxes. Each test queues a callback in platform.dialogs that
 * receives the open dialog, works its controls by object name and closes it with OK or Cancel; the
 * test then reads the editor text. SetUp writes the pictures into a temporary folder, so browsing
 * reads real files: a small PNG, and two GIF-named files of plain bytes on either side of the size
 * limit.
 */
#include "elements/ElementsRoom.h"
#include "elements/ImageMarkup.h"
#include "kit/DialogKit.h"
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"
#include "support/TextLiterals.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

class ImageWindow : public RoomFixture {
protected:
    void SetUp() override
    {
        // The elements room provides the Image2(35) command that the tests trigger.
        install(installElementsRoom);
        ASSERT_TRUE(dir.isValid());
        // A real 40x20 PNG, so the preview can load and show it.
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(path("Foto.PNG"), "PNG"));
        // 120001 bytes is one more than limite.gif. The larger file is refused as too large and
        // keeps the old preview. The 120000-byte file passes that check, then fails in the picture
        // loader because its bytes are no image.
        writeBytes("grande.gif", QByteArray(120001, 'x'));
        writeBytes("limite.gif", QByteArray(120000, 'x'));
    }
    QString path(const char* name) const { return dir.filePath(S(name)); }
    void writeBytes(const char* name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Browses `name` in the open dialog, answering the `messages` boxes it is expected to show;
    // returns the messages it showed.
    QStringList browse(QDialog& d, const char* name, int messages = 0)
    {
        // Message boxes are counted before the click, so only the boxes raised by this browse are
        // returned.
        const qsizetype before = platform.callsOf(ScriptedPlatform::Kind::MessageBox).size();
        // A null name queues an empty file name, which the dialog treats as a cancelled picker.
        platform.fileNames.push_back(name ? path(name) : QString());
        // Answers are queued before the click because the boxes appear during it.
        for (int i = 0; i < messages; ++i)
            platform.answers.push_back(Platform::Answer::Ok);
        control<QPushButton>(d, "ImgSrcCmd")->click();
        QStringList texts;
        const auto calls = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
        for (qsizetype i = before; i < calls.size(); ++i) {
            // Every browse message is expected under the title Errore.
            EXPECT_EQ(calls[i].title, S("Errore"));
            texts << calls[i].text;
        }
        return texts;
    }
    QString field(QDialog& d, const char* name) { return control<QLineEdit>(d, name)->text(); }

    QTemporaryDir dir;
};

TEST_F(ImageWindow, RefusesAnEmptyNameThenBuildsTheTagOfABrowsedPicture)
{
    setText(S("prima dopo"));
    // Selects the first word, so the tag replaces it and the rest of the text stays: the expected
    // text ends in " dopo".
    select(0, 5);
    // The size label uses the real file size, which depends on how the PNG was encoded, so it is
    // read from disk instead of written into the test.
    const qint64 size = QFile(path("Foto.PNG")).size();
    platform.dialogs.push_back([this](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), S("Inserisci Immagine"));
        checkDialogLook(d, S("ImgSrcFrm"));
        // OK with an empty name shows one warning and keeps the dialog open; the queued Ok answers
        // that box.
        platform.answers.push_back(Platform::Answer::Ok);
        pressOk(d);
        EXPECT_FALSE(d.result() == QDialog::Accepted);
        const auto refused = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
        EXPECT_EQ(refused.size(), 1);
        EXPECT_EQ(refused.value(0).title, S("Attenzione..."));
        EXPECT_EQ(refused.value(0).text, S("Inserire il nome di un'immagine!"));

        EXPECT_EQ(browse(d, "Foto.PNG"), QStringList());
        EXPECT_FALSE(control<QLabel>(d, "PrevImg")->pixmap().isNull());
        EXPECT_EQ(control<QLabel>(d, "PrevImg")->toolTip(), S("Foto.PNG"));
        EXPECT_EQ(field(d, "ImgTxt"), S("Foto.PNG"));
        EXPECT_EQ(field(d, "AltTxt"), S("Foto.PNG"));
        // The alignment option resets the text flow chosen just before, so TextOpt_0 is checked
        // again and the flow picture goes back to its base number.
        control<QRadioButton>(d, "TextOpt_2")->click();
        control<QRadioButton>(d, "AlignOpt_1")->click();
        EXPECT_TRUE(control<QRadioButton>(d, "TextOpt_0")->isChecked());
        EXPECT_EQ(control<DialogKit::PictureLabel>(d, "SrcImg")->bitmap(), 1351);
        EXPECT_EQ(control<DialogKit::PictureLabel>(d, "TextImg")->bitmap(), 1354);
        control<QCheckBox>(d, "BordoChk")->setChecked(true);
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(S("Image2(35)")));
    // By default the source is lower-cased and the alt text keeps the file name plus the size
    // label; AlignOpt_1 ends up as ALIGN=TOP.
    EXPECT_EQ(text(),
              S("<IMG SRC=\"foto.png\" ALIGN=TOP BORDER=\"1\" ALT=\"Foto.PNG (") +
                  QString::number(size) + S(" bytes/.PNG)\"> dopo"));
}

TEST_F(ImageWindow, BrowseMessagesAndTheFullPathForm)
{
    setText(S("testo"));
    select(0, 5);
    platform.dialogs.push_back([this](QDialog& d) {
        auto* preview = control<QLabel>(d, "PrevImg");
        EXPECT_EQ(browse(d, "Foto.PNG"), QStringList());
        // The too-large file raises one message and keeps the previous preview, but its size label
        // still updates.
        EXPECT_EQ(browse(d, "grande.gif", 1),
                  QStringList{S("Errore 60000\r\nFile troppo grande: preview non disponibile!")});
        EXPECT_FALSE(preview->pixmap().isNull());  // the old preview stays
        EXPECT_EQ(control<QLabel>(d, "AltTxtLbl")->text(), S(" (120001 bytes/.gif)"));
        // The loader's own text follows the prefix and may vary, so only the prefix is checked;
        // after this failure the preview is cleared.
        const QStringList broken = browse(d, "limite.gif", 1);
        EXPECT_EQ(broken.size(), 1);
        EXPECT_TRUE(broken.value(0).startsWith(S("Errore DLL: 50003 ")))
            << broken.value(0).toStdString();
        EXPECT_TRUE(preview->pixmap().isNull());
        // A missing file reports code 53 with its text and sets the size label to zero bytes.
        EXPECT_EQ(browse(d, "manca.gif", 1), QStringList{S("53 Impossibile trovare il file")});
        EXPECT_EQ(control<QLabel>(d, "AltTxtLbl")->text(), S(" (0 bytes/.gif)"));

        // An untitled page: the full path.
        control<QCheckBox>(d, "FullPathChk")->setChecked(true);
        // With FullPathChk set and an untitled page, the source is the whole path while the alt
        // text stays the bare name.
        EXPECT_EQ(browse(d, "Foto.PNG"), QStringList());
        EXPECT_EQ(field(d, "ImgTxt"), path("Foto.PNG"));
        EXPECT_EQ(field(d, "AltTxt"), S("Foto.PNG"));
        // A page in a folder beside the picture's: the way from there.
        openDoc.fileName = dir.filePath(S("pagine/index.htm"));
        EXPECT_EQ(browse(d, "Foto.PNG"), QStringList());
        EXPECT_EQ(field(d, "ImgTxt"), S("../Foto.PNG"));
        control<QLineEdit>(d, "ImgTxt")->setText(S("a mano.gif"));
        EXPECT_EQ(browse(d, nullptr), QStringList());  // cancelled: the typed name stays
        EXPECT_EQ(field(d, "ImgTxt"), S("a mano.gif"));
        EXPECT_EQ(field(d, "AltTxt"), S("Foto.PNG"));

        // The distance fields take at most two characters.
        EXPECT_EQ(control<QLineEdit>(d, "DistTxt_1")->maxLength(), 2);
        return pressCancel(d);
    });
    ASSERT_TRUE(trigger(S("Image2(35)")));
    // Cancel leaves both the text and its selection as they were.
    EXPECT_EQ(text(), S("testo"));
    EXPECT_EQ(editor->selectedText(), S("testo"));
}

// Tabbing through every control chooses nothing: only the typed name and text appear. A typed
// distance lets the text flow round the image.
TEST_F(ImageWindow, TabbingThroughWritesOnlyWhatWasTyped)
{
    struct Case {
        QMap<QString, QString> typed;
        const char* tag;
    };
    // tabThrough visits every control and types only the given texts. In the second case, one
    // typed distance alone brings ALIGN=LEFT, HSPACE from DistTxt_0 and VSPACE=0 for the field
    // that was passed through but left alone.
    const Case cases[] = {
        {{{S("ImgTxt"), S("logo.gif")}, {S("AltTxt"), S("Logo")}},
         "<IMG SRC=\"logo.gif\" BORDER=\"0\" ALT=\"Logo\">"},
        {{{S("ImgTxt"), S("logo.gif")}, {S("DistTxt_0"), S("5")}},
         "<IMG SRC=\"logo.gif\" ALIGN=LEFT HSPACE=5 VSPACE=0 BORDER=\"0\" ALT=\"\">"}};
    for (const Case& c : cases) {
        setText(QString());
        platform.dialogs.push_back([&c](QDialog& d) {
            const QStringList visited = tabThrough(d, c.typed);
            // Checks that the focus reached DistTxt_1, so the case covers passing through that
            // field without typing in it.
            EXPECT_TRUE(visited.contains(S("DistTxt_1")));
            return pressOk(d);
        });
        ASSERT_TRUE(trigger(S("Image2(35)")));
        EXPECT_EQ(text(), S(c.tag));
    }
}

}  // namespace
