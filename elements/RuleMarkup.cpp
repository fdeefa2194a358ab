/*
 * Builds the HR tag from the dialog's fields, gives the field texts and the preview geometry for
 * scroll bar positions, and reads an existing HR tag back into fields the dialog can show.
 */
#include "elements/RuleMarkup.h"

#include "core/TemplateFill.h"

QString RuleTag(const RuleFields& f)
{
    // In the template text "@" marks a double quote, as the quoted width in the tag shows.
    TemplateText tag(QStringLiteral("@"));
    switch (f.align) {
    case RuleAlign::Left:
        tag.tmpl(u"<HR  ALIGN=LEFT");
        break;
    case RuleAlign::Center:
        tag.tmpl(u"<HR  ALIGN=CENTER");
        break;
    case RuleAlign::Right:
        tag.tmpl(u"<HR  ALIGN=RIGHT");
        break;
    }
    // Example: Right, "3", "50%" and no colour give <HR  ALIGN=RIGHT SIZE=3 WIDTH="50%">.
    tag.tmpl(u" SIZE=").value(f.thickness.trimmed());
    tag.tmpl(u" WIDTH=@").value(f.width.trimmed()).tmpl(u"@");
    if (!f.color.trimmed().isEmpty())
        tag.tmpl(u" COLOR=").value(f.color.trimmed());
    tag.tmpl(u">");
    return tag.take();
}

QString RuleThicknessText(int thickness)
{
    return QString::number(thickness);
}

QString RuleWidthText(int percent)
{
    return QString::number(percent) + u'%';
}

RuleBar RulePreviewBar(int boxWidth, int boxHeight, int thickness, int percent, RuleAlign align)
{
    RuleBar bar;
    bar.height = 6 * thickness;
    bar.top = (boxHeight - bar.height) / 2;
    // qint64 keeps boxWidth times percent from overflowing int. Example: a 600 by 100 box with
    // thickness 3 at 50% centred gives height 18, top 41, width 300 and left 150.
    bar.width = int(qint64(boxWidth) * percent / 100);
    switch (align) {
    case RuleAlign::Left:
        bar.left = 1;
        break;
    case RuleAlign::Center:
        bar.left = (boxWidth - bar.width) / 2;
        break;
    case RuleAlign::Right:
        bar.left = boxWidth - bar.width;
        break;
    }
    return bar;
}

RuleBar RuleOpeningBar(int boxWidth, int boxHeight)
{
    return RuleBar{(boxWidth - 1) / 2, boxHeight / 2, 1, 10};
}

RuleFields RuleFieldsFromTag(const TagTokens& tag)
{
    RuleFields f;
    const QString align = tag.value(u"ALIGN");
    f.align = IsWord(align, "LEFT") ? RuleAlign::Left
        : IsWord(align, "RIGHT")    ? RuleAlign::Right
                                    : RuleAlign::Center;
    const QString size = tag.value(u"SIZE");
    // Only a single digit 1 to 9 fits the thickness bar, so "12" or "0" keeps the default "1".
    if (size.size() == 1 && size[0] >= u'1' && size[0] <= u'9')
        f.thickness = size;
    const QString width = tag.value(u"WIDTH");
    const int percent = width.endsWith(u'%') ? DigitsOnly(width.chopped(1)).toInt() : 0;
    // A pixel width such as "300" has no "%" and keeps the default "1%".
    if (percent >= 1 && percent <= 100)
        f.width = width;
    // The colour field holds the value with its quotes, as the preset colour does.
    const int color = tag.find(u"COLOR");
    if (color >= 0) {
        const TagAttribute& a = tag.attributes[color];
        f.color = a.quote.isNull() ? a.value.trimmed() : a.quote + a.value + a.quote;
    }
    return f;
}

QString RewrittenRuleTag(const TagTokens& tag)
{
    // Whatever is not read comes back as its default, so <hr size=12 width=300> is rewritten as
    // <HR  ALIGN=CENTER SIZE=1 WIDTH="1%">.
    return RuleTag(RuleFieldsFromTag(tag));
}
