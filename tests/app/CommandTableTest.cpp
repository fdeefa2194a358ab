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

class CommandTable : public EditorFixture {};

// Commands of rooms not built yet; each room takes its names off this list when it lands.
const QSet<QString> NotYetBuilt{
    // entities, search, line endings, insert-text window, palette
    "EditMnu(13)", "mnuDtoU", "mnuUtoD", "sostAccMnu", "sostCharMnu", "SpecialMnu(0)",
    "Image1(9)", "Image1(15)",
    // elements: links, images, tables, frames, lists, rule, paragraph
    "Image1(29)", "Image1(31)", "Image2(23)", "Image2(25)", "Image2(33)", "Image2(35)", "mnuHR(1)", "mnuParagrafo(1)",
    // forms
    "Image3(1)", "Image3(3)", "Image3(5)", "Image3(7)", "Image3(9)", "Image3(11)",
    "TextMnu(0)", "TextMnu(1)", "TextMnu(2)", "TextMnu(3)", "TextMnu(4)", "TextMnu(5)",
    // site generators
    "CreaLisMnu", "DatiMnu", "IndMnu", "PagMnu", "PaginaMnu", "ParaDvMnu", "pagDvMnu",
    "mnuCoda(0)", "mnuCoda(1)",
    // help, about, web page
    "mnuAbt", "mnuHelp", "mnuWeb"};

TEST_F(CommandTable, EveryMenuItemAndButtonHasAHandler)
{
    start();
    QStringList missing;
    for (const QString& name : frm->commands().names()) {
        if (!frm->commands().hasHandler(name) && !NotYetBuilt.contains(name))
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

} // namespace
