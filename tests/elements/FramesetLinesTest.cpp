/*
 * Tests the frameset line model apart from any dialog. It covers FrameGroupLine and FrameLine,
 * which build the two kinds of line, and the size and number corrections applied to typed fields.
 * FramesetLines holds the list and a selection, and its commands insert, indent, close a set,
 * delete and edit lines, returning a FrameWarning. A rejected command leaves the lines untouched.
 * finalText joins the lines with CRLF and adds a closing line when needed.
 */
#include "elements/FramesetLines.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// The group line built from default fields, and the exact closing line finalText checks for.
const QString Group = QStringLiteral(
    "<FRAMESET ROWS=\"*,*\" FRAMEBORDER=0 BORDER=0 FRAMESPACING=0>");
const QString Close = QStringLiteral("</FRAMESET>");

// A frame with the given name and document "menu.htm", all other fields at their defaults.
QString frame(const char* name)
{
    return FrameLine({.name = QString::fromUtf8(name), .document = "menu.htm"});
}

// A list holding `lines`, built through the commands.
FramesetLines listOf(std::initializer_list<QString> lines)
{
    // Every insert must succeed, so the first line passed has to be a group line.
    FramesetLines list;
    for (const QString& line : lines)
        EXPECT_EQ(list.insert(line), FrameWarning::None);
    return list;
}

TEST(FrameGroupLine, Reads)
{
    EXPECT_EQ(FrameGroupLine({}), Group);
    // Sizes are trimmed and joined with a comma under COLS.
    EXPECT_EQ(FrameGroupLine({.columns = true,
                              .firstSize = " 30% ",
                              .secondSize = "2*",
                              .frameBorder = "1",
                              .border = "2",
                              .spacing = "3"}),
              QStringLiteral("<FRAMESET COLS=\"30%,2*\" FRAMEBORDER=1 BORDER=2 FRAMESPACING=3>"));
    // The border value goes in raw, so its blanks appear after "BORDER=".
    EXPECT_EQ(FrameGroupLine({.border = " 4 "}),
              QStringLiteral("<FRAMESET ROWS=\"*,*\" FRAMEBORDER=0 BORDER= 4  FRAMESPACING=0>"));
}

TEST(FrameLine, Reads)
{
    EXPECT_EQ(frame("main"),
              QStringLiteral("<FRAME NAME=\"main\" SRC=\"menu.htm\" MARGINWIDTH=\"0\" "
                             "MARGINHEIGHT=\"0\" SCROLLING=\"AUTO\">"));
    // Values are written as typed. MARGINWIDTH comes before MARGINHEIGHT whatever order the fields
    // are given in, and noResize adds a bare NORESIZE.
    EXPECT_EQ(FrameLine({.name = "a%b",
                         .document = "x y.htm",
                         .marginHeight = "5",
                         .marginWidth = "7",
                         .scrolling = "NO",
                         .noResize = true}),
              QStringLiteral("<FRAME NAME=\"a%b\" SRC=\"x y.htm\" MARGINWIDTH=\"7\" "
                             "MARGINHEIGHT=\"5\" SCROLLING=\"NO\" NORESIZE>"));
}

TEST(FrameFieldCorrection, ZeroBecomesStarOrZero)
{
    struct Case {
        const char* typed;
        const char* size;
        const char* number;
    };
    // Empty, "0", "*" or non-numeric text becomes "*" as a size and "0" as a number; "40", "30%"
    // and "2*" pass both corrections unchanged.
    for (const Case& c :
         {Case{"", "*", "0"}, Case{"0", "*", "0"}, Case{"*", "*", "0"}, Case{"abc", "*", "0"},
          Case{"40", "40", "40"}, Case{"30%", "30%", "30%"}, Case{"2*", "2*", "2*"}}) {
        EXPECT_EQ(CorrectedFrameSize(QString::fromUtf8(c.typed)), QString::fromUtf8(c.size))
            << c.typed;
        EXPECT_EQ(CorrectedFrameNumber(QString::fromUtf8(c.typed)), QString::fromUtf8(c.number))
            << c.typed;
    }
}

