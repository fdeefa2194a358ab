#include "kit/Commands.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QSet>
#include <stdexcept>

namespace {

TEST(CommandRegistry, UnknownNamesFailLoudlyAndAliasesRunTheirCommand)
{
    QWidget owner;
    Commands c(&owner);
    EXPECT_THROW(c.setHandler(QStringLiteral("mnuFileApr"), [] {}), std::logic_error);
    EXPECT_FALSE(c.trigger(QStringLiteral("Image1(3)")));  // no handler yet: nothing ran
    int opened = 0;
    c.setHandler(QStringLiteral("mnuFileApri"), [&opened] { ++opened; });
    EXPECT_TRUE(c.trigger(QStringLiteral("Image1(3)")));
    EXPECT_EQ(opened, 1);
}

class CommandTable : public EditorFixture { };

TEST_F(CommandTable, EveryMenuItemAndButtonHasAHandler)
{
    start();
    QStringList missing;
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
            const QString k = key.toString(QKeySequence::PortableText);
            EXPECT_FALSE(seen.contains(k)) << k.toStdString() << " " << name.toStdString()
                                           << " and " << seen.value(k).toStdString();
            seen.insert(k, name);
        }
    }
}

}  // namespace
