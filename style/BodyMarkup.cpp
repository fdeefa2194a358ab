#include "style/BodyMarkup.h"

#include "core/TemplateFill.h"
#include "core/TextOps.h"

namespace {

const std::array<QString, BodyColor::Count>& keys()
{
    // " LINK" with its blank, so that VLINK does not match.
    static const std::array<QString, BodyColor::Count> k = {
        QStringLiteral("BGCOLOR"), QStringLiteral("TEXT"), QStringLiteral(" LINK"),
        QStringLiteral("VLINK")};
    return k;
}

const std::array<QString, BodyColor::Count>& attributes()
{
    static const std::array<QString, BodyColor::Count> a = {
        QStringLiteral(" BGCOLOR="), QStringLiteral(" TEXT="), QStringLiteral(" LINK="),
        QStringLiteral(" VLINK=")};
    return a;
}

}  // namespace

BodyColorValue DefaultBodyColor(int index)
{
    switch (index) {
    case BodyColor::Page:
        return {QStringLiteral("\"#FFFFFF\""), {255, 255, 255}};
    case BodyColor::Text:
        return {QStringLiteral("\"#000000\""), {0, 0, 0}};
    case BodyColor::Link:
        return {QStringLiteral("\"#3A59FF\""), {58, 89, 255}};
    default:
        return {QStringLiteral("\"#EA1BB6\""), {234, 27, 182}};
    }
}

QString OldBodyTag(const QString& document)
{
    // A tag ends at its ">" before any other "<": a "<BODY" cut short by the next tag, or never
    // closed, is text that stays with all that follows it (taken as a tag it could swallow the
    // "</HEAD>" the new tag goes after). One pass: each search goes on where the last stopped.
    const QStringView text(document);
    const QStringView open = u"<BODY";
    for (qsizetype at = text.indexOf(open); at >= 0;) {
        qsizetype end = at + open.size();
        while (end < text.size() && text[end] != u'>' && text[end] != u'<')
            ++end;
        if (end == text.size())
            return {};
        if (text[end] == u'>')
            return document.mid(at, end + 1 - at);
        at = text.indexOf(open, end);
    }
    return {};
}

std::array<BodyColorRead, BodyColor::Count> ReadBodyColors(const QString& document)
{
    const QString tag = OldBodyTag(document);
    std::array<BodyColorRead, BodyColor::Count> colors;
    for (int i = 0; i < BodyColor::Count; ++i) {
        const QString value = tag.isEmpty() ? QString() : ValueAfter(keys()[i], tag);
        BodyColorRead& read = colors[i];
        if (value.isEmpty()) {
            read.value = DefaultBodyColor(i);
            continue;
        }
        const ColorAnalysisResult analysis = AnalyzeColor(value);
        read.found = true;
        read.value = {value, analysis.components()};
        read.unreadable = analysis.unreadable;
    }
    return colors;
}

QString BodyBackgroundPath(const BodyFields& fields)
{
    const QString path = fields.lowerCase ? ChangeCase(fields.background, LetterCase::Lower)
                                          : fields.background;
    return fields.fullPath ? path : ShortFileName(path);
}

QString BodyTag(const BodyFields& fields)
{
    QString tag = QStringLiteral("<BODY");
    for (int i = 0; i < BodyColor::Count; ++i) {
        if (fields.write[i])
            tag += attributes()[i] + fields.colorText[i];
    }
    if (!fields.background.isEmpty())
        tag += QStringLiteral(" BACKGROUND=\"") + BodyBackgroundPath(fields) + QStringLiteral("\"");
    return tag + QStringLiteral(">\r\n\r\n");
}

BodyRewrite RewriteBody(const QString& document, const QString& newTag)
{
    BodyRewrite out;
    const QString oldTag = OldBodyTag(document);
    out.oldTagFound = !oldTag.isEmpty();
    out.headFound = document.contains(QStringLiteral("</HEAD>"));
    // Without "</HEAD>" the new tag has no place: removing the old one would only lose it.
    if (!out.headFound) {
        out.document = document;
        return out;
    }
    // One pass for all four edits; the new tag is never searched again, so a "</HTML>" in a
    // typed background path stays as typed.
    const QString endHtml = QStringLiteral("</HTML>");
    // The old "</BODY>" goes only where a new one is written before "</HTML>".
    const bool dropEndBody = out.oldTagFound && document.lastIndexOf(endHtml) >= 0;
    const TemplateRule rules[] = {
        {out.oldTagFound ? oldTag : QString(), QString()},
        {dropEndBody ? QStringLiteral("</BODY>") : QString(), QString()},
        {QStringLiteral("</HEAD>"), QStringLiteral("</HEAD>\r\n") + newTag},
        {endHtml, QStringLiteral("</BODY>\r\n") + endHtml},
    };
    out.document = FillTemplate(document, rules);
    return out;
}
