/*
 * Checks the character-entity helpers as plain functions over QString. ConvertTyped and
 * TypedEntity handle what the user types, ReplaceAccentedVowels and ReplaceAmpersandsAndQuotes
 * rewrite a whole text, and PaletteButtons with PaletteEntity describe the entity palette and its
 * grid. Each table-driven test loops over its cases under SCOPED_TRACE, so a failing row reports
 * its own input or index. S wraps every literal before it is compared.
 */
#include "editing/CharacterEntities.h"

#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

// One input and the exact text the function under test must return for it.
struct TextCase {
    const char* input;
    const char* expected;
};

TEST(ConvertTyped, SevenLettersBecomeEntitiesEverythingElseStays)
{
    // Only the seven lowercase letters above become entities. Capitals, other accents, plain
    // letters and the markup characters & and " come back exactly as typed, and empty input stays
    // empty.
    const TextCase cases[] = {
        {"à", "&agrave;"},
        {"è", "&egrave;"},
        {"é", "&eacute;"},
        {"ì", "&igrave;"},
        {"ò", "&ograve;"},
        {"ù", "&ugrave;"},
        {"ç", "&ccedil;"},
        // capitals, other accents and plain letters go in as typed
        {"È", "È"},
        {"À", "À"},
        {"á", "á"},
        {"a", "a"},
        {"&", "&"},
        {"\"", "\""},
        // an input method may commit several characters at once
        {"òk", "&ograve;k"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        // The whole committed string is converted character by character, so "òk" yields the
        // entity followed by a plain k.
        EXPECT_EQ(ConvertTyped(S(c.input)), S(c.expected));
    }
}

TEST(TypedEntity, EmptyForCharactersThatStay)
{
    // 0xE0 is à. An empty result tells the caller to insert the character as typed, and that
    // includes control characters such as 0x08.
    EXPECT_EQ(TypedEntity(QChar(0xE0)), S("&agrave;"));
    EXPECT_TRUE(TypedEntity(QChar(u'e')).isEmpty());
    EXPECT_TRUE(TypedEntity(QChar(0x08)).isEmpty());
}

TEST(ReplaceAccentedVowels, SixVowelsInTheWholeText)
{
    // Unlike ConvertTyped, this leaves ç alone and touches only six lowercase vowels. Line ends
    // pass through, and an entity already written holds no accented letter, so only the bare à in
    // "già" changes.
    const TextCase cases[] = {
        {"città è così", "citt&agrave; &egrave; cos&igrave;"},
        {"perché può più", "perch&eacute; pu&ograve; pi&ugrave;"},
        {"ç e À restano", "ç e À restano"},
        {"nessuna lettera", "nessuna lettera"},
        {"", ""},
        {"àà\r\nè", "&agrave;&agrave;\r\n&egrave;"},
        {"&agrave; già scritta", "&agrave; gi&agrave; scritta"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ReplaceAccentedVowels(S(c.input)), S(c.expected));
    }
}

TEST(ReplaceAmpersandsAndQuotes, WholeTextMarkupIncluded)
{
    // Every & and " is escaped, even inside existing entities and tag attributes. Running the
    // function twice therefore escapes twice: "&amp;" becomes "&amp;amp;". Angle brackets are not
    // touched.
    const TextCase cases[] = {
        {"pane & \"vino\"", "pane &amp; &quot;vino&quot;"},
        {"pane &amp; &quot;vino&quot;", "pane &amp;amp; &amp;quot;vino&amp;quot;"},
        {"&egrave;", "&amp;egrave;"},
        {"<A HREF=\"x\">", "<A HREF=&quot;x&quot;>"},
        {"&\"", "&amp;&quot;"},
        {"niente da fare", "niente da fare"},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(ReplaceAmpersandsAndQuotes(S(c.input)), S(c.expected));
    }
}

TEST(WholeTextEntities, UnchangedTextIsNotCopied)
{
    const QString text = S("nulla da sostituire qui");
    // Equal data pointers show that, with nothing to replace, each function returns the input's
    // shared buffer instead of building a new string.
    EXPECT_EQ(ReplaceAccentedVowels(text).constData(), text.constData());
    EXPECT_EQ(ReplaceAmpersandsAndQuotes(text).constData(), text.constData());
}

// A button index, its caption, the entity a plain click inserts, and the entity inserted with
// Shift held.
struct PaletteCase {
    int index;
    const char* caption;
    const char* entity;
    const char* shifted;
};

TEST(Palette, EveryButtonWithAndWithoutShift)
{
    // Letters get the capitalised entity with Shift, so æ gives &AElig;. Symbols and ß insert the
    // same entity either way. The caption "&&" is how a Qt button shows a single ampersand.
    const PaletteCase cases[] = {
        {0, "à", "&agrave;", "&Agrave;"},   {1, "è", "&egrave;", "&Egrave;"},
        {2, "ì", "&igrave;", "&Igrave;"},   {3, "ò", "&ograve;", "&Ograve;"},
        {4, "ù", "&ugrave;", "&Ugrave;"},   {5, "á", "&aacute;", "&Aacute;"},
        {6, "é", "&eacute;", "&Eacute;"},   {7, "í", "&iacute;", "&Iacute;"},
        {8, "ó", "&oacute;", "&Oacute;"},   {9, "ú", "&uacute;", "&Uacute;"},
        {10, "â", "&acirc;", "&Acirc;"},    {11, "ê", "&ecirc;", "&Ecirc;"},
        {12, "î", "&icirc;", "&Icirc;"},    {13, "ô", "&ocirc;", "&Ocirc;"},
        {14, "û", "&ucirc;", "&Ucirc;"},    {15, "ä", "&auml;", "&Auml;"},
        {16, "ë", "&euml;", "&Euml;"},      {17, "ï", "&iuml;", "&Iuml;"},
        {18, "ö", "&ouml;", "&Ouml;"},      {19, "ü", "&uuml;", "&Uuml;"},
        {20, "å", "&aring;", "&Aring;"},    {21, "ç", "&ccedil;", "&Ccedil;"},
        {22, "ñ", "&ntilde;", "&Ntilde;"},  {23, "æ", "&aelig;", "&AElig;"},
        {24, "<", "&lt;", "&lt;"},          {25, ">", "&gt;", "&gt;"},
        {26, "&&", "&amp;", "&amp;"},       {27, "ß", "&szlig;", "&szlig;"},
        {28, "Spazio", "&nbsp;", "&nbsp;"}, {29, "(c)", "&copy;", "&copy;"},
        {30, "tm", "&#153;", "&#153;"},
    };
    // The size is asserted first so that indexing with the case indexes 0 to 30 stays inside the
    // table.
    ASSERT_EQ(PaletteButtons().size(), 31);
    for (const PaletteCase& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(PaletteButtons()[c.index].caption, S(c.caption));
        EXPECT_EQ(PaletteEntity(c.index, false), S(c.entity));
        EXPECT_EQ(PaletteEntity(c.index, true), S(c.shifted));
    }
    // An index just past either end gives an empty entity rather than failing.
    EXPECT_TRUE(PaletteEntity(31, false).isEmpty());
    EXPECT_TRUE(PaletteEntity(-1, true).isEmpty());
}

TEST(Palette, TwoColumnsOfFourteenThenThreeWideRows)
{
    struct Place {
        int index, row, column, span;
    };
    // Buttons 0–4 and 10–14 fill column 0 while 5–9 and 15–19 fill column 1, which covers rows
    // 0–9. Buttons 20–27 then alternate columns over rows 10–13. The last three span both columns,
    // and "Spazio" (28) sits below (c) and tm.
    const Place places[] = {
        {0, 0, 0, 1},   {4, 4, 0, 1},   {5, 0, 1, 1},   {9, 4, 1, 1},   {10, 5, 0, 1},
        {14, 9, 0, 1},  {15, 5, 1, 1},  {19, 9, 1, 1},  {20, 10, 0, 1}, {21, 10, 1, 1},
        {22, 11, 0, 1}, {23, 11, 1, 1}, {24, 12, 0, 1}, {25, 12, 1, 1}, {26, 13, 0, 1},
        {27, 13, 1, 1}, {29, 14, 0, 2}, {30, 15, 0, 2}, {28, 16, 0, 2},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.index);
        const PaletteButton& b = PaletteButtons()[p.index];
        EXPECT_EQ(b.row, p.row);
        EXPECT_EQ(b.column, p.column);
        EXPECT_EQ(b.columnSpan, p.span);
    }
    // insert reports false for a cell already taken, so two buttons sharing a row and column fail
    // the test and are named by caption.
    std::set<std::pair<int, int>> cells;
    for (const PaletteButton& b : PaletteButtons())
        EXPECT_TRUE(cells.insert({b.row, b.column}).second) << b.caption.toStdString();
}

}  // namespace
