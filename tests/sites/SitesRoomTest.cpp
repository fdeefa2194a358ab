/*
 * Drives the sites room's menu commands through RoomFixture on a small document and checks what
 * each command writes into the editor or into the room's SiteData. Dialogs and input boxes are
 * scripted: before triggering a command, a test pushes onto the platform either a handler, which
 * fills and closes the dialog the command opens, or an input answer. Generated pages are compared
 * with the page builders called on the same inputs, so the tests check the wiring and not the
 * markup. Cancelled commands are checked to leave both the text and the undo stack as they were.
 */
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"

#include "sites/MunicipalityPageDialog.h"
#include "sites/MunicipalityPages.h"
#include "sites/PriceListPages.h"
#include "sites/SiteUser.h"
#include "sites/SitesRoom.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class Sites : public RoomFixture {
protected:
    // The saved author is set before any command runs, so page signatures are predictable. The
    // document holds ^@, a #...# marker and a % sign, so a wrapped page shows whether these pass
    // through unchanged.
    void SetUp() override
    {
        install(installSitesRoom);
        state.settings.docInit.author = QStringLiteral("Anna Ferri");
        setText(Document);
    }

    // Returns a reference, so tests can both preset and read the room's five price-list icon
    // paths.
    std::array<QString, 5>& icons() { return SitesRoom::of(bench).data.priceIcons; }

    // Returns the result the click left on the dialog, which is the value a scripted handler must
    // hand back to the platform.
    int press(QDialog& d, const char* button)
    {
        control<QPushButton>(d, button)->click();
        return d.result();
    }

    // Nothing happened to the document: same text, nothing to undo.
    void expectUntouched()
    {
        EXPECT_EQ(text(), Document);
        EXPECT_FALSE(canUndo());
    }

    const QString Document = QStringLiteral("<P>Testo ^@ #paese# 50%</P>");
};

// With no stored data, both pages equal the builders' output for an empty record. One undo
// restores the document, so the command changes the text as a single undoable step.
TEST_F(Sites, MunicipalityPagesBeforeAnyDataAreBuiltFromEmptyValues)
{
    ASSERT_TRUE(trigger(QStringLiteral("IndMnu")));
    EXPECT_EQ(text(), MunicipalityIndexPage({}));
    editor->undo();
    EXPECT_EQ(text(), Document);
    ASSERT_TRUE(trigger(QStringLiteral("PagMnu")));
    EXPECT_EQ(text(), MunicipalityDataPage({}));
}

TEST_F(Sites, MunicipalityDataGoIntoTheDataPage)
{
    // The handler runs when DatiMnu opens its dialog. The fields DolTxt_0 to DolTxt_8 take the
    // nine values in order.
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Inserimento dati Paese per D.O.L."));
        const char* values[9] = {"Monte Alto", "montealto", "4.500", "85", "23,5",
                                 "31",         "9",         "36",    "40"};
        for (int i = 0; i < 9; ++i)
            control<QLineEdit>(d, QStringLiteral("DolTxt_%1").arg(i))
                ->setText(QString::fromLatin1(values[i]));
        control<QCheckBox>(d, "StemmaChk")->setChecked(false);
        return press(d, "OkCmd");
    });
    ASSERT_TRUE(trigger(QStringLiteral("DatiMnu")));
    // The tenth value follows StemmaChk, which is unchecked here and so is stored as "0".
    const MunicipalityRecord expected{QStringLiteral("Monte Alto"), QStringLiteral("montealto"),
                                      QStringLiteral("4.500"),      QStringLiteral("85"),
                                      QStringLiteral("23,5"),       QStringLiteral("31"),
                                      QStringLiteral("9"),          QStringLiteral("36"),
                                      QStringLiteral("40"),         QStringLiteral("0")};
    EXPECT_EQ(SitesRoom::of(bench).data.municipality, expected);
    // Storing the data changes only SiteData, never the editor.
    expectUntouched();

    ASSERT_TRUE(trigger(QStringLiteral("PagMnu")));
    EXPECT_EQ(text(), MunicipalityDataPage(expected));

    // Abort, and the close box, store nothing.
    for (const bool closeBox : {false, true}) {
        platform.dialogs.push_back([&](QDialog& d) {
            control<QLineEdit>(d, "DolTxt_0")->setText(QStringLiteral("Altro"));
            if (!closeBox)
                return press(d, "AbortCmd");
            d.close();
            return d.result();
        });
        ASSERT_TRUE(trigger(QStringLiteral("DatiMnu")));
        EXPECT_EQ(SitesRoom::of(bench).data.municipality, expected);
    }
}

