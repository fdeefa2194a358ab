/*
 * Tests DominantLineEnd, which picks the line-end form a text uses most, and FinalLineBreak, which
 * gives the bytes to append so that a text ends with a line break.
 */
#include "core/LineEnd.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

TEST(LineEndTest, TheFormMostLinesHave)
{
    // The most frequent form wins. A text without breaks gives CrLf, and so does a tie between
    // CrLf and another form. A tie between Lf and Cr gives Lf. "a\r\nb\nc\n" has one CrLf and two
    // Lf, so it gives Lf.
    const struct {
        const char* text;
        LineEnd end;
    } cases[] = {
        {"", LineEnd::CrLf},
        {"una riga", LineEnd::CrLf},
        {"a\r\nb\r\n", LineEnd::CrLf},
        {"a\nb\n", LineEnd::Lf},
        {"a\rb\r", LineEnd::Cr},
        {"a\r\nb\nc\n", LineEnd::Lf},
        {"a\r\nb\r\nc\n", LineEnd::CrLf},
        {"a\r\nb\n", LineEnd::CrLf},  // a tie keeps the form of a new page
        {"a\nb\r", LineEnd::Lf},
        {"\r", LineEnd::Cr},
        {"\n", LineEnd::Lf},
        {"\r\r\n", LineEnd::CrLf},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DominantLineEnd(c.text), c.end) << c.text;
}

TEST(LineEndTest, AFinalLineBreakOnlyWhereNoneIs)
{
    // Nothing is added to empty text or to text that already ends in any break, even a break of
    // another form: "abc\n" with CrLf asked for adds nothing.
    const struct {
        const char* text;
        LineEnd end;
        const char* added;
    } cases[] = {
        {"", LineEnd::CrLf, ""},    {"abc", LineEnd::CrLf, "\r\n"}, {"abc", LineEnd::Lf, "\n"},
        {"abc", LineEnd::Cr, "\r"}, {"abc\r\n", LineEnd::CrLf, ""}, {"abc\n", LineEnd::CrLf, ""},
        {"abc\r", LineEnd::Lf, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QByteArray(FinalLineBreak(c.text, c.end).toByteArray()), QByteArray(c.added))
            << c.text;
}

}  // namespace
