#include "core/TemplateFill.h"

#include <gtest/gtest.h>

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(TemplateFill, RulesApplyToTheTemplateOnly)
{
    struct Case {
        const char* tmpl;
        const char* value;
        const char* expected;
    };
    // "%" is the quote marker, "#v#" the placeholder word.
    const Case cases[] = {
        {"<A HREF=%#v#%>", "a%20b.htm", "<A HREF=\"a%20b.htm\">"},
        {"<TD WIDTH=%#v#%>", "80%", "<TD WIDTH=\"80%\">"},
        {"#v#, #v#", "#v#", "#v#, #v#"},  // a value is never scanned again
        {"no markers", "x", "no markers"},
        {"", "x", ""},
        {"%%", "", "\"\""},
        {"#v#", "", ""},
        {"à #v# è", "ù", "à ù è"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FillTemplate(s(c.tmpl),
                               {{QStringLiteral("%"), QStringLiteral("\"")},
                                {QStringLiteral("#v#"), s(c.value)}}),
                  s(c.expected))
            << c.tmpl;
    }
}

TEST(TemplateFill, FirstRuleInOrderWinsAndEmptyKeysMatchNothing)
{
    // "^@" before "@": the site marker is not read as a rule marker.
    EXPECT_EQ(FillTemplate(u"^@x@",
                           {{QStringLiteral("^@"), QStringLiteral("\"")},
                            {QStringLiteral("@"), QStringLiteral("'")}}),
              s("\"x'"));
    EXPECT_EQ(FillTemplate(u"abc", {{QString(), QStringLiteral("z")}}), s("abc"));
    // Keys with a common first character take the fast path; order still decides a tie.
    const QString a = QStringLiteral("<A"), ab = QStringLiteral("<AB");
    EXPECT_EQ(FillTemplate(u"x<AB<A<", {{a, QStringLiteral("1")}, {ab, QStringLiteral("2")}}),
              s("x1B1<"));
    EXPECT_EQ(FillTemplate(u"x<AB<A<", {{ab, QStringLiteral("2")}, {a, QStringLiteral("1")}}),
              s("x21<"));
}

TEST(TemplateFill, TemplateTextKeepsTypedValuesVerbatim)
{
    TemplateText t(QStringLiteral("$"));
    t.tmpl(u"<TABLE WIDTH=$").value(u"50$%").tmpl(u"$>");
    EXPECT_EQ(t.take(), s("<TABLE WIDTH=\"50$%\">"));
}

// A typed double quote cannot end a quoted value early; outside quotes it stays as typed.
TEST(TemplateFill, TemplateTextWritesAQuoteInsideAQuotedValueAsAnEntity)
{
    TemplateText t;
    t.tmpl(u"<IMG SRC=%").value(u"a\"b.gif").tmpl(u"% ALIGN=").value(u"x\"y");
    t.tmpl(u" ALT=%").value(u"Una \"bella\" foto &amp; '1'").tmpl(u"%>").value(u"dopo \"q\"");
    EXPECT_EQ(t.take(),
              s("<IMG SRC=\"a&quot;b.gif\" ALIGN=x\"y ALT=\"Una &quot;bella&quot; "
                "foto &amp; '1'\">dopo \"q\""));
    // A piece that opens and closes its own quotes leaves the state as it was.
    TemplateText u;
    u.tmpl(u"<INPUT TYPE=%text% NAME=%").value(u"\"").tmpl(u"% X=").value(u"\"");
    EXPECT_EQ(u.take(), s("<INPUT TYPE=\"text\" NAME=\"&quot;\" X=\""));
}

}  // namespace
