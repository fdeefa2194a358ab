/*
 * Checks DocInitSkeleton, which builds a fixed twelve-line page header from author, title,
 * description and keywords. skeleton writes the expected text independently. A parameterized table
 * feeds awkward values through both to show that each value lands in its slot exactly as typed.
 */
#include "support/QStringPrint.h"
#include "style/DocInitMarkup.h"

#include <gtest/gtest.h>

namespace {

QString skeleton(const QString& a, const QString& t, const QString& d, const QString& k)
{
    // The markers follow the arg order: %1 is author, %2 title, %3 description and %4 keywords. A
    // multi-argument arg replaces them all in one pass, so a "%" or a placeholder word inside a
    // value is never read again.
    return QStringLiteral(
               "<HTML>\r\n<HEAD>\r\n"
               "   <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=iso-8859-1\">\r\n"
               "   <META NAME=\"GENERATOR\" CONTENT=\"ZenfoEditor by Orvik\">\r\n"
               "   <META NAME=\"Author\" CONTENT=\"%1\">\r\n"
               "   <META NAME=\"description\" CONTENT=\"%3\">\r\n"
               "   <META NAME=\"keywords\" CONTENT=\"%4\">\r\n"
               "<TITLE>%2</TITLE>\r\n</HEAD>\r\n \r\n \r\n</HTML>\r\n")
        .arg(a, t, d, k);
}

TEST(DocInitSkeleton, TwelveLinesEachEndingWithCrLf)
{
    const QString text = DocInitSkeleton(
        {QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("K")});
    EXPECT_EQ(text,
              skeleton(QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("D"),
                       QStringLiteral("K")));
    // The twelve line ends are HTML, HEAD, five META lines, TITLE, /HEAD, two single-blank lines
    // and /HTML.
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 12);
    EXPECT_TRUE(text.endsWith(QStringLiteral("</HTML>\r\n")));
}

// A named case: the fields to pass and the full skeleton they should give.
struct FieldCase {
    const char* name;
    DocInitFields fields;
    QString expected;  // the whole skeleton
};

class DocInitFieldCases : public ::testing::TestWithParam<FieldCase> { };

TEST_P(DocInitFieldCases, ValuesGoInAsTyped)
{
    EXPECT_EQ(DocInitSkeleton(GetParam().fields), GetParam().expected) << GetParam().name;
}

const QString A = QStringLiteral("Autore");
const QString T = QStringLiteral("Titolo");
const QString D = QStringLiteral("Descr");
const QString K = QStringLiteral("k1, k2");

INSTANTIATE_TEST_SUITE_P(
    Cases, DocInitFieldCases,
    ::testing::Values(
        // The quote markers are resolved before the values go in.
        FieldCase{"percent",
                  {A, QStringLiteral("50% sconto"), D, K},
                  skeleton(A, QStringLiteral("50% sconto"), D, K)},
        // A double quote is not escaped and ends the attribute early.
        FieldCase{"quote",
                  {QStringLiteral("Ditta \"Alfa\""), T, D, K},
                  skeleton(QStringLiteral("Ditta \"Alfa\""), T, D, K)},
        // Placeholder words inside a typed value stay as typed, wherever they stand.
        FieldCase{"later placeholder",
                  {QStringLiteral("x TitoloDoc ParoleChiave"), T, D, K},
                  skeleton(QStringLiteral("x TitoloDoc ParoleChiave"), T, D, K)},
        FieldCase{"earlier placeholder",
                  {A, QStringLiteral("AutoreDoc"), D, K},
                  skeleton(A, QStringLiteral("AutoreDoc"), D, K)},
        FieldCase{"empty", {}, skeleton({}, {}, {}, {})},
        FieldCase{"untrimmed",
                  {QStringLiteral("  a  "), T, D, K},
                  skeleton(QStringLiteral("  a  "), T, D, K)}),
    [](const auto& param) {
        // Test names may only hold letters, digits and underscores, so "later placeholder" becomes
        // "later_placeholder".
        QString n = QString::fromLatin1(param.param.name);
        n.replace(u' ', u'_');
        return n.toStdString();
    });

}  // namespace
