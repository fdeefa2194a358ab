/*
 * Tests the page checker. ValidateHtml returns PageProblem entries, each with a key, a line, a
 * level and an Italian message, and ItalianProblemText builds that message from a key and its
 * arguments. CheckPage wraps validation in a ValidationReport bounded by ValidationLimits: nesting
 * depth, how many problems are listed, a clock with a time budget and a stop flag.
 * NestingLimitLine is the cheap depth estimate that decides whether a page reaches the checker at
 * all. Each page starts with a doctype line, so the DTD it names decides which elements and
 * attributes are allowed.
 */
#include "assist/HtmlValidation.h"
#include "support/QStringPrint.h"
#include "support/TextLiterals.h"

#include <gtest/gtest.h>

namespace {

// Formats each problem as key@line, for example "MISSING_ATTRIBUTE@9", so a test can look for a
// problem at a given line and a failure prints them all on one line.
QStringList keysOf(const QList<PageProblem>& problems)
{
    QStringList out;
    for (const PageProblem& p : problems)
        out << p.key + u'@' + QString::number(p.line);
    return out;
}

const QString Transitional = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n");

// FONT, CENTER and BGCOLOR are only valid under the Transitional DTD, and FRAMESET only under the
// Frameset one, so an empty result for both shows the doctype of each page is followed.
TEST(HtmlValidation, FollowsThePagesDoctype)
{
    const QString fontPage = Transitional +
        QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Prova</TITLE>\r\n</HEAD>\r\n"
                       "<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                       "<P><FONT FACE=\"Arial\" SIZE=\"2\">testo</FONT></P>\r\n"
                       "<CENTER>centrato</CENTER>\r\n</BODY>\r\n</HTML>\r\n");
    // The text after << calls ValidateHtml a second time only to print the keys when the
    // expectation fails.
    EXPECT_TRUE(ValidateHtml(fontPage).isEmpty())
        << keysOf(ValidateHtml(fontPage)).join(u' ').toStdString();

    const QString frameset = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\">\r\n"
        "<HTML>\r\n<HEAD>\r\n<TITLE>Cornici</TITLE>\r\n</HEAD>\r\n"
        "<FRAMESET COLS=\"20%,80%\">\r\n<FRAME SRC=\"menu.htm\" NAME=\"menu\">\r\n"
        "<FRAME SRC=\"main.htm\" NAME=\"main\">\r\n</FRAMESET>\r\n</HTML>\r\n");
    EXPECT_TRUE(ValidateHtml(frameset).isEmpty())
        << keysOf(ValidateHtml(frameset)).join(u' ').toStdString();
}

TEST(HtmlValidation, BrokenPageGivesItalianMessagesAtTheirLines)
{
    const QString page = Transitional +
        QStringLiteral("<HTML>\r\n"                // 2
                       "<HEAD>\r\n"                // 3
                       "<TITLE>Rotta</TITLE>\r\n"  // 4
                       "</HEAD>\r\n"               // 5
                       "<BODY>\r\n"                // 6
                       "<P><B>grassetto</P>\r\n"   // 7
                       "<PAROLA>x</PAROLA>\r\n"    // 8
                       "<IMG SRC=\"a.gif\">\r\n"   // 9
                       "</BODY>\r\n</HTML>\r\n");
    const QList<PageProblem> problems = ValidateHtml(page);
    const QStringList keys = keysOf(problems);
    EXPECT_TRUE(keys.contains(QStringLiteral("MISSING_ENDTAG_BEFORE@7")))
        << keys.join(u' ').toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("MISSING_ATTRIBUTE@9")))
        << keys.join(u' ').toStdString();
    bool sawUnknown = false;
    for (const PageProblem& p : problems) {
        if (p.key == u"MISSING_ENDTAG_BEFORE") {
            EXPECT_EQ(p.message, QStringLiteral("manca </b> prima di </p>"));
        }
        if (p.key == u"MISSING_ATTRIBUTE") {
            EXPECT_EQ(p.message, QStringLiteral("<img> senza l'attributo \"alt\""));
        }
        if (p.line == 8 && p.key == u"UNKNOWN_ELEMENT") {
            sawUnknown = true;
            EXPECT_EQ(p.level, PageProblem::Level::Error);
            EXPECT_EQ(p.message, QStringLiteral("<parola> non è un elemento conosciuto"));
        }
    }
    EXPECT_TRUE(sawUnknown) << keys.join(u' ').toStdString();
}

