#include "forms/SelectListMarkup.h"

#include "core/TemplateFill.h"

void SelectListEntries::add(const QString& value, const QString& text, bool withValue)
{
    if (withValue)
        values_ << value;
    texts_ << text;
}

bool SelectListHasName(const SelectListFields& fields)
{
    return !fields.name.trimmed().isEmpty();
}

int PreselectedPosition(const QString& position)
{
    const QString digits = position.trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || n < 0 || digits.front() == u'+')
        return -1;
    return n;
}

QString SelectListText(const SelectListFields& fields, const SelectListEntries& entries)
{
    TemplateText t;
    t.tmpl(u"<SELECT NAME=%").value(fields.name.trimmed()).tmpl(u"%");
    // No row count, no SIZE: "SIZE=>" would be a broken tag.
    if (!fields.comboBox && !fields.rows.trimmed().isEmpty())
        t.tmpl(u" SIZE=").value(fields.rows.trimmed());
    t.tmpl(u">\r\n");
    const int selected = PreselectedPosition(fields.position);
    const QStringList& values = entries.values();
    const QStringList& texts = entries.texts();
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const bool isSelected = i == selected;
        if (fields.withValues) {
            t.tmpl(u"   <OPTION VALUE=%").value(i < values.size() ? values[i] : QString());
            t.tmpl(isSelected ? u"% SELECTED>" : u"%>");
        } else {
            t.tmpl(isSelected ? u"   <OPTION SELECTED>" : u"   <OPTION>");
        }
        t.value(texts[i]).tmpl(u"\r\n");
    }
    t.tmpl(u"</SELECT>\r\n");
    return t.take();
}

int PairedRow(int clicked, int otherCount)
{
    return clicked >= 0 && clicked < otherCount ? clicked : -1;
}
