/*
 * Works out which line-break form a byte text mostly uses, gives the bytes of each form, and makes
 * clipboard text use CR LF throughout. DominantLineEnd chooses the form, LineEndBytes spells it
 * out, and FinalLineBreak builds on LineEndBytes.
 */
#include "core/LineEnd.h"

#include <cstring>

LineEnd DominantLineEnd(QByteArrayView text)
{
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    qsizetype crLf = 0;
    qsizetype lf = 0;
    qsizetype cr = 0;
    // Every LF, then every CR: memchr runs through the text in large steps.
    for (const char* p = begin; p < end;) {
        const auto* hit = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!hit)
            break;
        // An LF right after a CR counts as one CR LF, so the CR pass below leaves those CRs out.
        if (hit > begin && hit[-1] == '\r')
            ++crLf;
        else
            ++lf;
        p = hit + 1;
    }
    for (const char* p = begin; p < end;) {
        const auto* hit = static_cast<const char*>(std::memchr(p, '\r', size_t(end - p)));
        if (!hit)
            break;
        if (hit + 1 == end || hit[1] != '\n')
            ++cr;
        p = hit + 1;
    }
    // Ties go to CR LF first, then to LF over CR. For a text with no breaks every count is 0, so
    // the result is CR LF.
    if (crLf >= lf && crLf >= cr)
        return LineEnd::CrLf;
    return lf >= cr ? LineEnd::Lf : LineEnd::Cr;
}

QByteArrayView LineEndBytes(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::CrLf:
        break;
    }
    return "\r\n";
}

QByteArrayView FinalLineBreak(QByteArrayView text, LineEnd end)
{
    if (text.isEmpty() || text.back() == '\n' || text.back() == '\r')
        return {};
    return LineEndBytes(end);
}

QString ClipboardLineEnds(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            out += QStringLiteral("\r\n");
            // A CR LF pair gives a single CR LF, not two: "a\r\nb\nc" becomes "a\r\nb\r\nc".
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else {
            out += c;
        }
    }
    return out;
}