TEST(HtmlValidation, ArgumentsAreNotReadAgain)
{
    // The first argument itself contains "%2", and it must stay literal in the result: the
    // arguments are filled in once and are not scanned again for placeholders.
    EXPECT_EQ(ItalianProblemText(QStringLiteral("MISSING_ATTRIBUTE"),
                                 {QStringLiteral("<a %2>"), QStringLiteral("href")}),
              QStringLiteral("<a %2> senza l'attributo \"href\""));
    // A key with no Italian text gives a null QString rather than the key itself.
    EXPECT_EQ(ItalianProblemText(QStringLiteral("NO_SUCH_KEY"), {}), QString());
}

QString transitionalPage(const QString& body)
{
    return Transitional +
        QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Prova</TITLE>\r\n</HEAD>\r\n<BODY>\r\n") + body +
        QStringLiteral("\r\n</BODY>\r\n</HTML>\r\n");
}

// Each case looks like it could be flagged but is valid for its own doctype; the last has the
// HTML5 doctype and omits the script's TYPE.
TEST(HtmlValidation, ValidPagesOfTheirDoctypeHaveNoProblems)
{
    struct Case {
        const char* name;
        QString page;
    };
    const QList<Case> cases{
        // The table dialog writes no SUMMARY: HTML 4.01 does not require it.
        {"table of the table dialog",
         transitionalPage(QStringLiteral(
             "<TABLE  BORDER=1 CELLSPACING=1 CELLPADDING=1 COLS=2 WIDTH=\"80%\" >\r\n"
             "<CAPTION>Prezzi</CAPTION>\r\n<TR>\r\n"
             "<TD  WIDTH=100 ALIGN=CENTER VALIGN=TOP> <!-- txt --> </TD>\r\n"
             "<TD  WIDTH=100 ALIGN=CENTER VALIGN=TOP> <!-- txt --> </TD>\r\n</TR>\r\n</TABLE>"))},
        {"empty paragraph and nested bold",
         transitionalPage(QStringLiteral("<P></P><P>a <B>b <B>c</B></B></P>"))},
        {"optional end tags",
         transitionalPage(QStringLiteral("<P>uno\r\n<P>due\r\n<UL><LI>a<LI>b</UL>"))},
        {"ampersand before a blank", transitionalPage(QStringLiteral("<P>Rossi & Bianchi</P>"))},
        {"nested quotations", transitionalPage(QStringLiteral("<P><Q>a <Q>b</Q></Q></P>"))},
        {"HTML5 script without TYPE",
         QStringLiteral("<!DOCTYPE html>\n<html lang=\"it\"><head><title>x</title>"
                        "<script>var a = 1;</script></head><body><p>x</p></body></html>\n")},
    };
    for (const Case& c : cases) {
        const QList<PageProblem> found = ValidateHtml(c.page);
        // The case name is printed with the keys, so a failure shows which page produced
        // unexpected problems.
        EXPECT_TRUE(found.isEmpty()) << c.name << ": " << keysOf(found).join(u' ').toStdString();
    }
}

