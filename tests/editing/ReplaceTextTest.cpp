/*
 * Checks ReplaceEveryOccurrence with a document and a find/replacement pair. A table of cases
 * covers case sensitivity, empty search or replacement, non-overlapping matches, line ends and
 * accented text, and a second test checks that a search with no match hands back the input's own
 * buffer.
 */
#include "editing/ReplaceText.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

struct SostCase {
    const char* name;
    const char* document;
    const char* find;
    const char* replacement;
    const char* expected;
};

TEST(ReplaceEveryOccurrence, Cases)
{
    // Two cases show how the scan moves on. In "banana" with a→aa, each of the three a's is
    // doubled exactly once, so the scan resumes after the inserted text. In "aaaa" with aa→b,
    // matches are taken left to right without overlap, giving "bb".
    const SostCase cases[] = {
        {"case-sensitive", "<b>x</b> <B>y</B> <b >z", "<b>", "<B>", "<B>x</b> <B>y</B> <b >z"},
        {"replacement not searched again", "banana", "a", "aa", "baanaanaa"},
        {"empty search text", "banana", "", "x", "banana"},
        {"empty replacement deletes", "banana", "an", "", "ba"},
        {"no match", "banana", "z", "y", "banana"},
        {"no overlap", "aaaa", "aa", "b", "bb"},
        {"blanks kept", "a b  c", " ", "  ", "a  b    c"},
        {"line ends", "a\r\nb\r\n", "\r\n", "<BR>\r\n", "a<BR>\r\nb<BR>\r\n"},
        {"markers written verbatim", "prezzo", "prezzo", "80% $5 @", "80% $5 @"},
        {"whole document", "abc", "abc", "", ""},
        {"accents", "perché", "é", "&eacute;", "perch&eacute;"},
    };
    for (const SostCase& c : cases) {
        // All cases share one assertion, so the trace puts the failing case's name into the
        // failure message.
        SCOPED_TRACE(c.name);
        const ReplaceTextFields fields{QString::fromUtf8(c.find), QString::fromUtf8(c.replacement)};
        EXPECT_EQ(ReplaceEveryOccurrence(QString::fromUtf8(c.document), fields),
                  QString::fromUtf8(c.expected));
    }
}

TEST(ReplaceEveryOccurrence, NoMatchGivesTheDocumentBackUncopied)
{
    const QString document = QStringLiteral("<HTML></HTML>");
    // Comparing constData pointers shows the result shares the input's implicitly shared buffer
    // rather than being a fresh copy.
    EXPECT_EQ(
        ReplaceEveryOccurrence(document, {QStringLiteral("zz"), QStringLiteral("y")}).constData(),
        document.constData());
}

}  // namespace
