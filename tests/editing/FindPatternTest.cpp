/*
 * Checks the find helpers against fixed tables: PatternProblem's Italian messages for bad regular
 * expressions, LiteralPattern's escaping, CaseFoldedPattern's letter classes, replacement
 * expansion by group number, the count and progress texts, and PatternHistory's order. Table rows
 * run under SCOPED_TRACE, so a failing row is named by its pattern. Several checks compile the
 * produced pattern with std::wregex, whose default grammar is ECMAScript, so the expectations hold
 * for a real regex engine and not only as strings.
 */
#include "core/FindPattern.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

// Builds options for a regular-expression search, with matchCase off unless the caller passes
// true.
FindOptions regex(bool matchCase = false)
{
    FindOptions o;
    o.regex = true;
    o.matchCase = matchCase;
    return o;
}

TEST(FindPattern, InvalidRegularExpressionsAreNamedInItalian)
{
    struct Case {
        const char* pattern;
        const char* reason;  // "" when the pattern is fine
    };
    // Valid and invalid patterns are mixed. "[(]*" and "\\(?x" are valid because the parenthesis
    // is literal in both, and "a|+b" fails because the quantifier directly follows the alternation
    // bar.
    const Case cases[] = {
        {"<(\\w+)>", ""},
        {"^\\s*$", ""},
        {"", ""},
        {"(", "parentesi tonde ( ) non bilanciate"},
        {"a)", "parentesi tonde ( ) non bilanciate"},
        {"[a", "parentesi quadra [ non chiusa"},
        {"*a", "*, +, ? o { senza nulla da ripetere"},
        {"a{2,1}", "ripetizione {n,m} non valida"},
        {"[z-a]", "intervallo di caratteri non valido (come z-a)"},
        {"a\\", "barra rovesciata \\ non seguita da un carattere valido"},
        {"a|+b", "*, +, ? o { senza nulla da ripetere"},
        {"(?<nome>a)", "gruppo (?...) sconosciuto: si possono usare (?:...), (?=...) e (?!...)"},
        {"(?:a|b)(?=c)", ""},
        {"\\(?x", ""},  // an escaped parenthesis opens no group
        {"[(]*", ""},
        {"[[:nome:]]", "nome sconosciuto fra [: :] o [. .]"},
        // Numbers too long for the library to read safely.
        {"a{99999999999999999999}", "ripetizione {n,m} troppo grande"},
        {"a{1,99999999999999999999", "ripetizione {n,m} troppo grande"},
        {"(a)\\99999999999999999999", "riferimento a un gruppo che non esiste"},
        {"[{]99999999999999999999", ""},
        {"\\01234567", ""},  // the null character, then plain digits
        {"a{2,3}", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::optional<QString> problem = PatternProblem(QString::fromUtf8(c.pattern),
                                                              regex());
        // A reason whose first character is zero marks a row whose pattern must be accepted.
        if (*c.reason == 0) {
            EXPECT_FALSE(problem.has_value());
        } else {
            // ASSERT ends the row before an absent optional is dereferenced; the expected message
            // is the fixed prefix followed by the row's reason.
            ASSERT_TRUE(problem.has_value());
            EXPECT_EQ(*problem,
                      QStringLiteral("Espressione regolare non valida: ") +
                          QString::fromUtf8(c.reason));
        }
    }
    // A plain search takes any text.
    EXPECT_FALSE(PatternProblem(QStringLiteral("(["), FindOptions()).has_value());
}

// With regex false the text comes back unchanged; with true, every metacharacter in the sample
// must be escaped so the compiled pattern matches the text literally.
TEST(FindPattern, LiteralPatternFindsExactlyTheText)
{
    const QString text = QStringLiteral("a.b(c)*[d]{2}|e^$\\f?+");
    EXPECT_EQ(LiteralPattern(text, false), text);
    const QString pattern = LiteralPattern(text, true);
    // The escaped pattern must also pass PatternProblem, so the escaping agrees with the validator
    // as well as with std::wregex.
    ASSERT_FALSE(PatternProblem(pattern, regex()).has_value());
    const std::wregex compiled(pattern.toStdWString());
    const std::wstring subject =
        (QStringLiteral("xx") + text + QStringLiteral("yy")).toStdWString();
    std::wsmatch m;
    ASSERT_TRUE(std::regex_search(subject, m, compiled));
    // Position 2 is just past the leading "xx", and the match is the whole text, so no
    // metacharacter was interpreted.
    EXPECT_EQ(m.position(0), 2);
    EXPECT_EQ(QString::fromStdWString(m.str(0)), text);
}

TEST(FindPattern, WideLettersAreFoldedIntoClassesOfBothCases)
{
    // Only a non-ASCII letter that has case counts: plain ASCII such as "Citta" and caseless
    // symbols such as the euro sign give false.
    EXPECT_FALSE(HasWideCasedLetter(QStringLiteral("<b>Citta 12</b>")));
    EXPECT_TRUE(HasWideCasedLetter(QStringLiteral("città")));
    EXPECT_FALSE(HasWideCasedLetter(QStringLiteral("€ ° ¿")));  // no case to fold
    struct Case {
        const char* pattern;
        bool regex;
        const char* folded;
        const char* finds;  // each of these, exactly
    };
    // Plain-text rows fold every letter and escape metacharacters. Regex rows fold only non-ASCII
    // letters outside brackets and leave escapes and bracket contents as written, so "È" becomes
    // "[èÈ]" while "[èé]" stays. Classes list lower case, then upper, then title case, as "ǈ"
    // shows.
    const Case cases[] = {
        {"città.", false, "[cC][iI][tT][tT][àÀ]\\.", "CITTÀ. Città. città."},
        {"Perché?", false, "[pP][eE][rR][cC][hH][éÉ]\\?", "PERCHÉ? perché?"},
        {"città\\s+([èé]|È)", true, "citt[àÀ]\\s+([èé]|[èÈ])", "cittÀ  è"},
        {"\\é", true, "\\é", "é"},
        // A class inside brackets ends at its own "]": the letter after it is still inside.
        {"[[=e=]è]", true, "[[=e=]è]", "è"},
        {"ǈ", false, "[ǉǇǈ]", "ǈ ǉ Ǉ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        const QString folded = CaseFoldedPattern(QString::fromUtf8(c.pattern), c.regex);
        EXPECT_EQ(folded, QString::fromUtf8(c.folded));
        // Searched as the editor searches a folded pattern: case kept, ASCII letters ignoring it
        // only for a regular expression of the author's.
        auto flags = std::regex_constants::ECMAScript;
        if (c.regex)
            flags |= std::regex_constants::icase;
        const std::wregex compiled(folded.toStdWString(), flags);
        for (const QString& subject : QString::fromUtf8(c.finds).split(u' ', Qt::SkipEmptyParts)) {
            // Plain rows need each space-separated word to match the whole pattern. Regex rows
            // search the unsplit string, because "cittÀ  è" needs both of its spaces and the split
            // would drop them.
            if (!c.regex) {
                EXPECT_TRUE(std::regex_match(subject.toStdWString(), compiled))
                    << subject.toStdString();
            }
        }
        if (c.regex) {
            const std::wstring subject = QString::fromUtf8(c.finds).toStdWString();
            EXPECT_TRUE(std::regex_search(subject, compiled));
        }
    }
}

TEST(FindPattern, ReplacementsNameTheGroupsOfTheMatch)
{
    // Index 0 is the whole match and 1 and 2 are the groups, so \1 gives B, \2 gives x, and \5 is
    // past the list and expands to nothing.
    const QStringList groups{QStringLiteral("<B>"), QStringLiteral("B"), QStringLiteral("x")};
    struct Case {
        const char* replacement;
        const char* expanded;
    };
    // A doubled backslash is one literal backslash, so typed \\1 yields \1 with no group. A lone
    // trailing backslash is kept.
    const Case cases[] = {
        {"<\\1>", "<B>"},     {"\\0\\0", "<B><B>"},
        {"[\\2]", "[x]"},     {"\\5", ""},         // a group the pattern does not have
        {"\\\\1", "\\1"},     {"a\\nb", "a\\nb"},  // no other escape: typed as it stands
        {"fine\\", "fine\\"}, {"città", "città"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement);
        EXPECT_EQ(ExpandReplacement(QString::fromUtf8(c.replacement), groups),
                  QString::fromUtf8(c.expanded));
    }
    // In the text \2x\0\2\\3, groups 2, 0 and 2 are named and the escaped \\3 is not, so the list
    // comes back sorted with each number once: {0, 2}.
    EXPECT_EQ(GroupsNamed(QStringLiteral("\\2x\\0\\2\\\\3")), (QList<int>{0, 2}));
    EXPECT_TRUE(GroupsNamed(QStringLiteral("senza gruppi \\n")).isEmpty());
}

TEST(FindPattern, CountTexts)
{
    // Zero is written as "Nessuna" instead of a number, one takes the singular and more take the
    // plural. 70000 shows counts printed in plain digits with no grouping.
    EXPECT_EQ(MatchCountText(0, false), QStringLiteral("Nessuna corrispondenza"));
    EXPECT_EQ(MatchCountText(1, false), QStringLiteral("1 corrispondenza"));
    EXPECT_EQ(MatchCountText(12, true), QStringLiteral("12 corrispondenze nella selezione"));
    EXPECT_EQ(ReplacedCountText(0), QStringLiteral("Nessuna corrispondenza da sostituire"));
    EXPECT_EQ(ReplacedCountText(1), QStringLiteral("Sostituita 1 corrispondenza"));
    EXPECT_EQ(ReplacedCountText(70000), QStringLiteral("Sostituite 70000 corrispondenze"));
    EXPECT_EQ(CountingText(35), QStringLiteral("Conteggio... 35%"));
    EXPECT_EQ(SearchingText(5), QStringLiteral("Ricerca... 5% (Esc per fermare)"));
}

TEST(FindPattern, HistoryKeepsTheLastPatternsFirstEachOnce)
{
    // Capacity 3. Tracing: uno; due, uno; the empty string is skipped; uno moves to the front;
    // tre, uno, due; then quattro pushes due out, giving quattro, tre, uno.
    PatternHistory h(3);
    for (const char* p : {"uno", "due", "", "uno", "tre", "quattro"})
        h.remember(QString::fromLatin1(p));
    EXPECT_EQ(h.patterns(), (QStringList{"quattro", "tre", "uno"}));
}

}  // namespace
