/*
 * Writes and reads back form text fields. `TextFieldTag` fills one `<INPUT ...>` template: each
 * rule's key is a word of the template and its value is what replaces it, so an empty value drops
 * that attribute. The kind decides which words are kept or rewritten. `TextFieldFieldsFromTag`
 * reads a parsed tag back into the same fields. `RewrittenTextFieldTag` chains the two, so an
 * edited tag is written exactly as the dialog would write it.
 */
#include "forms/TextFieldMarkup.h"

#include "core/TagMerge.h"
#include "core/StringTable.h"
#include "core/TemplateFill.h"
#include "forms/FormMarkup.h"

namespace {

const QString Template = QStringLiteral("<INPUT TYPE=TEXT NAME SIZE MAXLENGHT VALUE EVENTO>");

QString Quoted(QStringView before, const QString& typed)
{
    // A `%` marks where the value goes, and its double quotes are escaped. For example, `Quoted(u"
    // NAME=%", "a\"b")` gives ` NAME="a&quot;b"`.
    return TemplateText().tmpl(before).value(typed).tmpl(u"%").take();
}

TemplateRule Rule(const char* key, QString value)
{
    return {QString::fromLatin1(key), std::move(value)};
}

// The initial text of a text box.
TemplateRule ValueRule(const TextFieldFields& f)
{
    if (f.text.isEmpty())
        return Rule(" VALUE", {});
    return Rule(" VALUE", Quoted(u" VALUE=%", f.text));
}

// A number left empty leaves its attribute out: "MAXLENGTH=>" would be a broken tag.
TemplateRule NumberRule(const char* key, QStringView written, const QString& typed)
{
    // A blank value is tested after trimming but written untrimmed and unquoted. For example,
    // count "20" with `u" MAXLENGTH="` gives ` MAXLENGTH=20`.
    if (typed.trimmed().isEmpty())
        return Rule(key, {});
    return Rule(key, written.toString() + typed);
}

TemplateRule SizeRule(const TextFieldFields& f)
{
    if (f.size.trimmed().isEmpty())
        return Rule(" SIZE", {});
    // Unlike `NumberRule`, the size is quoted: "40" gives ` SIZE="40"`.
    return Rule(" SIZE", Quoted(u" SIZE=%", f.size));
}

// The event of a text box, text area or password box.
TemplateRule EventRule(const TextFieldFields& f)
{
    // An empty event, or the first offered entry, writes nothing. Otherwise the attribute is `
    // <event>="<function>"`, with the function quoted even when empty.
    if (f.event.isEmpty() || f.event == StringTable::text(2320))
        return Rule(" EVENTO", {});
    return Rule(" EVENTO",
                Quoted(QString(QStringLiteral(" ") + f.event + QStringLiteral("=%")), f.function));
}

QString Fill(std::initializer_list<TemplateRule> rules)
{
    return FillTemplate(Template, rules);
}

// A text area swaps the element name and takes ROWS and COLS from size and count. A password box
// drops MAXLENGTH and VALUE.
QString Element(const TextFieldFields& f)
{
    switch (f.kind) {
    case TextFieldKind::TextBox:
        return Fill({Rule(" NAME", Quoted(u" NAME=%", f.name)), SizeRule(f),
                     NumberRule(" MAXLENGHT", u" MAXLENGTH=", f.count), ValueRule(f),
                     EventRule(f)});
    case TextFieldKind::TextArea:
        // The initial text is the content; a VALUE beside it would only come to disagree.
        return Fill({Rule("INPUT TYPE=TEXT ", QStringLiteral("TEXTAREA ")),
                     Rule("NAME", Quoted(u"NAME=%", f.name)),
                     NumberRule(" SIZE", u" ROWS=", f.size),
                     NumberRule(" MAXLENGHT", u" COLS=", f.count), Rule(" VALUE", {}), EventRule(f),
                     Rule(">", QStringLiteral(" WRAP=physical>"))}) +
            f.text + QStringLiteral("</TEXTAREA>");
    case TextFieldKind::Password:
        return Fill({Rule("TYPE=TEXT", QStringLiteral("TYPE=\"password\"")),
                     Rule(" NAME", Quoted(u" NAME=%", f.name)), SizeRule(f), Rule(" MAXLENGHT", {}),
                     Rule(" VALUE", {}), EventRule(f)});
    case TextFieldKind::Hidden:
        break;
    }
    // The hidden kind, and any value outside the enum, keeps no size, length or event. It always
    // writes VALUE, as `VALUE=""` when the text is empty.
    return Fill({Rule("TYPE=TEXT", QStringLiteral("TYPE=\"hidden\"")),
                 Rule(" NAME", Quoted(u" NAME=%", f.name)), Rule(" SIZE", {}),
                 Rule(" MAXLENGHT", {}), Rule(" VALUE", Quoted(u" VALUE=%", f.text)),
                 Rule(" EVENTO", {})});
}

}  // namespace