// Each body must produce exactly one problem with its key, and that problem's message must be this
// Italian sentence.
TEST(HtmlValidation, MessagesAreItalianSentencesThatMeanWhatTheCheckerMeans)
{
    struct Case {
        QString body;
        QString key;
        QString message;
    };
    const QList<Case> cases{
        {QStringLiteral("<TABLE>ciao<TR><TD>b</TD></TR></TABLE>"),
         QStringLiteral("TAG_NOT_ALLOWED_IN"), S("il testo non è ammesso dentro <table>")},
        {QStringLiteral("<P><B>x</I></B></P>"), QStringLiteral("NON_MATCHING_ENDTAG"),
         S("</i> inatteso: non chiude l'elemento aperto")},
        {QStringLiteral("<P>x</SPAN></P>"), QStringLiteral("DISCARDING_UNEXPECTED"),
         S("</span> inatteso, ignorato")},
        {QStringLiteral("<UL></UL>"), QStringLiteral("TRIM_EMPTY_ELEMENT"),
         S("<ul> è vuoto ma deve avere un contenuto")},
    };
    for (const Case& c : cases) {
        const QList<PageProblem> found = ValidateHtml(transitionalPage(c.body));
        QStringList messages;
        for (const PageProblem& p : found)
            if (p.key == c.key)
                messages << p.message;
        // Comparing against a one-element list also fails when the key appears twice or not at
        // all.
        EXPECT_EQ(messages, QStringList{c.message})
            << c.body.toStdString() << ": " << keysOf(found).join(u' ').toStdString();
    }
    // The arguments in the checker's order: the end tag first, then the element it is in.
    EXPECT_EQ(ItalianProblemText(QStringLiteral("UNEXPECTED_ENDTAG_IN"),
                                 {QStringLiteral("b"), QStringLiteral("table")}),
              S("</b> inatteso dentro <table>"));

    // No English left in what a broken page lists.
    const QString broken = transitionalPage(QStringLiteral(
        "<TABLE>testo<TR><TD>a</TD></TR></TABLE><P><B>uno<I>due</B>tre</I></P>\r\n"
        "<LI>sola</LI><DIV></SPAN></DIV><IMG SRC>\r\n<P>&foo; &apos; &copy 2001</P>"
        "<A HREF=\"a\">x</A><A NAME=\"n\"></A><A NAME=\"n\"></A><PAROLA>x</PAROLA>"));
    // This page mixes many kinds of faults, so at least 8 problems come out, and none of their
    // messages may still contain one of the English fragments listed below.
    const QList<PageProblem> found = ValidateHtml(broken);
    EXPECT_GE(found.size(), 8) << keysOf(found).join(u' ').toStdString();
    for (const PageProblem& p : found) {
        for (const char* english : {"plain text", "isn't", "unexpected", "missing", "replacing",
                                    "discarding", "lacks", "inserting", "not "})
            EXPECT_FALSE(p.message.contains(QLatin1String(english))) << p.message.toStdString();
    }
}

// Every line one DIV deeper.
QString nestedDivs(int levels)
{
    // No DIV is ever closed, so each repetition leaves one more element open and the depth grows
    // by one per line.
    return transitionalPage(QStringLiteral("<DIV>\r\n").repeated(levels));
}

TEST(HtmlValidation, DeepNestingIsNotGivenToTheChecker)
{
    // The checker library works per element in proportion to the depth, and recurses: a page
    // of 20,000 open elements took minutes. Past the limit the page is refused at once.
    const ValidationReport deep = CheckPage(nestedDivs(5000));
    // The page is refused before the checker runs, which is why no problems are listed at all.
    EXPECT_EQ(deep.end, ValidationReport::End::TooDeep);
    // The DIV that passes the limit (HTML and BODY are open too; the first DIV is on line 7).
    EXPECT_EQ(deep.line, 5 + ValidationLimits{}.depth);
    EXPECT_TRUE(deep.problems.isEmpty());

    // Thirty DIVs plus HTML and BODY make depth 32, under 40, so the check runs to the end even
    // though the DIVs stay open.
    ValidationLimits small;
    small.depth = 40;
    EXPECT_EQ(CheckPage(nestedDivs(30), small).end, ValidationReport::End::Complete);
}

