/*
 * Types a whole HTML page into the running editor key by key through QTest, each line followed by
 * Return, and expects the editor text to equal the lines typed. Auto-close is on throughout, so
 * the test shows that when the author types every end tag himself, none ends up doubled or added.
 * The parameter runs the page once as written and once with tag and attribute names upper-cased.
 */
#include "support/TestSupport.h"
#include "support/TextLiterals.h"

#include <QTest>

namespace {

using TypingByHand = EditorFixture;

// A page an author writes key by key, closing every element himself.
const char* const Page[] = {
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">",
    "<html>",
    "<head>",
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">",
    "<title>Prova di pagina</title>",
    "</head>",
    "<body bgcolor=\"#FFFFFF\">",
    "<h1 align=\"center\">Benvenuti</h1>",
    "<p>Una frase con <b>grassetto</b>, <i>corsivo</i> e <b><i>tutti e due</i></b>.</p>",
    "<p>ciao</p>",
    "<!-- un commento con <b> dentro -->",
    "<ul>",
    "<li>uno</li>",
    "<li><a href=\"pagina.htm#cima\" target=\"_top\">due</a></li>",
    "</ul>",
    "<table border=\"1\" width=\"100%\">",
    "<tr><td>a</td><td>b<br>c</td></tr>",
    "</table>",
    "<p><img src=\"foto.gif\" alt=\"Una foto\"><br/>fine</p>",
    "</body>",
    "</html>",
};

class TypedPages : public TypingByHand, public ::testing::WithParamInterface<bool> { };

// With auto-close on (its default), a page typed by hand comes out exactly as typed, in lower
// and in upper case.
TEST_P(TypedPages, ComeOutAsTyped)
{
    MainWindow& w = start();
    w.show();
    // The test relies on auto-close being on at start; if it were off, the run would prove nothing
    // about it.
    ASSERT_TRUE(w.commands().isChecked(QStringLiteral("mnuAutoClose")));
    QWidget* editor = w.editor();
    QStringList lines;
    for (const char* line : Page) {
        QString typed = S(line);
        if (GetParam()) {
            // Upper-case tags and attribute names; the text stays as it is.
            QString upper;
            // inTag starts at any "<" and ends at a ">" outside quotes, and quotes toggle only
            // inside a tag, so `<a href="pagina.htm#cima">` becomes `<A HREF="pagina.htm#cima">`;
            // the comment line is upper-cased up to the ">" of its "<b>".
            bool inTag = false;
            bool quoted = false;
            for (QChar c : typed) {
                if (c == u'<')
                    inTag = true;
                else if (c == u'>' && !quoted)
                    inTag = false;
                else if (inTag && c == u'"')
                    quoted = !quoted;
                upper += inTag && !quoted ? c.toUpper() : c;
            }
            typed = upper;
        }
        lines.append(typed);
        QTest::keyClicks(editor, typed);
        // Return after every line, the last one included, is why the expected text ends in a
        // newline.
        QTest::keyClick(editor, Qt::Key_Return);
    }
    QString result = text();
    // Line ends are made "\n" so the comparison does not depend on how the editor stores them.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(result, lines.join(u'\n') + u'\n');
}

// Gives the two instances readable names instead of the parameter's index.
std::string caseName(const ::testing::TestParamInfo<bool>& param)
{
    return param.param ? "UpperCase" : "LowerCase";
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedPages, ::testing::Values(false, true), caseName);

}  // namespace
