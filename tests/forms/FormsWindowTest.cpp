/*
 * Drives the forms toolbar end to end. Each test queues a lambda in the scripted platform and then
 * triggers an Image3(n) action. The lambda receives the dialog that opens, checks and fills its
 * named controls, and returns an int result. After the dialog closes, the test reads the editor
 * text, where the selected word has been replaced by the element built. SetUp runs before every
 * test and gives each one the same text and selection, so every expected text is the fixed prefix,
 * the element and then the fixed suffix.
 */
#include "forms/FormsRoom.h"
#include "support/DialogTestSupport.h"
#include "support/RoomFixture.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

namespace {

class FormsWindows : public RoomFixture {
protected:
    void SetUp() override
    {
        install(installFormsRoom);
        setText(QStringLiteral("prima QUI dopo"));
        editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
        // Offset 6, length 3 selects "QUI" in "prima QUI dopo", so an inserted element lands
        // between "prima " and " dopo".
        select(6, 3);
    }
    // Runs form toolbar button `index` with `fill` as the dialog's handler.
    void run(int index, std::function<int(QDialog&)> fill)
    {
        // The handler is queued before the trigger because the dialog opens during the triggered
        // action. The ASSERT ends the calling test if the action is not found.
        platform.dialogs.push_back(std::move(fill));
        ASSERT_TRUE(trigger(QStringLiteral("Image3(%1)").arg(index)));
    }
    // The document with the selection replaced by `element`.
    static QString withElement(const QString& element)
    {
        return QStringLiteral("prima ") + element + QStringLiteral(" dopo");
    }
};

QLineEdit* field(QDialog& d, const char* name)
{
    return control<QLineEdit>(d, name);
}

void expectLook(QDialog& d, const char* name, const char* caption)
{
    // Checks the object name, the caption and that the window has no close button, then compares
    // the layout with the stored look for that dialog name.
    EXPECT_EQ(d.objectName(), QString::fromLatin1(name));
    EXPECT_EQ(d.windowTitle(), QString::fromUtf8(caption));
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    checkDialogLook(d, QString::fromLatin1(name));
}

TEST_F(FormsWindows, FormButtonWritesTheFormElement)
{
    // Index 2 of the method combo gives METHOD="POST". The percent sign in the action is written
    // as typed.
    run(1, [](QDialog& d) {
        expectLook(d, "FormFrm", "Formulario");
        auto* methods = control<QComboBox>(d, "MetodiCmb");
        EXPECT_EQ(methods->currentText(), QStringLiteral("Nessun metodo selezionato"));
        methods->setCurrentIndex(2);
        field(d, "AzioneTxt")->setText(QStringLiteral("cgi-bin/invia?x=1%"));
        return pressOk(d, "initImg_1");
    });
    const QString form = QStringLiteral(
        "<FORM NAME=\"Form1\" METHOD=\"POST\" ACTION=\"cgi-bin/invia?x=1%\">\r\n\r\n</FORM>");
    EXPECT_EQ(text(), withElement(form));
    // The caret ends just after the element: 6 for "prima " plus the element's length.
    EXPECT_EQ(caret(), 6 + form.size());
}

TEST_F(FormsWindows, CommandButtonKindsChangeTheFields)
{
    // Kind 1 empties the name but keeps the function text and relabels its field. Kind 2 disables
    // name and function, empties the function and leaves only the caption. Going back to kind 1
    // re-enables the name, which must then be typed again. InsFormChk wraps the result in FORM
    // lines.
    run(3, [](QDialog& d) {
        expectLook(d, "FormBtnFrm", "Pulsante di comando...");
        EXPECT_TRUE(control<QRadioButton>(d, "TipoOpt_0")->isChecked());
        field(d, "ControlTxt_0")->setText(QStringLiteral("invia"));
        field(d, "ControlTxt_2")->setText(QStringLiteral("info@example.com"));
        control<QRadioButton>(d, "TipoOpt_1")->click();
        // The name typed under kind 0 does not survive the switch to kind 1.
        EXPECT_EQ(field(d, "ControlTxt_0")->text(), QString());  // emptied
        EXPECT_EQ(field(d, "ControlTxt_2")->text(), QStringLiteral("info@example.com"));
        EXPECT_EQ(control<QLabel>(d, "DescLbl_2")->text(), QStringLiteral("Indirizzo E-mail"));

        control<QRadioButton>(d, "TipoOpt_2")->click();
        EXPECT_FALSE(field(d, "ControlTxt_0")->isEnabled());
        EXPECT_FALSE(field(d, "ControlTxt_2")->isEnabled());
        EXPECT_EQ(field(d, "ControlTxt_2")->text(), QString());
        EXPECT_TRUE(field(d, "ControlTxt_1")->isEnabled());

        control<QRadioButton>(d, "TipoOpt_1")->click();
        EXPECT_TRUE(field(d, "ControlTxt_0")->isEnabled());
        field(d, "ControlTxt_0")->setText(QStringLiteral("invia"));
        // "FUNZIONE" in the caption is written as typed, not replaced.
        field(d, "ControlTxt_1")->setText(QStringLiteral("Scrivi FUNZIONE"));
        field(d, "ControlTxt_2")->setText(QStringLiteral("info@example.com"));
        control<QCheckBox>(d, "InsFormChk")->setChecked(true);
        return pressOk(d);
    });
    EXPECT_EQ(text(),
              withElement(QStringLiteral(
                  "<FORM>\r\n<INPUT TYPE=\"button\" NAME=\"invia\" VALUE=\"Scrivi "
                  "FUNZIONE\" onClick=\"top.location='MailTo:info@example.com';\">\r\n"
                  "</FORM>")));
}

TEST_F(FormsWindows, OptionAndCheckButtonsWriteTheirElements)
{
    run(5, [](QDialog& d) {
        expectLook(d, "OptionBtnFrm", "Pulsante di opzione...");
        field(d, "ControlTxt_0")->setText(QStringLiteral("colore"));
        field(d, "ControlTxt_1")->setText(QStringLiteral("rosso"));
        field(d, "ControlTxt_2")->setText(QStringLiteral("Rosso"));
        control<QCheckBox>(d, "CheckedChk")->setChecked(true);
        return pressOk(d);
    });
    const QString radio = QStringLiteral(
        "<INPUT TYPE=\"radio\" NAME=\"colore\" VALUE=\"rosso\" CHECKED> Rosso");
    EXPECT_EQ(text(), withElement(radio));

    // Selects the radio element just written, so the checkbox replaces it instead of being added
    // beside it.
    select(6, radio.size());
    run(7, [](QDialog& d) {
        expectLook(d, "CheckBtnFrm", "Casella di controllo...");
        field(d, "ControlTxt_0")->setText(QStringLiteral("news"));
        field(d, "ControlTxt_1")->setText(QStringLiteral("si"));
        return pressOk(d);
    });
    EXPECT_EQ(text(),
              withElement(QStringLiteral("<INPUT TYPE=\"checkbox\" NAME=\"news\" VALUE=\"si\">")));
}

TEST_F(FormsWindows, TextFieldKindsAndEvents)
{
    // A password box clears and disables the size field and greys label 3. A hidden field leaves
    // one event, disables field 1 and keeps the value field 3 enabled. A text area relabels fields
    // 1 and 2 as rows and columns and writes the value as content between the tags, with "a > b"
    // left unescaped. Picking an event makes the read-only function field editable.
    run(11, [](QDialog& d) {
        expectLook(d, "FormTxtFrm", "Campi testo...");
        auto* events = control<QComboBox>(d, "EventiCmb");
        auto* function = field(d, "EventoTxt");
        EXPECT_EQ(events->count(), 6);
        EXPECT_TRUE(function->isReadOnly());

        field(d, "ControlTxt_2")->setText(QStringLiteral("30"));
        field(d, "ControlTxt_3")->setText(QStringLiteral("abc"));
        control<QRadioButton>(d, "TipoOpt_2")->click();  // password box
        EXPECT_EQ(field(d, "ControlTxt_2")->text(), QString());
        EXPECT_FALSE(field(d, "ControlTxt_2")->isEnabled());
        EXPECT_FALSE(control<QLabel>(d, "DescLbl_3")->isEnabled());
        control<QRadioButton>(d, "TipoOpt_3")->click();  // hidden field
        EXPECT_EQ(events->count(), 1);
        EXPECT_FALSE(field(d, "ControlTxt_1")->isEnabled());
        EXPECT_TRUE(field(d, "ControlTxt_3")->isEnabled());

        control<QRadioButton>(d, "TipoOpt_1")->click();  // text area
        EXPECT_EQ(control<QLabel>(d, "DescLbl_1")->text(), QStringLiteral("Numero Righe"));
        EXPECT_EQ(control<QLabel>(d, "DescLbl_2")->text(), QStringLiteral("Numero Colonne"));
        field(d, "ControlTxt_0")->setText(QStringLiteral("note"));
        field(d, "ControlTxt_1")->setText(QStringLiteral("5"));
        field(d, "ControlTxt_2")->setText(QStringLiteral("40"));
        field(d, "ControlTxt_3")->setText(QStringLiteral("a > b"));
        events->setCurrentText(QStringLiteral("onChange"));
        EXPECT_FALSE(function->isReadOnly());
        function->setText(QStringLiteral("verifica()"));
        return pressOk(d);
    });
    EXPECT_EQ(
        text(),
        withElement(QStringLiteral("<TEXTAREA NAME=\"note\" ROWS=5 COLS=40 "
                                   "onChange=\"verifica()\" WRAP=physical>a > b</TEXTAREA>")));
}

TEST_F(FormsWindows, ListOptionsEnteredWithEnter)
{
    // Return in the value field only moves focus to the text field. Return or Enter in the text
    // field adds the pair, clears both fields and sends focus back to the value field.
    run(9, [](QDialog& d) {
        expectLook(d, "ListFrm", "Liste e Caselle combinate");
        auto* value = field(d, "InsTxt_0");
        auto* label = field(d, "InsTxt_1");
        const std::pair<const char*, const char*> options[] = {{"1", "Uno"}, {"2", "Due"}};
        for (const auto& [v, t] : options) {
            QTest::keyClicks(value, QString::fromLatin1(v));
            QTest::keyClick(value, Qt::Key_Return);
            EXPECT_EQ(d.focusWidget(), label);
            EXPECT_EQ(value->text(), QString::fromLatin1(v));  // kept until the option is added
            QTest::keyClicks(label, QString::fromLatin1(t));
            QTest::keyClick(label, Qt::Key_Enter);
            EXPECT_EQ(value->text(), QString());
            EXPECT_EQ(label->text(), QString());
            EXPECT_EQ(d.focusWidget(), value);
        }
        auto* values = control<QListWidget>(d, "ValueLst");
        auto* texts = control<QListWidget>(d, "DescLst");
        EXPECT_EQ(values->count(), 2);
        EXPECT_EQ(texts->item(1)->text(), QStringLiteral("Due"));

        // Without values only the text list grows.
        control<QCheckBox>(d, "NoValueChk")->click();
        // With the no-values box checked, the value field and list are disabled. Return adds the
        // text alone and focus stays on the text field; that third option is later written with an
        // empty VALUE.
        EXPECT_FALSE(value->isEnabled());
        EXPECT_FALSE(values->isEnabled());
        QTest::keyClicks(label, QStringLiteral("Tre"));
        QTest::keyClick(label, Qt::Key_Return);
        EXPECT_EQ(values->count(), 2);
        EXPECT_EQ(texts->count(), 3);
        EXPECT_EQ(d.focusWidget(), label);
        control<QCheckBox>(d, "NoValueChk")->click();

        // Picking a row pairs the other list, or clears it when it is shorter.
        control<QCheckBox>(d, "SelectedChk")->setChecked(true);
        texts->setCurrentRow(1);
        EXPECT_EQ(values->currentRow(), 1);
        EXPECT_EQ(field(d, "SelectedTxt")->text(), QStringLiteral("1"));
        texts->setCurrentRow(2);
        EXPECT_TRUE(values->selectedItems().isEmpty());
        EXPECT_EQ(field(d, "SelectedTxt")->text(), QStringLiteral("2"));
        // Row 1 is picked last, so "Due" is the option written as SELECTED.
        texts->setCurrentRow(1);

        // OK without a name keeps the dialog and what was entered.
        EXPECT_EQ(pressOk(d, "initImg_1"), QDialog::Rejected);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), field(d, "ListaTxt_0"));
        EXPECT_EQ(texts->count(), 3);
        field(d, "ListaTxt_0")->setText(QStringLiteral("scelta"));
        QTest::keyClicks(field(d, "ListaTxt_1"), QStringLiteral("3x"));
        // The row count field takes digits only, so typing 3x leaves 3, written as SIZE=3.
        EXPECT_EQ(field(d, "ListaTxt_1")->text(), QStringLiteral("3"));  // digits only
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              withElement(QStringLiteral("<SELECT NAME=\"scelta\" SIZE=3>\r\n"
                                         "   <OPTION VALUE=\"1\">Uno\r\n"
                                         "   <OPTION VALUE=\"2\" SELECTED>Due\r\n"
                                         "   <OPTION VALUE=\"\">Tre\r\n"
                                         "</SELECT>\r\n")));
}

