#include "core/TemplateFill.h"

QString FillTemplate(QStringView tmpl, std::initializer_list<TemplateRule> rules)
{
    QString out;
    out.reserve(tmpl.size());
    qsizetype copiedUpTo = 0;
    qsizetype i = 0;
    const qsizetype n = tmpl.size();
    while (i < n) {
        const TemplateRule* hit = nullptr;
        for (const TemplateRule& rule : rules) {
            if (!rule.key.isEmpty() && tmpl.sliced(i).startsWith(rule.key)) {
                hit = &rule;
                break;
            }
        }
        if (!hit) {
            ++i;
            continue;
        }
        out += tmpl.sliced(copiedUpTo, i - copiedUpTo);
        out += hit->value;
        i += hit->key.size();
        copiedUpTo = i;
    }
    out += tmpl.sliced(copiedUpTo);
    return out;
}

TemplateText::TemplateText(QString marker)
    : marker_(std::move(marker))
{
}

TemplateText& TemplateText::tmpl(QStringView piece)
{
    text_ += FillTemplate(piece, {{marker_, QStringLiteral("\"")}});
    return *this;
}

TemplateText& TemplateText::value(QStringView typed)
{
    text_ += typed;
    return *this;
}
