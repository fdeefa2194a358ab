/*
 * Holds the fixed texts of the HTML commands: the table that maps each wrapping command to its tag
 * kind, the paragraph formatter, the date stamp, the JavaScript skeletons and the e-mail prompt.
 * None of these functions touches the editor.
 */
#include "editing/HtmlCommands.h"

#include "core/CommandNames.h"
#include "core/TextOps.h"

#include <QDateTime>

const QList<WrapCommand>& WrapCommands()
{
    // The table is built by an immediately invoked lambda on the first call and shared by
    // reference afterwards. Several commands share a kind; for example the bold button and Bold
    // both give "B".
    static const QList<WrapCommand> table = [] {
        using S = QString;
        return QList<WrapCommand>{
            {S(Cmd::BoldButton), S("B")},
            {S(Cmd::ItalicButton), S("I")},
            {S(Cmd::UnderlineButton), S("U")},
            {S(Cmd::Center), S("CENTER")},
            {S(Cmd::Teletype), S("TT")},
            {S(Cmd::LineBreak), S("BR")},
            {S(Cmd::ParagraphTags), S("P")},
            {S(Cmd::Quotes), S("&quot;")},
            {S(Cmd::QuotesItalic), S("QuotItalic")},
            {S(Cmd::BlockQuote), S("BLOCKQUOTE")},
            {S(Cmd::PlainRule), S("HR")},
            {S(Cmd::Bold), S("B")},
            {S(Cmd::Italic), S("I")},
            {S(Cmd::Underline), S("U")},
            {S(Cmd::Paragraph), S("P")},
        };
    }();
    return table;
}

QString FormatParagraph(const QString& selection)
{
    // The line breaks are counted first so that a page-sized selection is written once, into
    // a buffer of its final size.
    const QStringView text(selection);
    const QStringView lineEnd(u"\r\n");
    const QStringView open(u"<P>"), lineBreak(u"<BR>\r\n"), close(u"</P>");
    QString out;
    // Each CR LF (2 characters) becomes "<BR>\r\n" (6 characters), adding 4. Example: "a\r\nb" (4
    // characters) gives 3 + 4 + 4 + 4 = 15, which is exactly the length of "<P>a<BR>\r\nb</P>".
    out.reserve(open.size() + text.size() + text.count(lineEnd) * (lineBreak.size() - 2) +
                close.size());
    out += open;
    qsizetype from = 0;
    // Only CR LF pairs count as line breaks; a lone CR or LF is copied as it is.
    for (qsizetype at = 0; (at = text.indexOf(lineEnd, from)) >= 0; from = at + lineEnd.size()) {
        out += text.sliced(from, at - from);
        out += lineBreak;
    }
    // The text after the last CR LF is copied, or the whole selection when it has none.
    out += text.sliced(from);
    out += close;
    return out;
}

QString DateTimeText(const QDateTime& when)
{
    // Fixed separators: the text goes into a web page, not into the user's own locale.
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm "));
}

namespace {
QString scriptBlock(const QString& body)
{
    // The body sits inside HTML comment markers within the script tag, with CR LF line ends
    // throughout.
    return QStringLiteral("<SCRIPT LANGUAGE=\"JavaScript\">\r\n<!--\r\n") + body +
        QStringLiteral("// -->\r\n</SCRIPT>\r\n");
}
}  // namespace

QString JavaScriptSkeleton(int index)
{
    switch (index) {
    case 0:
        // Skeleton 0 is an empty script block holding one blank line.
        return scriptBlock(QStringLiteral("\r\n"));
    case 1:
        return scriptBlock(
            QStringLiteral("// Uso: <A HREF=\"javascript:ApriFinestra('pagina.htm')\">Apri</A>\r\n"
                           "function ApriFinestra(indirizzo) {\r\n"
                           "\twindow.open(indirizzo, \"NuovaFinestra\", "
                           "\"width=400,height=300,scrollbars=yes,resizable=yes\");\r\n"
                           "}\r\n"));
    case 2:
        return scriptBlock(
            QStringLiteral("document.write(\"Ultima modifica: \" + document.lastModified);\r\n"));
    default:
        return {};
    }
}

QString EmailPromptText()
{
    return QStringLiteral(
        "Inserire l'indirizzo di posta elettronica,\nrispettando MAIUSCOLE e minuscole:");
}

QString EmailPromptTitle()
{
    return QStringLiteral("E-Mail");
}
