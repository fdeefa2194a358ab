#include "core/TemplateFill.h"

#include <algorithm>
#include <optional>
#include <vector>

QString FillTemplate(QStringView tmpl, std::initializer_list<TemplateRule> rules)
{
    return FillTemplate(tmpl, std::span<const TemplateRule>(rules.begin(), rules.size()));
}

namespace {

// The template's size and a little more: most fills change it by a few characters, and a
// page-sized result that outgrows its buffer at the last piece would be copied once more.
qsizetype roomFor(QStringView tmpl)
{
    return tmpl.size() + 4096;
}

// When every key starts with the same character, a single fast search for that character
// finds every candidate place.
QString fillByLead(QStringView tmpl, std::span<const TemplateRule> rules, QChar lead)
{
    QString out;
    out.reserve(roomFor(tmpl));
    qsizetype pos = 0;
    const QChar* const begin = tmpl.data();
    const QChar* const end = begin + tmpl.size();
    for (const QChar* here = begin; (here = std::find(here, end, lead)) != end;) {
        const qsizetype at = here - begin;
        const qsizetype left = tmpl.size() - at;
        const TemplateRule* hit = nullptr;
        for (const TemplateRule& rule : rules) {
            // Inline: this runs at every lead character, at every tag of a page for "<".
            const qsizetype n = rule.key.size();
            if (n == 0 || n > left || (n > 1 && here[1] != rule.key[1]))
                continue;
            if (std::equal(here + 1, here + n, rule.key.constData() + 1)) {
                hit = &rule;
                break;
            }
        }
        if (!hit) {
            ++here;
            continue;
        }
        out += tmpl.sliced(pos, at - pos);
        out += hit->value;
        here += hit->key.size();
        pos = here - begin;
    }
    out += tmpl.sliced(pos);
    return out;
}

}  // namespace

QString FillTemplate(QStringView tmpl, std::span<const TemplateRule> rules)
{
    std::optional<QChar> lead;
    bool oneLead = true;
    for (const TemplateRule& rule : rules) {
        if (rule.key.isEmpty())
            continue;
        if (!lead)
            lead = rule.key.front();
        else if (*lead != rule.key.front())
            oneLead = false;
    }
    if (!lead)
        return tmpl.toString();
    if (oneLead)
        return fillByLead(tmpl, rules, *lead);

    // The next occurrence of each key at or after the scan position, found with indexOf and
    // looked for again only once the scan has passed it: linear in the template.
    std::vector<qsizetype> next(rules.size(), -1);
    auto find = [&](size_t r, qsizetype from) {
        next[r] = rules[r].key.isEmpty() ? -1 : tmpl.indexOf(rules[r].key, from);
    };
    for (size_t r = 0; r < rules.size(); ++r)
        find(r, 0);
    QString out;
    out.reserve(roomFor(tmpl));
    qsizetype pos = 0;
    for (;;) {
        size_t hit = rules.size();
        for (size_t r = 0; r < rules.size(); ++r) {
            if (next[r] >= 0 && (hit == rules.size() || next[r] < next[hit]))
                hit = r;  // earliest; on a tie the first rule in order
        }
        if (hit == rules.size())
            break;
        out += tmpl.sliced(pos, next[hit] - pos);
        out += rules[hit].value;
        pos = next[hit] + rules[hit].key.size();
        for (size_t r = 0; r < rules.size(); ++r) {
            if (next[r] >= 0 && next[r] < pos)
                find(r, pos);
        }
    }
    out += tmpl.sliced(pos);
    return out;
}

TemplateText::TemplateText(QString marker)
    : marker_(std::move(marker))
{
}

TemplateText& TemplateText::tmpl(QStringView piece)
{
    const QString filled = FillTemplate(piece, {{marker_, QStringLiteral("\"")}});
    if (filled.count(u'"') % 2 != 0)
        inQuotes_ = !inQuotes_;
    text_ += filled;
    return *this;
}

TemplateText& TemplateText::value(QStringView typed)
{
    if (!inQuotes_) {
        text_ += typed;
        return *this;
    }
    for (QChar c : typed) {
        if (c == u'"')
            text_ += QLatin1StringView("&quot;");
        else
            text_ += c;
    }
    return *this;
}
