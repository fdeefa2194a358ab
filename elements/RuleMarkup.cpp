#include "elements/RuleMarkup.h"

#include "core/TemplateFill.h"

QString RuleTag(const RuleFields& f)
{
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