QString TextFieldTag(const TextFieldFields& fields)
{
    // The form wrapper is added only when the flag is set.
    return WrapInForm(Element(fields), fields.wrapInForm);
}

// The fields of each result are, in order: size label, count label, and the enabled state of size,
// count and text. Values outside the enum get the hidden field's rule.
TextFieldKindRule RuleForTextFieldKind(TextFieldKind kind)
{
    const QString size = QStringLiteral("Dimensioni");
    const QString count = QStringLiteral("Numero di Caratteri");
    switch (kind) {
    case TextFieldKind::TextBox:
        return {size, count, true, true, true};
    case TextFieldKind::TextArea:
        return {QStringLiteral("Numero Righe"), QStringLiteral("Numero Colonne"), true, true, true};
    case TextFieldKind::Password:
        return {size, count, true, false, false};
    case TextFieldKind::Hidden:
        break;
    }
    return {size, count, false, false, true};
}

QStringList TextFieldEvents(TextFieldKind kind)
{
    static const int Offered[] = {2320, 2321, 2322, 2323, 2326, 2330};
    // A hidden field is offered only the first entry, so no event can be chosen for it and its
    // function stays read-only.
    if (kind == TextFieldKind::Hidden)
        return {StringTable::text(2320)};
    QStringList events;
    for (int number : Offered)
        events << StringTable::text(number);
    return events;
}

bool IsTextFieldTag(const TagTokens& tag)
{
    if (IsWord(tag.name, "TEXTAREA"))
        return true;
    const QString type = tag.value(u"TYPE");
    // Any TEXTAREA qualifies. An INPUT qualifies when its TYPE is empty or one of the three text
    // types.
    return IsWord(tag.name, "INPUT") &&
        (type.isEmpty() || IsWord(type, "text") || IsWord(type, "password") ||
         IsWord(type, "hidden"));
}

TextFieldFields TextFieldFieldsFromTag(const TagTokens& tag, const QString& content)
{
    TextFieldFields f;
    f.name = tag.value(u"NAME");
    if (IsWord(tag.name, "TEXTAREA")) {
        f.kind = TextFieldKind::TextArea;
        f.size = DigitsOnly(tag.value(u"ROWS"));
        f.count = DigitsOnly(tag.value(u"COLS"));
        f.text = content;
    } else {
        const QString type = tag.value(u"TYPE");
        // Any other TYPE is read as a text box.
        f.kind = IsWord(type, "password") ? TextFieldKind::Password
            : IsWord(type, "hidden")      ? TextFieldKind::Hidden
                                          : TextFieldKind::TextBox;
        f.size = DigitsOnly(tag.value(u"SIZE"));
        f.count = DigitsOnly(tag.value(u"MAXLENGTH"));
        f.text = tag.value(u"VALUE");
    }
    // The first event handler the dialog offers for this kind.
    const QStringList events = TextFieldEvents(f.kind);
    // Attributes are scanned in tag order. The first name that exactly matches an offered event,
    // past the first entry, and has a value wins. A hidden field can never match.
    for (const TagAttribute& a : tag.attributes) {
        const qsizetype i = events.indexOf(a.name);
        if (i > 0 && a.hasValue()) {
            f.event = events[i];
            f.function = a.value;
            break;
        }
    }
    return f;
}

QString RewrittenTextFieldTag(const TagTokens& tag, const QString& content)
{
    // Only the start tag is kept, so a text area's content and end tag are not part of the result.
    return FirstStartTag(TextFieldTag(TextFieldFieldsFromTag(tag, content)));
}
