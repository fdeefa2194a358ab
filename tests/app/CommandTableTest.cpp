/*
 * Checks the command registry and the menus built from it. Setting a handler on an unknown name
 * throws, and an alias such as "Image1(3)" runs the handler of the command it maps to. With the
 * main window started through EditorFixture, every listed name has a handler and no shortcut is
 * bound to two commands. The Insert submenu under Modifica must reach each builder command from
 * the keyboard.
 */
#include "core/Mnemonics.h"
#include "kit/Commands.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <stdexcept>

namespace {

TEST(CommandRegistry, UnknownNamesFailLoudlyAndAliasesRunTheirCommand)
{
    QWidget owner;
    Commands c(&owner);
    // "mnuFileApr" is not a registered name, so setHandler throws std::logic_error instead of
    // storing the handler.
    EXPECT_THROW(c.setHandler(QStringLiteral("mnuFileApr"), [] {}), std::logic_error);
    // trigger returns false while its command has no handler.
    EXPECT_FALSE(c.trigger(QStringLiteral("Image1(3)")));  // no handler yet: nothing ran
    int opened = 0;
    c.setHandler(QStringLiteral("mnuFileApri"), [&opened] { ++opened; });
    // Once mnuFileApri has a handler, triggering the alias "Image1(3)" runs that handler exactly
    // once.
    EXPECT_TRUE(c.trigger(QStringLiteral("Image1(3)")));
    EXPECT_EQ(opened, 1);
}

// Shares EditorFixture so the tests can start a full main window.
class CommandTable : public EditorFixture { };

TEST_F(CommandTable, EveryMenuItemAndButtonHasAHandler)
{
    start();
    QStringList missing;
    // names() lists every registered command; any without a handler is collected so the failure
    // prints them all.
    for (const QString& name : frm->commands().names()) {
        if (!frm->commands().hasHandler(name))
            missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u' ').toStdString();
}

TEST_F(CommandTable, NoShortcutIsUsedTwice)
{
    start();
    QHash<QString, QString> seen;
    for (const QString& name : frm->commands().names()) {
        for (const QKeySequence& key : frm->commands().action(name)->shortcuts()) {
            // The PortableText form gives each key the same text on every platform. seen maps each
            // key to the first command that held it, so a failure names both commands.
            const QString k = key.toString(QKeySequence::PortableText);
            EXPECT_FALSE(seen.contains(k)) << k.toStdString() << " " << name.toStdString()
                                           << " and " << seen.value(k).toStdString();
            seen.insert(k, name);
        }
    }
}

TEST_F(CommandTable, TheInsertSubmenuReachesEveryBuilderFromTheKeyboard)
{
    start();
    Commands& c = frm->commands();
    QMenu* insert = c.menu(QStringLiteral("mnuInserisci"));
    ASSERT_NE(insert, nullptr);
    EXPECT_TRUE(c.menu(QStringLiteral("mnuEdit"))->actions().contains(insert->menuAction()));
    EXPECT_EQ(insert->title(), QStringLiteral("I&nserisci"));
    // Each pair is a submenu item and the command whose handler that item must run.
    const std::pair<const char*, const char*> items[] = {
        {"mnuInsDocumento", "Image2(1)"},
        {"mnuInsBody", "Image2(3)"},
        {"mnuInsColore", "mnuColors(0)"},
        {"mnuInsLink", "Image2(23)"},
        {"mnuInsAncora", "Image2(33)"},
        {"mnuInsImmagine", "Image2(35)"},
        {"mnuInsTabella", "Image1(29)"},
        {"mnuInsFrameset", "Image1(31)"},
        {"mnuInsElenchi", "Image2(25)"},
        {"mnuInsLinea", "mnuHR(1)"},
        {"mnuInsParagrafo", "mnuParagrafo(1)"},
        {"mnuInsCarattere", "Image2(27)"},
        {"mnuInsForm", "Image3(1)"},
        {"mnuInsCommand", "Image3(3)"},
        {"mnuInsOption", "Image3(5)"},
        {"mnuInsCheck", "Image3(7)"},
        {"mnuInsCombo", "Image3(9)"},
        {"mnuInsTesto", "Image3(11)"},
    };
    QSet<QChar> keys;
    for (const auto& [name, target] : items) {
        QAction* item = c.action(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(insert->actions().contains(item)) << name;
        EXPECT_TRUE(item->isEnabled()) << name;
        // The item is an action of its own, yet triggering it must run its target's handler below.
        EXPECT_NE(item, c.action(QString::fromLatin1(target))) << name;
        // keyOf gives the access key from the item's text; a null key means no mnemonic. keys
        // catches two items sharing a key.
        const QChar key = Mnemonics::keyOf(item->text());
        EXPECT_FALSE(key.isNull() || keys.contains(key)) << name;
        keys.insert(key);
        // The item runs whatever its button runs.
        int runs = 0;
        c.setHandler(QString::fromLatin1(target), [&runs] { ++runs; });
        item->trigger();
        EXPECT_EQ(runs, 1) << name;
    }
    // The submenu holds the 18 items plus two separators.
    EXPECT_EQ(insert->actions().size() - 2, qsizetype(std::size(items)));  // two separators
    // Its own key is free in Modifica.
    for (QAction* a : c.menu(QStringLiteral("mnuEdit"))->actions()) {
        // 'n' is the access key of "I&nserisci", so no other entry of Modifica may use it.
        if (!a->isSeparator() && a != insert->menuAction()) {
            EXPECT_NE(Mnemonics::keyOf(a->text()), QChar(u'n')) << a->text().toStdString();
        }
    }
    // Pictures of the window and the two menus when ZENFO_SHOT_DIR is set.
    if (const QString shots = qEnvironmentVariable("ZENFO_SHOT_DIR"); !shots.isEmpty()) {
        frm->show();
        frm->grab().save(shots + QStringLiteral("/MainWindow.png"));
        for (QMenu* m : {c.menu(QStringLiteral("mnuEdit")), insert}) {
            m->popup(frm->mapToGlobal(QPoint(40, 40)));
            m->grab().save(shots + u'/' + m->objectName() + QStringLiteral(".png"));
        }
    }
}

}  // namespace
