/*
 * Plain-text helpers: replacing every match, reading the value after a key, cutting a piece from a
 * match to a terminator, building wrap markup, taking a file name from a path and changing case.
 * WrapSelection handles "BR" and "HR" itself and passes every other kind to WrapTagsFor.
 * WrapReplacesSelection tells a caller which kinds WrapTagsFor does not cover.
 */
#include "core/TextOps.h"

#include "core/TemplateFill.h"

#include <QLocale>

#include <algorithm>
#include <vector>

QString ReplaceAll(const QString& search, const QString& text, const QString& replacement)
{
    // An empty search text would match at every position, so the text comes back unchanged.
    if (search.isEmpty())
        return text;
    qsizetype found = text.indexOf(search, 0, Qt::CaseSensitive);
    if (found < 0)
        return text;

    if (replacement.size() <= search.size()) {
        // The result is never longer than the text: one pass into a buffer of that size.
        QString result;
        result.reserve(text.size());
        qsizetype from = 0;
        while (found >= 0) {
            result.append(QStringView(text).mid(from, found - from));
            result.append(replacement);
            // Searching again after the whole match keeps matches from overlapping: "aa" in "aaaa"
            // matches at 0 and 2, so replacing it with "b" gives "bb".
            from = found + search.size();
            found = text.indexOf(search, from, Qt::CaseSensitive);
        }
        result.append(QStringView(text).mid(from));
        return result;
    }
    // A longer result: the matches are found once, then the result is sized exactly and each
    // piece copied once (growing a page-sized result as it goes would copy it again).
    std::vector<qsizetype> matches;
    while (found >= 0) {
        matches.push_back(found);
        found = text.indexOf(search, found + search.size(), Qt::CaseSensitive);
    }
    const qsizetype count = qsizetype(matches.size());
    // The exact size: a text of 10 with 2 matches of a 1-character search, each replaced by 3
    // characters, gives 10 + 2 * 2 = 14. Every character is written by the copies below, so no
    // initial fill is needed.
    QString result(text.size() + count * (replacement.size() - search.size()), Qt::Uninitialized);
    QChar* out = result.data();
    qsizetype from = 0;
    for (const qsizetype at : matches) {
        out = std::copy(text.constData() + from, text.constData() + at, out);
        out = std::copy(replacement.constData(), replacement.constData() + replacement.size(), out);
        from = at + search.size();
    }
    // The tail after the last match fills the buffer to its end.
    std::copy(text.constData() + from, text.constData() + text.size(), out);
    return result;
}

QString ValueAfter(const QString& key, const QString& text)
{
    if (key.isEmpty())
        return {};
    const qsizetype found = text.indexOf(key, 0, Qt::CaseSensitive);
    if (found < 0)
        return {};
    // The +1 skips one character after the key. With "WIDTH" in "WIDTH=100%>", start is 6 and the
    // result is "100%>", which is fewer than nine characters because the text ends first.
    const qsizetype start = found + key.size() + 1;
    if (start >= text.size())
        return {};
    return text.mid(start, 9);
}

QString ExtractUpTo(const QString& text, const QString& search, const QString& terminator)
{
    // The terminator search starts at the match itself, so a terminator inside `search` ends the
    // result there.
    const QString end = terminator.isEmpty() ? QStringLiteral(">") : terminator;
    if (search.isEmpty())
        return {};
    const qsizetype found = text.indexOf(search, 0, Qt::CaseSensitive);
    if (found < 0)
        return {};
    const qsizetype close = text.indexOf(end, found, Qt::CaseSensitive);
    if (close < 0)
        return text.mid(found);
    // For "x<IMG SRC=a>y" with "<IMG", found is 1 and close is 11, giving mid(1, 11) = "<IMG
    // SRC=a>".
    return text.mid(found, close + end.size() - found);
}

bool WrapReplacesSelection(const QString& kind)
{
    return kind == u"BR" || kind == u"HR";
}

WrapTags WrapTagsFor(const QString& kind, bool emptySelection, const QString& extra)
{
    // A "P" with nothing selected gets only its start tag.
    if (kind == u"P")
        return {QStringLiteral("<P>"), emptySelection ? QString() : QStringLiteral("</P>")};
    // The default "%" marker becomes the attribute's double quotes, so a double quote inside
    // `extra` is written as "&quot;": "a@b" gives <A HREF="mailto:a@b">.
    if (kind == u"mailto")
        return {TemplateText().tmpl(u"<A HREF=%mailto:").value(extra).tmpl(u"%>").take(),
                QStringLiteral("</A>")};
    if (kind == u"&quot;")
        return {QStringLiteral("&quot;"), QStringLiteral("&quot;")};
    // `extra` goes into the start tag as it is, so it must bring its own leading blank.
    if (kind == u"Paragrafo")
        return {QStringLiteral("<P") + extra + QStringLiteral(">"), QStringLiteral("</P>")};
    if (kind == u"QuotItalic")
        return {QStringLiteral("&quot;<I>"), QStringLiteral("</I>&quot;")};
    // For "font", `extra` is the whole start tag.
    if (kind == u"font")
        return {extra, QStringLiteral("</FONT>")};
    // Any other kind is used as the element name: "B" gives "<B>" and "</B>".
    return {QStringLiteral("<") + kind + QStringLiteral(">"),
            QStringLiteral("</") + kind + QStringLiteral(">")};
}

QString WrapSelection(const QString& kind, const QString& selection, const QString& extra)
{
    if (kind == u"BR")
        return QStringLiteral("<BR>");
    if (kind == u"HR")
        return QStringLiteral("<HR>");
    const WrapTags tags = WrapTagsFor(kind, selection.isEmpty(), extra);
    return tags.before + selection + tags.after;
}

QString ShortFileName(const QString& path)
{
    // When there is no separator, both searches give -1 and the whole path is kept.
    // "C:\\dir/a.htm" gives "a.htm".
    const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    return path.mid(cut + 1);
}

QString ChangeCase(const QString& text, LetterCase to)
{
    // A default-constructed QLocale follows the application's default locale. That is the system
    // locale unless one has been set.
    const QLocale locale;
    return to == LetterCase::Upper ? locale.toUpper(text) : locale.toLower(text);
}
