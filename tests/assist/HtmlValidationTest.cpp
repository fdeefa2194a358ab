#include "assist/HtmlValidation.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

QStringList keysOf(const QList<PageProblem>& problems)
{
    QStringList out;
    for (const PageProblem& p : problems)
        out << p.key + u'@' + QString::number(p.line);
    return out;
}

const QString Transitional = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n");

TEST(HtmlValidation, FollowsThePagesDoctype)
{
    const QString fontPage = Transitional +
        QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Prova</TITLE>\r\n</HEAD>\r\n"
                       "<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                       "<P><FONT FACE=\"Arial\" SIZE=\"2\">testo</FONT></P>\r\n"
                       "<CENTER>centrato</CENTER>\r\n</BODY>\r\n</HTML>\r\n");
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
    EXPECT_EQ(ItalianProblemText(QStringLiteral("MISSING_ATTRIBUTE"),
                                 {QStringLiteral("<a %2>"), QStringLiteral("href")}),
              QStringLiteral("<a %2> senza l'attributo \"href\""));
    EXPECT_EQ(ItalianProblemText(QStringLiteral("NO_SUCH_KEY"), {}), QString());
}

}  // namespace
