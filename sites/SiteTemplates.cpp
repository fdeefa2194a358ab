/*
 * Builds template text from numbered string-table lines, each ended by CR LF. It applies fill
 * rules one at a time, so each rule sees what the earlier ones put in.
 */
#include "sites/SiteTemplates.h"

#include "core/StringTable.h"

namespace {
const QString CrLf = QStringLiteral("\r\n");
}  // namespace

QString SiteLines(LineRange range)
{
    QString text;
    // Both ends of the range are included, so {9153, 9155} gives three lines; a range with first
    // above last gives "".
    for (int n = range.first; n <= range.last; ++n)
        text += StringTable::text(n) + CrLf;
    return text;
}

QString SiteLines(std::initializer_list<int> numbers)
{
    QString text;
    for (int n : numbers)
        text += StringTable::text(n) + CrLf;
    return text;
}

QString ExpandTemplate(QString text, std::initializer_list<TemplateRule> steps)
{
    for (const TemplateRule& step : steps)
        text = FillTemplate(text, {step});
    return text;
}
