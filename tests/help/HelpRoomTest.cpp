/*
 * Tests of the help room, installed into a RoomFixture, in which commands are triggered by name
 * and reach a scripted platform that records each call by kind. The help commands on the menu and
 * the toolbar both ask for the start page. The about commands each run one AboutDialog and leave
 * the document and its undo history alone. The web command opens the program page, or shows a
 * single message box when the desktop refuses. The last test walks every command name from the
 * menu table and the toolbar arrays and opens its help topic in a HelpWindow.
 */
#include "core/MenuTable.h"
#include "help/AboutInfo.h"
#include "help/HelpIndex.h"
#include "help/HelpRoom.h"
#include "help/HelpWindow.h"
#include "help/AboutDialog.h"
#include "support/QStringPrint.h"
#include "support/RoomFixture.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

class HelpRoomTest : public RoomFixture {
protected:
    // install runs before every test, so the help room's commands are present when the tests
    // trigger them.
    void SetUp() override { install(installHelpRoom); }
    // Returns only the recorded platform calls of the given kind, so each test counts and inspects
    // them without the calls of other kinds.
    QList<ScriptedPlatform::Call> calls(ScriptedPlatform::Kind kind) const
    {
        return platform.callsOf(kind);
    }
};

// Appends the item names and then, depth first, their children's names. A separator is skipped
// together with any children it holds. names is never cleared, so repeated calls add to the same
// list.
void collect(const QList<MenuItemSpec>& items, QStringList& names)
{
    for (const MenuItemSpec& item : items) {
        if (item.isSeparator())
            continue;
        names.append(item.name);
        collect(item.children, names);
    }
}

// Every menu, menu item, submenu and toolbar button of the program.
QStringList everyCommand(const Commands& commands)
{
    QStringList names;
    for (const MenuSpec& menu : MainMenuTable()) {
        names.append(menu.name);
        collect(menu.items, names);
    }
    // Toolbar buttons are named by array and odd index: i runs 1, 3, ... up to last, so Image3
    // with last 11 gives Image3(1) through Image3(11), six names. Each name must be known to
    // Commands, which is checked here before the help lookup.
    const struct {
        const char* array;
        int last;
    } toolbars[] = {{"Image1", 37}, {"Image2", 39}, {"Image3", 11}};
    for (const auto& bar : toolbars) {
        for (int i = 1; i <= bar.last; i += 2) {
            const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(bar.array)).arg(i);
            EXPECT_TRUE(commands.isKnown(name)) << name.toStdString();
            names.append(name);
        }
    }
    return names;
}

// Both routes must reach ShowHelp once each, two calls in all, and each call must carry the start
// page index.html as its topic.
TEST_F(HelpRoomTest, HelpFromTheMenuAndTheToolbarOpensTheStartPage)
{
    ASSERT_TRUE(trigger(QStringLiteral("mnuHelp")));
    ASSERT_TRUE(trigger(QStringLiteral("Image1(37)")));
    const auto shown = calls(ScriptedPlatform::Kind::ShowHelp);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, QStringLiteral("index.html"));
    EXPECT_EQ(shown[1].text, QStringLiteral("index.html"));
}

TEST_F(HelpRoomTest, AboutFromTheMenuAndTheToolbarShowsTheBoxAndChangesNothing)
{
    // A document and a selection are set first, so any change made by the about commands would
    // show in the text or in canUndo afterwards.
    setText(QStringLiteral("<P>testo</P>"));
    select(3, 5);
    for (const char* command : {"mnuAbt", "Image1(35)"}) {
        // One scripted handler is queued per command. It checks that the dialog is an AboutDialog
        // with the expected caption and then accepts it; the RunDialog count below confirms that
        // both handlers were used.
        platform.dialogs.push_back([](QDialog& d) {
            EXPECT_NE(qobject_cast<AboutDialog*>(&d), nullptr);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Informazioni su Zenfo!HTML Editor"));
            d.accept();
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(trigger(QString::fromLatin1(command))) << command;
    }
    EXPECT_EQ(calls(ScriptedPlatform::Kind::RunDialog).size(), 2);
    EXPECT_EQ(text(), QStringLiteral("<P>testo</P>"));
    EXPECT_FALSE(canUndo());
}

TEST_F(HelpRoomTest, WebPageThroughTheDesktopOrAClearMessage)
{
    // With openUrlResult true the desktop takes the address, so the only effect is one OpenUrl
    // call carrying About::ProgramPageUrl() and no message box.
    platform.openUrlResult = true;
    ASSERT_TRUE(trigger(QStringLiteral("mnuWeb")));
    ASSERT_EQ(calls(ScriptedPlatform::Kind::OpenUrl).size(), 1);
    EXPECT_EQ(calls(ScriptedPlatform::Kind::OpenUrl).first().text, About::ProgramPageUrl());
    EXPECT_TRUE(calls(ScriptedPlatform::Kind::MessageBox).isEmpty());

    // Now the desktop refuses. The queued Ok answers the message box that the command shows, whose
    // text puts the address on a second line.
    platform.openUrlResult = false;
    platform.answers.push_back(Platform::Answer::Ok);
    ASSERT_TRUE(trigger(QStringLiteral("mnuWeb")));
    const auto boxes = calls(ScriptedPlatform::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.first().title, QStringLiteral("Zenfo!HTML Editor"));
    EXPECT_EQ(boxes.first().text,
              QStringLiteral("Impossibile aprire l'indirizzo con il programma predefinito del "
                             "desktop:\nhttps://www.example.com/orvik/zenfo-editor/"));
}

TEST_F(HelpRoomTest, EveryMenuItemAndToolbarButtonHasAPageThatOpens)
{
    // A single HelpWindow, parented to the fixture's window, opens each topic in turn.
    HelpWindow help(platform, &window);
    const QStringList names = everyCommand(*commands);
    EXPECT_GT(names.size(), 100);  // the enumeration found the menus and toolbars
    for (const QString& name : names) {
        const QString topic = Help::TopicForCommand(name);
        // An empty topic is fatal here: openTopic on an empty string shows the start page, as
        // HelpWindowTest checks, so the page checks below would prove nothing.
        ASSERT_FALSE(topic.isEmpty()) << name.toStdString() << " has no help page";
        help.openTopic(topic);
        EXPECT_EQ(help.currentTopic(), topic) << name.toStdString();
        // A topic with no page still opens, showing the not-found title. The title check catches
        // topics that name no real page, and the plain-text check catches empty pages.
        EXPECT_NE(help.page()->documentTitle(), QStringLiteral("Pagina non trovata"))
            << name.toStdString();
        EXPECT_FALSE(help.page()->toPlainText().isEmpty()) << name.toStdString();
    }
}

}  // namespace