// An option typed into the two fields and not yet added with Enter is added by OK.
TEST_F(FormsWindows, ListOptionStillInTheFieldsIsAddedOnOk)
{
    // The second pair is typed but never added with Enter, and OK adds it. The first option comes
    // out SELECTED although no row was picked.
    run(9, [](QDialog& d) {
        field(d, "ListaTxt_0")->setText(QStringLiteral("s"));
        field(d, "InsTxt_0")->setText(QStringLiteral("1"));
        field(d, "InsTxt_1")->setText(QStringLiteral("Uno"));
        QTest::keyClick(field(d, "InsTxt_1"), Qt::Key_Return);
        field(d, "InsTxt_0")->setText(QStringLiteral("2"));
        field(d, "InsTxt_1")->setText(QStringLiteral("Due"));
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              withElement(QStringLiteral("<SELECT NAME=\"s\">\r\n"
                                         "   <OPTION VALUE=\"1\" SELECTED>Uno\r\n"
                                         "   <OPTION VALUE=\"2\">Due\r\n"
                                         "</SELECT>\r\n")));
}

// Escape cancels at once when nothing would be lost. With options, added or still being typed,
// it asks first: "No" keeps the dialog and the options, "Sì" cancels.
TEST_F(FormsWindows, ListEscapeAsksBeforeOptionsAreLost)
{
    struct EscapeCase {
        const char* name;
        const char* value;  // typed into the value field
        const char* text;   // typed into the text field
        bool added;         // and added with Enter
        bool asks;
    };
    // Asks marks the cases where Escape would lose options, added or only typed. Only "Nothing"
    // closes on the first Escape.
    const EscapeCase cases[] = {{"Nothing", "", "", false, false},
                                {"Added", "1", "Uno", true, true},
                                {"ValueTyped", "1", "", false, true},
                                {"TextTyped", "", "Uno", false, true}};
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty call log so its boxes are counted alone. Where the dialog
        // asks, the queued No keeps it open on the first Escape and Yes closes it on the second,
        // so exactly two identical Yes/No boxes are expected.
        platform.calls.clear();
        if (c.asks)
            platform.answers = {Platform::Answer::No, Platform::Answer::Yes};
        run(9, [&c](QDialog& d) {
            field(d, "ListaTxt_0")->setText(QStringLiteral("s"));
            field(d, "InsTxt_0")->setText(QString::fromUtf8(c.value));
            field(d, "InsTxt_1")->setText(QString::fromUtf8(c.text));
            if (c.added)
                QTest::keyClick(field(d, "InsTxt_1"), Qt::Key_Return);
            QTest::keyClick(field(d, "ListaTxt_0"), Qt::Key_Escape);
            if (c.asks) {
                EXPECT_TRUE(d.isVisible());
                // After No the options are intact: one when added, none when only typed.
                EXPECT_EQ(control<QListWidget>(d, "DescLst")->count(), c.added ? 1 : 0);
                QTest::keyClick(field(d, "ListaTxt_0"), Qt::Key_Escape);
            }
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        // Every case ends cancelled, so the document keeps its original text.
        EXPECT_EQ(text(), QStringLiteral("prima QUI dopo"));
        const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), c.asks ? 2 : 0);
        for (const auto& box : boxes) {
            EXPECT_EQ(box.text, QStringLiteral("Abbandonare le voci inserite?"));
            EXPECT_EQ(box.buttons, Platform::Buttons::YesNo);
        }
    }
}