TEST(FramesetLines, FrameCannotComeFirst)
{
    FramesetLines list;
    EXPECT_EQ(list.insert(frame("main")), FrameWarning::GroupFirst);
    EXPECT_TRUE(list.lines().isEmpty());
    EXPECT_EQ(FrameWarningText(FrameWarning::GroupFirst),
              QStringLiteral("Occorre inserire prima un gruppo cornici"));
}

TEST(FramesetLines, InsertAppendsWhateverIsSelected)
{
    FramesetLines list = listOf({Group, frame("a")});
    // A selection does not change where insert puts the line: it still goes last.
    list.select(0);
    EXPECT_EQ(list.insert(frame("b")), FrameWarning::None);
    EXPECT_EQ(list.lines(), QStringList({Group, frame("a"), frame("b")}));
}

TEST(FramesetLines, FinalText)
{
    // An empty list gives empty text, with no closing line.
    EXPECT_EQ(FramesetLines().finalText(), QString());
    const FramesetLines two = listOf({Group, frame("a"), frame("b")});
    EXPECT_EQ(two.finalText(),
              Group + "\r\n" + frame("a") + "\r\n" + frame("b") + "\r\n" + Close + "\r\n");
    // No closing line is added when the last line is exactly the close, but an indented close does
    // not count, so a second one follows it.
    const FramesetLines closed = listOf({Group, Close});
    EXPECT_EQ(closed.finalText(), Group + "\r\n" + Close + "\r\n");
    const FramesetLines indented = listOf({Group, "    " + Close});
    EXPECT_EQ(indented.finalText(), Group + "\r\n    " + Close + "\r\n" + Close + "\r\n");
}

struct WarningCase {
    const char* name;
    FrameWarning (*command)(FramesetLines&);
    FrameWarning warning;
    const char* text;
};

class NoSelectedLine : public ::testing::TestWithParam<WarningCase> { };

// Nothing selected, an empty list, or an empty line selected: the command warns and the list
// stays as it was.
TEST_P(NoSelectedLine, Warns)
{
    // Each command faces three cases: an empty list, a list with nothing selected, and a selected
    // empty line. In each it must warn, leave the lines as they were and start no edit.
    const WarningCase& c = GetParam();
    FramesetLines empty;
    EXPECT_EQ(c.command(empty), c.warning);
    EXPECT_TRUE(empty.lines().isEmpty());

    FramesetLines unselected = listOf({Group, frame("a")});
    EXPECT_EQ(c.command(unselected), c.warning);
    EXPECT_EQ(unselected.lines(), QStringList({Group, frame("a")}));

    FramesetLines blank = listOf({Group, QString()});
    blank.select(1);
    EXPECT_EQ(c.command(blank), c.warning);
    EXPECT_EQ(blank.lines(), QStringList({Group, QString()}));
    EXPECT_FALSE(blank.editing());

    EXPECT_EQ(FrameWarningText(c.warning), QString::fromUtf8(c.text));
}

