/*
 * Opens the three site dialogs as real windows, without the room, and checks their look, their
 * defaults and how their controls react to focus changes, clicks and Enter. The data and
 * price-list dialogs are built on a SiteData and write back into it when accepted with Enter. The
 * page dialog is built on a page text and is checked only for its defaults and its check-box
 * rules. Focus-out events are sent by hand through leave, so the field rules can be tested without
 * real focus moves.
 */
#include "support/DialogTestSupport.h"
#include "support/TestSupport.h"

#include "sites/SiteData.h"
#include "sites/MunicipalityDataDialog.h"
#include "sites/MunicipalityPageDialog.h"
#include "sites/PriceListSettingsDialog.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Sends a synthetic focus-out, so a field's leave rule runs without moving real focus. The reason
// lets a test tell a tab away from a switch to another window.
void leave(QWidget* field, Qt::FocusReason reason = Qt::TabFocusReason)
{
    QFocusEvent out(QEvent::FocusOut, reason);
    QApplication::sendEvent(field, &out);
}

TEST(MunicipalityDataDialogWindow, OpensEmptyAndFollowsTheNameInLowerCase)
{
    SiteData data;
    data.municipality[0] = QStringLiteral("Vecchio");
    // The stored name is not shown: the dialog opens empty even though data holds one.
    MunicipalityDataDialog dialog(data);
    dialog.show();
    checkDialogLook(dialog, QStringLiteral("DolPaFrm"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    auto* name = control<QLineEdit>(dialog, "DolTxt_0");
    auto* files = control<QLineEdit>(dialog, "DolTxt_1");
    EXPECT_EQ(name->text(), QString());
    EXPECT_TRUE(control<QCheckBox>(dialog, "StemmaChk")->isChecked());

    files->setText(QStringLiteral("scelto"));
    name->setText(QStringLiteral("Monte Alto"));
    leave(name, Qt::ActiveWindowFocusReason);  // another window: nothing changes
    EXPECT_EQ(files->text(), QStringLiteral("scelto"));
    // A tab away from the name copies it, in lower case, into the file-name field and overwrites
    // what was typed there.
    leave(name);
    EXPECT_EQ(files->text(), QStringLiteral("monte alto"));
    files->setText(QStringLiteral("MonteAlto"));
    // Leaving the file-name field lower-cases its own text.
    leave(files);
    EXPECT_EQ(files->text(), QStringLiteral("montealto"));

    // Enter in any field stores the values; the rule of the field it leaves runs first.
    control<QCheckBox>(dialog, "StemmaChk")->setChecked(false);
    // Key events need an active window, so the test waits for activation before typing Return.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    name->setFocus();
    name->setText(QStringLiteral("Valle Bassa"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(data.municipality[0], QStringLiteral("Valle Bassa"));
    // The name's leave rule ran on Return before the values were stored, so field 1 follows the
    // new name, and the unchecked box stores "0".
    EXPECT_EQ(data.municipality[1], QStringLiteral("valle bassa"));
    EXPECT_EQ(data.municipality[9], QStringLiteral("0"));
}

TEST(MunicipalityPageDialogWindow, DefaultsAndTheNavigationBoxes)
{
    MunicipalityPageDialog dialog(QStringLiteral("<P>testo</P>"));
    dialog.show();
    checkDialogLook(dialog, QStringLiteral("DolPagFrm"));
    EXPECT_EQ(control<QLineEdit>(dialog, "DolPagTxt_2")->text(),
              QStringLiteral("../img/homer.gif"));
    EXPECT_TRUE(control<QRadioButton>(dialog, "CharOpt_0")->isChecked());
    auto* relogo = control<QCheckBox>(dialog, "RelogoChk");
    auto* home = control<QCheckBox>(dialog, "HomeChk");
    auto* links = control<QCheckBox>(dialog, "LinksChk");
    auto* ditta = control<QCheckBox>(dialog, "DittaChk");
    // The mnemonic ampersand is removed before the label is compared.
    EXPECT_EQ(QString(links->text()).remove(u'&'), QStringLiteral("\"Stampalinks( );\""));

    // Relogo and home exclude links: checking links clears both, and while links is on, clicking
    // either one unchecks it again.
    relogo->click();
    home->click();
    EXPECT_TRUE(relogo->isChecked() && home->isChecked());
    links->click();  // switches both off
    EXPECT_FALSE(relogo->isChecked() || home->isChecked());
    home->click();  // undone at once
    relogo->click();
    EXPECT_FALSE(relogo->isChecked() || home->isChecked());
    // Checking DittaChk turns links on with it.
    ditta->click();
    EXPECT_TRUE(ditta->isChecked() && links->isChecked());
    // With links off again, home can stay checked.
    links->click();
    home->click();
    EXPECT_TRUE(home->isChecked());
}

TEST(PriceListSettingsDialogWindow, ShowsThePaths)
{
    SiteData data;
    ScriptedPlatform platform;
    // Each of the five paths differs, so a field showing the wrong index is caught.
    for (int i = 0; i < 5; ++i)
        data.priceIcons[i] = QStringLiteral("../images/%1.gif").arg(i);
    PriceListSettingsDialog dialog(data, platform);
    dialog.show();
    checkDialogLook(dialog, QStringLiteral("ListParFrm"));
    EXPECT_EQ(control<QLineEdit>(dialog, "ListTxt_3")->text(), QStringLiteral("../images/3.gif"));
    // Enter in any field stores the paths.
    control<QLineEdit>(dialog, "ListTxt_4")->setText(QStringLiteral(" nuovo.gif "));
    // Enter in a different field still stores every path, trimmed.
    QTest::keyClick(control<QLineEdit>(dialog, "ListTxt_0"), Qt::Key_Enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(data.priceIcons[4], QStringLiteral("nuovo.gif"));
}

}  // namespace
