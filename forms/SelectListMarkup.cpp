/*
 * Converts between SELECT markup and the dialog's fields. SelectListText writes one OPTION line
 * per entered text. SelectOptionsOf and SelectFieldsFromTag read an existing element back, and the
 * position they produce is read again by PreselectedPosition when writing.
 */
#include "forms/SelectListMarkup.h"

#include "core/TagMatching.h"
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
    // Examples: " 3 " gives 3. "-" and "x" do not parse, "-1" is negative and "+2" is refused for
    // its sign, so all of these give -1, which matches no option index.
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
            // A text beyond the end of values gets an empty VALUE: with values {"a"} and texts
            // {"A","B"}, the second option's value is empty.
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

namespace {

struct OptionRead {
    QString value;
    bool hasValue = false;
    bool selected = false;
    qsizetype textStart = -1;
};

}  // namespace

std::optional<SelectOptions> SelectOptionsOf(QStringView content)
{
    const QByteArray kinds = ClassifyMarkup(content);
    QList<OptionRead> read;
    QStringList texts;
    OptionRead open;
    qsizetype pos = 0;
    // Each text runs from the end of its start tag to the next OPTION tag or the end of the
    // content, so other tags inside the text stay part of it.
    const auto close = [&](qsizetype end) {
        if (open.textStart >= 0)
            texts << content.mid(open.textStart, end - open.textStart).trimmed().toString();
        open.textStart = -1;
    };
    for (TagSpan t = NextTag(content, kinds, 0); t.isValid(); t = NextTag(content, kinds, t.end)) {
        if (!IsWord(t.name, "OPTION")) {
            if (open.textStart < 0)
                return std::nullopt;  // OPTGROUP or anything else between the options
            continue;
        }
        // Text outside any option, before the first start tag or between an end tag and the next
        // OPTION tag, rejects the content.
        if (open.textStart < 0 && !content.mid(pos, t.start - pos).trimmed().isEmpty())
            return std::nullopt;
        close(t.start);
        pos = t.end;
        if (t.endTag)
            continue;
        const TagTokens tokens = TokenizeTag(content.mid(t.start, t.end - t.start));
        open = {tokens.value(u"VALUE"), tokens.has(u"VALUE"), tokens.has(u"SELECTED"), t.end};
        read << open;
    }
    if (open.textStart < 0 && !content.mid(pos).trimmed().isEmpty())
        return std::nullopt;
    close(content.size());
    SelectOptions options;
    options.position = QStringLiteral("-");
    for (qsizetype i = 0; i < read.size(); ++i) {
        // One option with VALUE turns values on for all of them; the rest get empty values so the
        // two lists stay parallel.
        options.withValues = options.withValues || read[i].hasValue;
        // Only the first SELECTED option sets the position; for example, options 2 and 4 both
        // selected give "2".
        if (read[i].selected && options.position == u"-")
            options.position = QString::number(i);
    }
    for (qsizetype i = 0; i < read.size(); ++i)
        options.entries.add(read[i].value, texts.value(i), options.withValues);
    return options;
}

SelectListFields SelectFieldsFromTag(const TagTokens& tag, const SelectOptions& options)
{
    SelectListFields f;
    // A SELECT without SIZE reads as a combo box, the same rule SelectListText follows when
    // writing.
    f.comboBox = !tag.has(u"SIZE");
    f.name = tag.value(u"NAME");
    f.rows = tag.value(u"SIZE");
    f.withValues = options.withValues;
    f.position = options.position;
    return f;
}