TEST_F(Sites, StandardPageWrapsTheDocumentAndAnnullaChangesNothing)
{
    platform.dialogs.push_back([&](QDialog& d) { return press(d, "AnnullaCmd"); });
    ASSERT_TRUE(trigger(QStringLiteral("PaginaMnu")));
    expectUntouched();

    // f is copied from the dialog before Ins is pressed, so the expected page is rebuilt from
    // exactly what the dialog held.
    StandardPageFields f;
    platform.dialogs.push_back([&](QDialog& d) {
        control<QLineEdit>(d, "DolPagTxt_0")->setText(QStringLiteral("Orari 80%"));
        control<QLineEdit>(d, "DolPagTxt_1")->setText(QStringLiteral("olio, #homer#"));
        // CharOpt_1 gives 11 pt, as the check below shows. The homer field is left at its default
        // path.
        control<QAbstractButton>(d, "CharOpt_1")->click();
        control<QCheckBox>(d, "LinksChk")->click();
        control<QCheckBox>(d, "DittaChk")->click();
        f = static_cast<MunicipalityPageDialog&>(d).fields();
        return press(d, "InsCmd");
    });
    ASSERT_TRUE(trigger(QStringLiteral("PaginaMnu")));
    EXPECT_EQ(f.charSize, 11);
    // Home and relogo stay off, because links being on clears them, as the window test shows.
    EXPECT_TRUE(f.links && f.sponsor && !f.home && !f.relogo);
    EXPECT_EQ(f.homer, QStringLiteral("../img/homer.gif"));
    EXPECT_EQ(text(), MunicipalityStandardPage(f, Document));
    // The document goes in verbatim between CRLF and the closing tags, so its ^@, #paese# and 50%
    // are not treated as template markers.
    EXPECT_TRUE(
        text().contains(QStringLiteral("\r\n") + Document + QStringLiteral("\r\n</FONT></TD>")));
    editor->undo();
    EXPECT_EQ(text(), Document);
}

TEST_F(Sites, FootersAndMarkersGoInAtTheSelection)
{
    // The selected word is replaced by the footer, not kept beside it.
    select(3, 5);  // "Testo"
    ASSERT_TRUE(trigger(QStringLiteral("mnuCoda(0)")));
    EXPECT_EQ(text(),
              QStringLiteral("<P>") + MunicipalityFooter(false) +
                  QStringLiteral(" ^@ #paese# 50%</P>"));
    // With an empty document the footer becomes the whole text.
    setText(QString());
    ASSERT_TRUE(trigger(QStringLiteral("mnuCoda(1)")));
    EXPECT_EQ(text(), MunicipalityFooter(true));
    setText(QString());
    // The six markers go in at the caret in index order, and the caret ends after the last one.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(trigger(QStringLiteral("TextMnu(%1)").arg(i)));
    EXPECT_EQ(text(), QStringLiteral("@tele@@new@@ok@@no@@info@@noinfo@"));
    EXPECT_EQ(caret(), text().size());
}