// Edit is called with nullptr, so it must warn without writing any text back.
INSTANTIATE_TEST_SUITE_P(
    Commands, NoSelectedLine,
    ::testing::Values(WarningCase{"Rientra", [](FramesetLines& l) { return l.indent(); },
                                  FrameWarning::NoLine, "Nessun rigo selezionato o lista vuota!"},
                      WarningCase{"Edita", [](FramesetLines& l) { return l.edit(nullptr); },
                                  FrameWarning::NoLine, "Nessun rigo selezionato o lista vuota!"},
                      WarningCase{"FineSet", [](FramesetLines& l) { return l.closeSet(); },
                                  FrameWarning::NoLineToClose,
                                  "selezionare il rigo dopo cui chiudere il set!"},
                      WarningCase{"Elimina", [](FramesetLines& l) { return l.remove(); },
                                  FrameWarning::NoLineToDelete,
                                  "selezionare il rigo da cancellare!"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(FramesetLines, IndentTwiceWarnsTheSecondTime)
{
    FramesetLines list = listOf({Group, frame("a")});
    list.select(1);
    EXPECT_EQ(list.indent(), FrameWarning::None);
    EXPECT_EQ(list.lines()[1], "    " + frame("a"));
    // A successful indent clears the selection, which is why the second call warns and adds no
    // further blanks.
    EXPECT_EQ(list.selected(), FramesetLines::NoSelection);
    EXPECT_EQ(list.indent(), FrameWarning::NoLine);
    EXPECT_EQ(list.lines()[1], "    " + frame("a"));
}

TEST(FramesetLines, CloseSetLandsAfterTheSelectedLine)
{
    FramesetLines last = listOf({Group, frame("a")});
    last.select(1);
    EXPECT_EQ(last.closeSet(), FrameWarning::None);
    EXPECT_EQ(last.lines(), QStringList({Group, frame("a"), Close}));

    FramesetLines earlier = listOf({Group, frame("a"), frame("b")});
    earlier.select(1);
    EXPECT_EQ(earlier.closeSet(), FrameWarning::None);
    // With a frame after the selection, the close is inserted between the two frames instead of at
    // the end.
    EXPECT_EQ(earlier.lines(), QStringList({Group, frame("a"), Close, frame("b")}));
}

TEST(FramesetLines, RemoveTakesTheSelectedLine)
{
    FramesetLines list = listOf({Group, frame("a"), frame("b")});
    list.select(1);
    EXPECT_EQ(list.remove(), FrameWarning::None);
    EXPECT_EQ(list.lines(), QStringList({Group, frame("b")}));
    // Removing also clears the selection.
    EXPECT_EQ(list.selected(), FramesetLines::NoSelection);
}

TEST(FramesetLines, EditThenConfirmReplacesTheLine)
{
    FramesetLines list = listOf({Group, frame("a"), frame("b")});
    list.select(1);
    QString text;
    EXPECT_EQ(list.edit(&text), FrameWarning::None);
    EXPECT_EQ(text, frame("a"));
    EXPECT_TRUE(list.editing());
    list.confirmEdit(QStringLiteral("<!-- menu -->"));
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.lines(), QStringList({Group, "<!-- menu -->", frame("b")}));
}

TEST(FramesetLines, SecondEditAbandonsTheEdit)
{
    FramesetLines list = listOf({Group, frame("a")});
    list.select(1);
    QString text;
    ASSERT_EQ(list.edit(&text), FrameWarning::None);
    // A second edit call while editing abandons the first: it returns None, ends the edit and
    // changes no line.
    EXPECT_EQ(list.edit(&text), FrameWarning::None);
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.lines(), QStringList({Group, frame("a")}));
}

// Deleting while a line is under edit abandons the edit first, so no later confirmation can
// overwrite the line that moved into the deleted one's place.
TEST(FramesetLines, RemoveWhileEditingAbandonsTheEdit)
{
    FramesetLines list = listOf({Group, frame("a"), frame("b")});
    list.select(1);
    ASSERT_EQ(list.edit(nullptr), FrameWarning::None);
    EXPECT_EQ(list.remove(), FrameWarning::None);
    EXPECT_FALSE(list.editing());
    EXPECT_EQ(list.lines(), QStringList({Group, frame("b")}));
}

TEST(FramesetLines, ConfirmedEditOfAVanishedLineIsAppended)
{
    FramesetLines list = listOf({Group});
    // With no edit under way, confirmEdit appends its text as a new last line.
    list.confirmEdit(QStringLiteral("<!-- x -->"));
    EXPECT_EQ(list.lines(), QStringList({Group, "<!-- x -->"}));
}

TEST(FramesetLines, SelectionOutsideTheListIsNoSelection)
{
    FramesetLines list = listOf({Group});
    // Row 3 of a one-line list is out of range, so the selection becomes NoSelection; row 0 is
    // then accepted.
    list.select(3);
    EXPECT_EQ(list.selected(), FramesetLines::NoSelection);
    list.select(0);
    EXPECT_EQ(list.selected(), 0);
}

}  // namespace
