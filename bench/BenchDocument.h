#pragma once

#include <QString>
#include <benchmark/benchmark.h>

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

// The generated page at the size every whole-document benchmark uses, made once.
inline const QString& BenchDocument10MB()
{
    static const QString doc = BenchDocument(10 * 1024 * 1024);
    return doc;
}

// Reports the text's size as the bytes each iteration went through.
inline void SetTextBytes(benchmark::State& state, const QString& text)
{
    state.SetBytesProcessed(state.iterations() * text.size() * qsizetype(sizeof(QChar)));
}

// The floor every operation is read against: one plain copy of the same text.
inline void RunPlainCopy(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        QString copy(text.constData(), text.size());
        benchmark::DoNotOptimize(copy.data());
    }
    SetTextBytes(state, text);
}