// Choosing a kind never moves OK and Cancel under the mouse: the dialog keeps its size.
TEST_F(FormsWindows, KindsKeepTheDialogSize)
{
    struct SizeCase {
        int button;
        const char* dialog;
    };
    // Covers the command button and text field dialogs, the two whose kind buttons change fields
    // and labels.
    for (const SizeCase& c : {SizeCase{3, "FormBtnFrm"}, SizeCase{11, "FormTxtFrm"}}) {
        SCOPED_TRACE(c.dialog);
        run(c.button, [&c](QDialog& d) {
            d.layout()->activate();
            const QSize size = d.size();
            const QPoint ok = control<QWidget>(d, "InitImg_1")->pos();
            // The order 1, 2, 3, 0, 1 checks every switch, the return to kind 0 included, against
            // the starting size and the OK button's position.
            for (int kind : {1, 2, 3, 0, 1}) {
                control<QRadioButton>(d, QStringLiteral("TipoOpt_%1").arg(kind))->click();
                d.layout()->activate();
                EXPECT_EQ(d.width(), size.width()) << kind;
                EXPECT_EQ(d.height(), size.height()) << kind;
                const QPoint at = control<QWidget>(d, "InitImg_1")->pos();
                EXPECT_EQ(at.x(), ok.x()) << kind;
                EXPECT_EQ(at.y(), ok.y()) << kind;
            }
            // The look is recorded with kind 1 chosen last, after all the switches.
            checkDialogLook(d, QString::fromLatin1(c.dialog) + QStringLiteral("-kind1"));
            return pressCancel(d);
        });
    }
}

TEST_F(FormsWindows, ComboBoxDisablesTheRowCount)
{
    run(9, [](QDialog& d) {
        // Kind 1 of the list dialog disables the row count field, so the SELECT is written without
        // SIZE. An option added with no value gets VALUE="" and, being the only option, comes out
        // SELECTED.
        control<QRadioButton>(d, "TipoOpt_1")->click();
        EXPECT_FALSE(field(d, "ListaTxt_1")->isEnabled());
        field(d, "ListaTxt_0")->setText(QStringLiteral("s"));
        QTest::keyClicks(field(d, "InsTxt_1"), QStringLiteral("Uno"));
        QTest::keyClick(field(d, "InsTxt_1"), Qt::Key_Return);
        return pressOk(d, "initImg_1");
    });
    EXPECT_EQ(text(),
              withElement(QStringLiteral(
                  "<SELECT NAME=\"s\">\r\n   <OPTION VALUE=\"\" SELECTED>Uno\r\n</SELECT>\r\n")));
}

}  // namespace
