/*
 * Drives the Image2(1) command, which opens the document-initialisation dialog with four InitTxt
 * fields. On OK the dialog replaces the whole text with DocInitSkeleton. The tests cover the
 * defaults shown on opening, whether SalvaChk writes them to the settings file, Cancel, undo, and
 * how Return and Enter move between the fields.
 */
#include "support/DialogTestSupport.h"
#include "support/TestSupport.h"

#include "style/DocInitMarkup.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

using DocInit = EditorFixture;

// Field i gets values[i], in the order author, title, description, keywords, as the resulting
// skeleton shows; values needs at least four entries.
void fill(QDialog& d, const QStringList& values)
{
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "InitTxt_" + QByteArray::number(i);
        control<QLineEdit>(d, name.constData())->setText(values[i]);
    }
}

TEST_F(DocInit, OkReplacesTheDocumentAndKeepsDefaultsWhenAsked)
{
    MainWindow& w = start();
    // The stored defaults fill the first two fields. Description and keywords have no defaults, so
    // they open empty.
    w.state().settings.docInit.author = QStringLiteral("Io");
    w.state().settings.docInit.title = QStringLiteral("Vecchio");
    setText(QStringLiteral("testo non salvato"));
    QStringList shown;
    platform.dialogs.push_back([&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Inizializza Documento"));
        checkDialogLook(d, QStringLiteral("CreaInitFrm"));
        for (int i = 0; i < 4; ++i) {
            const QByteArray name = "InitTxt_" + QByteArray::number(i);
            shown << control<QLineEdit>(d, name.constData())->text();
        }
        fill(d,
             {QStringLiteral("A"), QStringLiteral("50% sconto"), QStringLiteral("D"),
              QStringLiteral("K")});
        // With this checked, OK also stores the typed values as the new defaults.
        control<QCheckBox>(d, "SalvaChk")->setChecked(true);
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(1)")));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Io"), QStringLiteral("Vecchio"), {}, {}}));
    const QString expected = DocInitSkeleton({QStringLiteral("A"), QStringLiteral("50% sconto"),
                                              QStringLiteral("D"), QStringLiteral("K")});
    EXPECT_EQ(text(), expected);
    EXPECT_TRUE(text().contains(QStringLiteral("<TITLE>50% sconto</TITLE>")));
    EXPECT_TRUE(w.document().modified);
    EXPECT_TRUE(platform.callsOf(ScriptedPlatform::Kind::MessageBox).isEmpty());
    EXPECT_EQ(w.state().settings.docInit.title, QStringLiteral("50% sconto"));

    // Written at once: a new window reads the new defaults.
    EditorSettings fresh;
    // This loads into a separate object read from the settings file, so it passes only if OK wrote
    // the file and not just the window's state.
    Settings::LoadSettings(fresh, {});
    EXPECT_EQ(fresh.docInit.author, QStringLiteral("A"));
    EXPECT_EQ(fresh.docInit.keywords, QStringLiteral("K"));

    // One undo step gives the old text back.
    w.editor()->undo();
    EXPECT_EQ(text(), QStringLiteral("testo non salvato"));
}

TEST_F(DocInit, WithoutSalvaChkTheDefaultsStay)
{
    MainWindow& w = start();
    // Takes a copy of the settings file before the dialog opens so the bytes can be compared
    // afterwards; the file must already exist after start().
    QFile file(Settings::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    platform.dialogs.push_back([&](QDialog& d) {
        fill(d,
             {QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("K")});
        return pressOk(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(1)")));
    EXPECT_TRUE(text().startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n")));
    EXPECT_EQ(w.state().settings.docInit.author, QString());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(DocInit, CancelLeavesEverything)
{
    MainWindow& w = start();
    setText(QStringLiteral("ciao"));
    platform.dialogs.push_back([&](QDialog& d) {
        fill(d,
             {QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("K")});
        // It is checked here to show that Cancel ignores it as well.
        control<QCheckBox>(d, "SalvaChk")->setChecked(true);
        return pressCancel(d);
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(1)")));
    EXPECT_EQ(text(), QStringLiteral("ciao"));
    EXPECT_EQ(w.state().settings.docInit.author, QString());
}

TEST_F(DocInit, EnterMovesOnAndConfirmsInTheLastField)
{
    start();
    platform.dialogs.push_back([&](QDialog& d) {
        for (int i = 0; i < 3; ++i) {
            const QByteArray name = "InitTxt_" + QByteArray::number(i);
            const QByteArray next = "InitTxt_" + QByteArray::number(i + 1);
            auto* field = control<QLineEdit>(d, name.constData());
            field->setFocus();
            // Return in fields 0 to 2 only moves the focus to the next field, and the dialog must
            // stay open.
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EQ(d.focusWidget(), control<QLineEdit>(d, next.constData())) << name.constData();
            EXPECT_FALSE(d.isHidden());
        }
        control<QLineEdit>(d, "InitTxt_1")->setText(QStringLiteral("Invio"));
        // Key_Enter in the last field accepts like OK. The dialog is already closed by then, so
        // the handler only reports its result.
        QTest::keyClick(control<QLineEdit>(d, "InitTxt_3"), Qt::Key_Enter);
        return d.result();
    });
    ASSERT_TRUE(trigger(QStringLiteral("Image2(1)")));
    EXPECT_TRUE(text().contains(QStringLiteral("<TITLE>Invio</TITLE>\r\n")));
}

}  // namespace
