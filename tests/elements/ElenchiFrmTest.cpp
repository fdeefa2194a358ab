/*
 * Drives the bulleted and numbered list dialog through the block element workbench, whose middle
 * word "due" is selected. Entries are added with Return, taken back with a double click or with
 * Return on the list, and the chosen type picks UL or OL. The resulting markup replaces the
 * selection. Pressing OK with no entries leaves the document, selection and undo history as they
 * were.
 */
#include "BlockElementsFixture.h"

#include <QListWidget>
#include <QRadioButton>

namespace {

using ElenchiFrmWindow = BlockElements;

// The dialog adds the entry field's text to the list when Return is pressed, so this helper types
// and then presses it.
void enter(QLineEdit* field, const char* entry)
{
    field->setText(QString::fromUtf8(entry));
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(ElenchiFrmWindow, EntriesTypedTakenBackAndBulleted)
{
    platform.dialogs.push_back([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Elenchi puntati e numerati"));
        EXPECT_TRUE(control<QRadioButton>(d, "TipoOpt_1")->isChecked());
        auto* entry = control<QLineEdit>(d, "VoceTxt");
        auto* list = control<QListWidget>(d, "ElencoLst");
        focus(entry);
        enter(entry, "uno");
        enter(entry, "");  // nothing to add
        enter(entry, "50% di sconto");
        enter(entry, "tre");
        // Four Returns give three rows because the empty entry added nothing; the field is cleared
        // after each entry and the dialog stays open.
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(entry->text(), QString());
        EXPECT_FALSE(d.isHidden());

        // A double click takes the first entry back; entered again it comes last.
        const QPoint first = list->visualItemRect(list->item(0)).center();
        // The single click first makes the row current, as happens before a real double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        EXPECT_EQ(entry->text(), QStringLiteral("uno"));
        EXPECT_EQ(list->count(), 2);
        // Return on the field, now holding "uno" again, appends it after "tre".
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_EQ(list->item(2)->text(), QStringLiteral("uno"));

        // Text left in the field and never entered is not part of the list, as the final markup
        // shows.
        entry->setText(QStringLiteral("non inserita"));
        control<QRadioButton>(d, "TipoOpt_0")->click();
        // Choosing the list type hands the focus back to the entry field.
        EXPECT_EQ(d.focusWidget(), entry);
        checkDialogLook(d, QStringLiteral("ElenchiFrm"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(25)")));
    // Each item sits on its own CRLF line with three leading blanks, inside the list's opening and
    // closing tags, followed by a final CRLF.
    EXPECT_EQ(text(),
              replaced(QStringLiteral("<UL>\r\n   <LI>50% di sconto</LI>\r\n"
                                      "   <LI>tre</LI>\r\n   <LI>uno</LI>\r\n</UL>\r\n")));
}

TEST_F(ElenchiFrmWindow, NumberedUnlessBulletedAndEmptyKeepsTheSelection)
{
    // OK right away, with no entries, changes nothing.
    platform.dialogs.push_back([](QDialog& d) { return pressOk(d); });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(25)")));
    expectUntouched();

    platform.dialogs.push_back([](QDialog& d) {
        auto* entry = control<QLineEdit>(d, "VoceTxt");
        focus(entry);
        enter(entry, "a");
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(25)")));
    EXPECT_EQ(text(), replaced(QStringLiteral("<OL>\r\n   <LI>a</LI>\r\n</OL>\r\n")));
}

// The list is reached with Tab; Enter on an entry takes it back, as a double click does.
TEST_F(ElenchiFrmWindow, KeyboardTakesAnEntryBack)
{
    platform.dialogs.push_back([](QDialog& d) {
        auto* entry = control<QLineEdit>(d, "VoceTxt");
        auto* list = control<QListWidget>(d, "ElencoLst");
        focus(entry);
        enter(entry, "a");
        enter(entry, "b");
        focus(list);
        EXPECT_EQ(d.focusWidget(), list);
        // Return on the current row moves it back to the field and returns the focus there,
        // leaving only "b" to be written.
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(entry->text(), QStringLiteral("a"));
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(d.focusWidget(), entry);
        EXPECT_FALSE(d.isHidden());
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(25)")));
    EXPECT_EQ(text(), replaced(QStringLiteral("<OL>\r\n   <LI>b</LI>\r\n</OL>\r\n")));
}

}  // namespace