// A piece that leaves nothing open after each repetition, because of implied end tags, empty
// elements, self-closing syntax, script text, comments or stray end tags, must stay under the
// limit; a piece that leaves an element open each time must pass it within 200 repetitions.
TEST(HtmlValidation, NestingEstimateClosesWhatHtmlClosesImplicitly)
{
    // Each piece 200 times; the limit is 50 levels.
    struct Case {
        const char* piece;
        bool tooDeep;
    };
    const QList<Case> cases{
        {"<P>x\n", false},
        {"<LI>x\n", false},
        {"<TR><TD>a<TD>b\n", false},
        {"<OPTION>x\n", false},
        {"<DT>a<DD>b\n", false},
        {"<P><B>x\n", false},
        {"<A NAME=\"x\">y\n", false},
        {"<TD><FONT SIZE=2>x\n", false},
        {"<P>x<DIV>y</DIV>\n", false},
        {"<BR><IMG SRC=\"a.gif\" ALT=\"\"><HR>\n", false},
        {"<DIV/>\n", false},
        {"<SCRIPT>document.write('<div>')</SCRIPT>\n", false},
        {"<!-- <div> -->\n", false},
        {"<DIV>x</DIV></SPAN></DIV>\n", false},
        {"<DIV>\n", true},
        {"<B>\n", true},
        {"<FONT SIZE=2><P>x\n", true},
        {"<TD><DIV>x\n", true},
        {"<B><DIV>x</B>\n", true},
        {"<LI><DIV>x\n", true},
        {"<DIV><P>x\n", true},
        {"<DIV><FONT>x</DIV>\n", true},
    };
    for (const Case& c : cases) {
        const QString page = QString::fromLatin1(c.piece).repeated(200);
        // A result above zero is read as the line where the limit was passed; zero or less means
        // the page stays within it.
        EXPECT_EQ(NestingLimitLine(page, 50) > 0, c.tooDeep) << c.piece;
    }
    // Lists in list items do nest.
    EXPECT_GT(NestingLimitLine(QStringLiteral("<UL><LI>x\n").repeated(200), 50), 0);
    EXPECT_EQ(NestingLimitLine(QStringLiteral("<DIV>\n").repeated(60), 50), 51);
}

TEST(HtmlValidation, ListsAFewProblemsAndCountsTheRest)
{
    const QString page = transitionalPage(QStringLiteral("<IMG SRC=\"a.gif\">\r\n").repeated(40));
    ASSERT_EQ(ValidateHtml(page).size(), 40);
    ValidationLimits limits;
    limits.listed = 10;
    const ValidationReport report = CheckPage(page, limits);
    EXPECT_EQ(report.end, ValidationReport::End::Complete);
    EXPECT_EQ(report.problems.size(), 10);
    EXPECT_EQ(report.unlisted, 30);
    EXPECT_EQ(report.problems.first().line, 7);
}

TEST(HtmlValidation, StopsWhenOutOfTimeOrAskedTo)
{
    // A clock that moves one millisecond each time it is read.
    qint64 now = 0;
    ValidationLimits limits;
    limits.clock = [&now] { return now++; };
    limits.budgetMs = 4;
    const QString page = transitionalPage(
        QStringLiteral("<P>riga di testo</P>\r\n").repeated(2000));
    const ValidationReport late = CheckPage(page, limits);
    EXPECT_EQ(late.end, ValidationReport::End::OverBudget);
    // A few reads of the page at most: the check stops near its start.
    EXPECT_GT(late.line, 1);
    EXPECT_LT(late.line, 200);
    EXPECT_LT(now, 20);

    // The flag is set before the call, so the check ends as Stopped with nothing listed, although
    // the IMG lacks ALT.
    std::atomic_bool stop{true};
    ValidationLimits stopped;
    stopped.stop = &stop;
    const ValidationReport r = CheckPage(transitionalPage(QStringLiteral("<IMG SRC=\"a\">")),
                                         stopped);
    EXPECT_EQ(r.end, ValidationReport::End::Stopped);
    EXPECT_TRUE(r.problems.isEmpty());
}

}  // namespace
