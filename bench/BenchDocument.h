#pragma once

#include <QString>

// A generated HTML document of about `bytes` characters: a head, then paragraphs with bold
// words, links, line breaks and accented letters, the mix a real page has.
inline QString BenchDocument(qsizetype bytes)
{
    const QString head = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>Prova</TITLE>\r\n</HEAD>\r\n"
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" VLINK=\"#EA1BB6\">\r\n");
    const QString para = QString::fromUtf8(
        "<P>La città di <B>Dravena</B> è nota per le sue <A HREF=\"storia.htm\">chiese</A> "
        "e per il mercato del lunedì.<BR>\r\nOrari: 9:00 - 12:30 &amp; 15:00 - 19:00.</P>\r\n");
    QString doc;
    doc.reserve(bytes + para.size() * 2);
    doc += head;
    while (doc.size() < bytes)
        doc += para;
    doc += QStringLiteral("</BODY>\r\n</HTML>\r\n");
    return doc;
}
