/*
 * Checks the helpers behind the insert-text window: captions built from a file's name, the fixed
 * table of toolbar buttons, and the rules that choose which path the window keeps after an open or
 * a save.
 */
#include "editing/InsertTextFile.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// Both slash and backslash separate folders, so Unix and Windows paths both give the bare name. An
// empty path leaves only the prefix.
TEST(InsTxtCaption, FileNameWithoutItsFolder)
{
    EXPECT_EQ(InsTxtCaption(QString()), QStringLiteral("Inserimento testo:"));
    EXPECT_EQ(InsTxtCaption(QStringLiteral("/home/ada/pagine/prova.htm")),
              QStringLiteral("Inserimento testo:prova.htm"));
    EXPECT_EQ(InsTxtCaption(QStringLiteral("C:\\web\\a.txt")),
              QStringLiteral("Inserimento testo:a.txt"));
    EXPECT_EQ(InsTxtFileCaption(QStringLiteral("/tmp/x/b.html")),
              QStringLiteral("Editor Html: b.html"));
}

// Buttons sit at the odd indexes 1 to 17. Each raised picture directly follows its pressed one,
// and the tooltip is the raised picture plus 1000: for the third button, pressed 1206, raised
// 1207, tooltip 2207.
TEST(InsTxtButtons, NineButtonsOnTheOddIndexes)
{
    const QList<InsTxtButton>& buttons = InsTxtButtons();
    ASSERT_EQ(buttons.size(), 9);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(buttons[i].index, 2 * i + 1);
        EXPECT_EQ(buttons[i].raisedPicture, buttons[i].pressedPicture + 1);
        EXPECT_EQ(buttons[i].tooltip, buttons[i].raisedPicture + 1000);
    }
    EXPECT_EQ(buttons[2].pressedPicture, 1206);
    EXPECT_EQ(buttons[2].action, InsTxtAction::Save);
    EXPECT_EQ(buttons[3].pressedPicture, 1216);
    EXPECT_EQ(buttons[8].action, InsTxtAction::FontKind);
}

struct OpenCase {
    const char* name;
    const char* current;
    const char* chosen;
    bool loaded;
    const char* expected;
};

// Only a load replaces the path. An empty chosen name, as from a cancelled dialog, clears it. A
// refused confirmation or a failed read keeps the current path, empty included.
TEST(PathAfterOpen, OnlyALoadedFileBecomesThePath)
{
    const OpenCase cases[] = {
        {"loaded", "/a.htm", "/b.htm", true, "/b.htm"},
        {"first file loaded", "", "/b.htm", true, "/b.htm"},
        {"dialog cancelled forgets", "/a.htm", "", false, ""},
        {"confirmation refused keeps", "/a.htm", "/b.htm", false, "/a.htm"},
        {"read failed without a path", "", "/b.htm", false, ""},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            PathAfterOpen(QString::fromUtf8(c.current), QString::fromUtf8(c.chosen), c.loaded),
            QString::fromUtf8(c.expected));
    }
}

// A failed save keeps the previous path, so a new name for an unnamed page is dropped, while an
// existing name survives.
TEST(PathAfterSave, AFailedSaveForgetsANewName)
{
    EXPECT_EQ(PathAfterSave(QString(), QStringLiteral("/n.htm"), true), QStringLiteral("/n.htm"));
    EXPECT_EQ(PathAfterSave(QString(), QStringLiteral("/n.htm"), false), QString());
    EXPECT_EQ(PathAfterSave(QStringLiteral("/a.htm"), QStringLiteral("/a.htm"), false),
              QStringLiteral("/a.htm"));
}

}  // namespace
