#include "BlockElementsFixture.h"

#include <QListWidget>
#include <QRadioButton>

namespace {

using ListDialogWindow = BlockElements;

void enter(QLineEdit* field, const char* entry)
{
    field->setText(QString::fromUtf8(entry));
    QTest::keyClick(field, Qt::Key_Return);
}

TEST_F(ListDialogWindow, EntriesTypedTakenBackAndBulleted)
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
        EXPECT_EQ(list->count(), 3);
        EXPECT_EQ(entry->text(), QString());
        EXPECT_FALSE(d.isHidden());

        // A double click takes the first entry back; entered again it comes last.
        const QPoint first = list->visualItemRect(list->item(0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, first);
        EXPECT_EQ(entry->text(), QStringLiteral("uno"));
        EXPECT_EQ(list->count(), 2);
        QTest::keyClick(entry, Qt::Key_Return);
        EXPECT_EQ(list->item(2)->text(), QStringLiteral("uno"));

        // An entry still in the field on OK was meant for the list too.
        entry->setText(QStringLiteral("ultima"));
        control<QRadioButton>(d, "TipoOpt_0")->click();
        EXPECT_EQ(d.focusWidget(), entry);
        checkDialogLook(d, QStringLiteral("ElenchiFrm"));
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(25)")));
    EXPECT_EQ(text(),
              replaced(QStringLiteral("<UL>\r\n   <LI>50% di sconto</LI>\r\n"
                                      "   <LI>tre</LI>\r\n   <LI>uno</LI>\r\n"
                                      "   <LI>ultima</LI>\r\n</UL>\r\n")));
}

// Escape cancels at once when nothing would be lost. With entries, added or still in the field,
// it asks first: "No" keeps the dialog and the entries, "Sì" cancels.
TEST_F(ListDialogWindow, EscapeAsksBeforeEntriesAreLost)
{
    struct EscapeCase {
        const char* added;  // entered with Enter
        const char* typed;  // left in the field
        bool asks;
    };
    const EscapeCase cases[] = {{"", "", false}, {"uno", "", true}, {"", "due", true}};
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(std::string(c.added) + "/" + c.typed);
        platform.calls.clear();
        if (c.asks)
            platform.answers = {Platform::Answer::No, Platform::Answer::Yes};
        platform.dialogs.push_back([&c](QDialog& d) {
            auto* entry = control<QLineEdit>(d, "VoceTxt");
            if (*c.added)
                enter(entry, c.added);
            entry->setText(QString::fromUtf8(c.typed));
            QTest::keyClick(entry, Qt::Key_Escape);
            if (c.asks) {
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(control<QListWidget>(d, "ElencoLst")->count(), *c.added ? 1 : 0);
                EXPECT_EQ(entry->text(), QString::fromUtf8(c.typed));
                QTest::keyClick(entry, Qt::Key_Escape);
            }
            EXPECT_FALSE(d.isVisible());
            return d.result();
        });
        ASSERT_TRUE(trigger(QStringLiteral("Image2(25)")));
        expectUntouched();
        const auto boxes = platform.callsOf(ScriptedPlatform::Kind::MessageBox);
        ASSERT_EQ(boxes.size(), c.asks ? 2 : 0);
        for (const auto& box : boxes) {
            EXPECT_EQ(box.title, QStringLiteral("Attenzione"));
            EXPECT_EQ(box.text, QStringLiteral("Abbandonare le voci inserite?"));
            EXPECT_EQ(box.buttons, Platform::Buttons::YesNo);
        }
    }
}

TEST_F(ListDialogWindow, NumberedUnlessBulletedAndEmptyKeepsTheSelection)
{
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
TEST_F(ListDialogWindow, KeyboardTakesAnEntryBack)
{
    platform.dialogs.push_back([](QDialog& d) {
        auto* entry = control<QLineEdit>(d, "VoceTxt");
        auto* list = control<QListWidget>(d, "ElencoLst");
        focus(entry);
        enter(entry, "a");
        enter(entry, "b");
        focus(list);
        EXPECT_EQ(d.focusWidget(), list);
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(entry->text(), QStringLiteral("a"));
        EXPECT_EQ(list->count(), 1);
        EXPECT_EQ(d.focusWidget(), entry);
        EXPECT_FALSE(d.isHidden());
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(25)")));
    // The entry taken back and left in the field is not lost: OK adds it at the end.
    EXPECT_EQ(text(),
              replaced(QStringLiteral("<OL>\r\n   <LI>b</LI>\r\n   <LI>a</LI>\r\n</OL>\r\n")));
}

}  // namespace
