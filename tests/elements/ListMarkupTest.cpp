/*
 * Checks ListText against whole expected strings. Bulleted entries go inside UL and numbered ones
 * inside OL, each as an indented LI line ending in CRLF. An empty list gives an empty string
 * whichever kind is asked for.
 */
#include "elements/ListMarkup.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

TEST(ListText, KindsAndEntries)
{
    struct Case {
        QStringList entries;
        bool bulleted;
        QString expected;
    };
    const Case cases[] = {
        {{"uno", "due"}, true, "<UL>\r\n   <LI>uno</LI>\r\n   <LI>due</LI>\r\n</UL>\r\n"},
        {{"uno", "due"}, false, "<OL>\r\n   <LI>uno</LI>\r\n   <LI>due</LI>\r\n</OL>\r\n"},
        // Entries exactly as typed: blanks, per-cent signs, markers, tags, accents.
        {{"  ", "50% $ @ \"x\"", "<B>più</B>"},
         false,
         QString::fromUtf8("<OL>\r\n   <LI>  </LI>\r\n   <LI>50% $ @ \"x\"</LI>\r\n"
                           "   <LI><B>più</B></LI>\r\n</OL>\r\n")},
        {{}, true, ""},
        {{}, false, ""},
    };
    // Each case compares the full text, so the indent, the line ends and the order of entries all
    // count.
    for (const Case& c : cases)
        EXPECT_EQ(ListText(c.entries, c.bulleted), c.expected);
}

}  // namespace