TEST_F(Sites, FirmPageAsksForItsTitle)
{
    // Both a cancelled box, which gives no value, and an empty answer leave the document alone.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        platform.inputs.push_back(answer);
        ASSERT_TRUE(trigger(QStringLiteral("pagDvMnu")));
        expectUntouched();
    }
    platform.inputs.push_back(QStringLiteral("Assistenza"));
    ASSERT_TRUE(trigger(QStringLiteral("pagDvMnu")));
    EXPECT_EQ(text(),
              FirmPage(Document, QStringLiteral("Assistenza"), QStringLiteral("Anna Ferri")));
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::InputBox);
    // Three boxes in all: the two refused answers and the accepted one.
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[2].text, QStringLiteral("Inserire il titolo per la pagina: "));
    EXPECT_EQ(boxes[2].title, QStringLiteral("Duvessa: Titolo nuova pagina"));
}

TEST_F(Sites, PriceListPageFromTheDocument)
{
    // A cancelled title box stops the command before it touches the document.
    platform.inputs.push_back(std::nullopt);
    ASSERT_TRUE(trigger(QStringLiteral("CreaLisMnu")));
    expectUntouched();

    const QString list = QStringLiteral("@ok@Stampante laser|L. 450.000@info@");
    setText(list);
    state.settings.docInit.author.clear();  // the account's name signs the page
    platform.inputs.push_back(QStringLiteral("Stampanti"));
    ASSERT_TRUE(trigger(QStringLiteral("CreaLisMnu")));
    // The expected signer is computed the same way: with no saved author, PageUserName falls back
    // to the account's names.
    const QString user = PageUserName(QString(), CurrentAccountNames());
    EXPECT_EQ(
        text(),
        PriceListPage(list, QStringLiteral("Stampanti"), icons(), QDate::currentDate(), user));
    const auto boxes = platform.callsOf(ScriptedPlatform::Kind::InputBox);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[1].text, QStringLiteral("Inserire il titolo per questo listino: "));
    EXPECT_EQ(boxes[1].title, QStringLiteral("Duvessa: intestazione pagina listino"));
}

TEST_F(Sites, PriceListParameters)
{
    // The dialog must show this preset path in ListTxt_2 when it opens.
    icons()[2] = QStringLiteral("img/no.gif");
    // The two browse clicks take these names in order. The empty name stands for a cancelled
    // chooser.
    platform.fileNames = {QStringLiteral("/home/anna/immagini/telefono.gif"), QString()};
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Parametri listino"));
        EXPECT_EQ(control<QLineEdit>(d, "ListTxt_2")->text(), QStringLiteral("img/no.gif"));
        control<QPushButton>(d, "SfogliaImg_0")->click();  // a bare file name comes back
        control<QPushButton>(d, "SfogliaImg_2")->click();  // cancelled: the path stays
        control<QLineEdit>(d, "ListTxt_4")->setText(QStringLiteral("  ../img/nuovo.gif "));
        return press(d, "OkCmd");
    });
    ASSERT_TRUE(trigger(QStringLiteral("ParaDvMnu")));
    EXPECT_EQ(icons()[0], QStringLiteral("telefono.gif"));
    EXPECT_EQ(icons()[2], QStringLiteral("img/no.gif"));
    // Typed paths are trimmed before they are stored.
    EXPECT_EQ(icons()[4], QStringLiteral("../img/nuovo.gif"));
    const auto files = platform.callsOf(ScriptedPlatform::Kind::OpenFileName);
    ASSERT_EQ(files.size(), 2);
    // The first browse offers three file filters.
    EXPECT_EQ(files[0].request.filters.size(), 3);

    platform.dialogs.push_back([&](QDialog& d) {
        control<QLineEdit>(d, "ListTxt_0")->setText(QStringLiteral("x.gif"));
        return press(d, "AbortCmd");
    });
    // Abort keeps the earlier icons and leaves the document as it was.
    ASSERT_TRUE(trigger(QStringLiteral("ParaDvMnu")));
    EXPECT_EQ(icons()[0], QStringLiteral("telefono.gif"));
    expectUntouched();
}

}  // namespace
