/*
 * Builds the page's style markup and puts it into a document. StyleRule turns one tag group into
 * five lines, each ending in CR LF. StyleBlock wraps the joined rules in a commented STYLE element
 * that ends with "</HEAD>", and WriteStyleBlock drops the old block and puts that text in place of
 * the head's end. RemoveLinkUnderline puts a fixed block after the title instead, and refuses a
 * page that already has a style block.
 */
#include "style/StyleSheetMarkup.h"

#include "core/StringTable.h"
#include "core/TextOps.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Each entry is trimmed before the join: " Arial " and "Verdana" give "Arial, Verdana". An empty
// list gives an empty string.
QString joinTrimmed(const QStringList& items)
{
    QStringList trimmed;
    trimmed.reserve(items.size());
    for (const QString& item : items)
        trimmed.append(item.trimmed());
    return trimmed.join(QStringLiteral(", "));
}

}  // namespace

QStringList StyleDialogTags()
{
    return {QStringLiteral("A"),          QStringLiteral("P"),   QStringLiteral("BR"),
            QStringLiteral("LI"),         QStringLiteral("PRE"), QStringLiteral("BODY"),
            QStringLiteral("BLOCKQUOTE"), QStringLiteral("UL"),  QStringLiteral("OL"),
            QStringLiteral("TT"),         QStringLiteral("H1"),  QStringLiteral("H2"),
            QStringLiteral("H3")};
}

QString PointSizeText(double points, const QLocale& locale)
{
    // The copy leaves the caller's locale unchanged. Format 'g' with 6 significant digits drops
    // trailing zeros, so 12.0 gives "12" and 13.5 gives "13,5" in Italian.
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(points, 'g', 6);
}

QString StyleRuleProblem(const StyleRuleFields& fields)
{
    // Fonts are checked before tags, so a group that lacks both reports the font message.
    if (fields.fonts.isEmpty())
        return QStringLiteral("Selezionare almeno un font");
    if (fields.tags.isEmpty())
        return QStringLiteral("Selezionare almeno un tag");
    return {};
}

QString StyleRuleTags(const StyleRuleFields& fields)
{
    return joinTrimmed(fields.tags);
}

// A style sheet number always takes a point; the dialog shows the size as the user writes it.
QString cssNumber(const QString& size)
{
    // " 13,5 " becomes "13.5", which the rule writes as "font-size:13.5pt;".
    return size.trimmed().replace(u',', u'.');
}

QString StyleRule(const StyleRuleFields& fields)
{
    return QStringLiteral("  ") + StyleRuleTags(fields) + QStringLiteral(" {") + CrLf +
        QStringLiteral("      text-decoration:none;") + CrLf + QStringLiteral("      font-size:") +
        cssNumber(fields.size) + QStringLiteral("pt;") + CrLf +
        QStringLiteral("      font-family:") + joinTrimmed(fields.fonts) + QStringLiteral(";") +
        CrLf + QStringLiteral("  }") + CrLf;
}

QString StyleBlock(const QStringList& rules)
{
    // The rules are joined with nothing between them, because each one already ends in CR LF.
    return QStringLiteral("<STYLE>") + CrLf + QStringLiteral("<!--") + CrLf +
        rules.join(QString()) + CrLf + QStringLiteral("//-->") + CrLf + QStringLiteral("</STYLE>") +
        CrLf + QStringLiteral("</HEAD>");
}

std::optional<QString> WriteStyleBlock(const QString& document, const QStringList& rules)
{
    static const QString head = QStringLiteral("</HEAD>");
    static const QString close = QStringLiteral("</STYLE>");
    QString text = document;
    // The search is case-sensitive and has no ">", so "<STYLE type=...>" is found but "<style>" is
    // not.
    const qsizetype open = text.indexOf(QStringLiteral("<STYLE"));
    // The end is searched for only after the opening. With no "<STYLE", or no "</STYLE>" after it,
    // nothing is removed.
    const qsizetype end = open < 0 ? -1 : text.indexOf(close, open);
    if (end >= 0)
        text = ReplaceAll(text.mid(open, end + close.size() - open), text, QString());
    // The test runs on the stripped copy, and that copy is thrown away, so a refused document
    // comes back untouched.
    if (!text.contains(head))
        return std::nullopt;
    return ReplaceAll(head, text, StyleBlock(rules));
}

QString UnderlineBlock()
{
    QStringList lines;
    // Seven strings, from 812 to 818 inclusive, with no CR LF after the last one.
    for (int n = 812; n <= 818; ++n)
        lines.append(StringTable::text(n));
    return lines.join(CrLf);
}

UnderlineResult RemoveLinkUnderline(const QString& document, const QString& block)
{
    // This test comes before the title test, so a page that has "<STYLE>" and no title reports
    // StyleAlreadyPresent.
    if (document.contains(QStringLiteral("<STYLE>")))
        return {UnderlineOutcome::StyleAlreadyPresent, {}};
    static const QString title = QStringLiteral("</TITLE>");
    if (!document.contains(title))
        return {UnderlineOutcome::NoTitle, {}};
    return {UnderlineOutcome::Inserted, ReplaceAll(title, document, title + CrLf + block)};
}
