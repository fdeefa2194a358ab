/*
 * Turns HTML character references into characters and accented Latin-1 letters into named
 * references. Both directions share one name table indexed by code point minus 0xA0; decoding also
 * knows the five XML names, two quote names and decimal or hex numbers.
 */
#include "assist/HtmlEntities.h"

#include <QHash>

namespace {

// Names of U+00A0 to U+00FF, in order.
constexpr const char* Latin1Names[96] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml"};

const QHash<QString, QChar>& names()
{
    // Built once, on first use; lookups are case-sensitive, so Eacute and eacute give different
    // characters.
    static const QHash<QString, QChar> table = [] {
        QHash<QString, QChar> t;
        for (int i = 0; i < 96; ++i)
            t.insert(QString::fromLatin1(Latin1Names[i]), QChar(0xA0 + i));
        t.insert(QStringLiteral("amp"), u'&');
        t.insert(QStringLiteral("lt"), u'<');
        t.insert(QStringLiteral("gt"), u'>');
        t.insert(QStringLiteral("quot"), u'"');
        t.insert(QStringLiteral("apos"), u'\'');
        t.insert(QStringLiteral("rsquo"), QChar(0x2019));
        t.insert(QStringLiteral("lsquo"), QChar(0x2018));
        return t;
    }();
    return table;
}

QChar decodeNumber(QStringView digits, int base)
{
    bool ok = false;
    const uint code = digits.toString().toUInt(&ok, base);
    // Empty or invalid digits, zero and anything past 0xFFFF give a null QChar, which decodeAt
    // takes as no reference.
    if (!ok || code == 0 || code > 0xFFFF)
        return {};
    return QChar(char16_t(code));
}

}  // namespace

namespace HtmlEntities {

QChar decodeAt(QStringView text, qsizetype at, qsizetype* length)
{
    constexpr qsizetype MaxName = 10;
    qsizetype end = at + 1;
    // The body starts one past `at`: a name is up to MaxName letters or digits, a numeric body is
    // '#' and up to nine more.
    while (end < text.size() && end - at <= MaxName && text[end].isLetterOrNumber())
        ++end;
    if (text.size() > at + 1 && text[at + 1] == u'#')
        for (end = at + 2;
             end < text.size() && end - at <= MaxName && text[end].isLetterOrNumber();)
            ++end;
    const QStringView body = text.mid(at + 1, end - at - 1);
    if (body.isEmpty())
        return {};
    QChar c;
    if (body.startsWith(u'#')) {
        // The x of "&#x41;" is a letter, so it was scanned with the digits and is stepped over
        // here.
        const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
        c = decodeNumber(body.mid(hex ? 2 : 1), hex ? 16 : 10);
    } else {
        c = names().value(body.toString());
    }
    // On failure *length is not written. E.g. "&eacute;" at 0 gives é with length 8, and "&amp "
    // gives & with length 4, the semicolon being optional.
    if (c.isNull())
        return {};
    *length = end - at + (end < text.size() && text[end] == u';' ? 1 : 0);
    return c;
}

QString encodeAccents(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // × and ÷ are skipped, leaving only letters; e.g. U+00E8 is entry 72, "egrave", giving
        // "&egrave;".
        if (u >= 0xC0 && u <= 0xFF && u != 0xD7 && u != 0xF7)
            out += u'&' + QString::fromLatin1(Latin1Names[u - 0xA0]) + u';';
        else
            out += c;
    }
    return out;
}

}  // namespace HtmlEntities
