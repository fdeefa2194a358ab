/*
 * Turns the fields of the form toolbar's dialogs into markup and reads existing tags back into
 * those fields. The writers build text with TemplateText, whose template pieces have their %
 * markers resolved while typed values pass verbatim, or with FillTemplate over a fixed INPUT
 * template; WrapInForm can put the element between FORM lines. The readers map a TagTokens start
 * tag to fields. The Rewritten functions feed those fields straight back to the writer, giving the
 * start tag a dialog writes when nothing is changed.
 */
#include "forms/FormMarkup.h"

#include "core/TagMerge.h"
#include "core/TemplateFill.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// `before` + typed value + `after`, the markers of the two template pieces resolved.
QString Attribute(QStringView before, const QString& typed, QStringView after = u"%")
{
    // Example: before " NAME=%" and typed "invia" give NAME="invia" with its leading space kept;
    // the default after closes the quote.
    return TemplateText().tmpl(before).value(typed).tmpl(after).take();
}

}  // namespace

QString WrapInForm(const QString& element, bool wrap)
{
    // A bare element gets no trailing line break.
    if (!wrap)
        return element;
    // CR LF on both sides of the element, and none after </FORM>.
    return QStringLiteral("<FORM>") + CrLf + element + CrLf + QStringLiteral("</FORM>");
}

QString FormTag(const FormTagFields& fields)
{
    TemplateText t;
    // Only an empty name gives Form1. A blank name is kept as typed, untrimmed.
    if (fields.name.isEmpty())
        t.tmpl(u"<FORM NAME=%Form1%");
    else
        t.tmpl(u"<FORM NAME=%").value(fields.name).tmpl(u"%");
    // FormMethod::None writes no METHOD at all.
    if (fields.method == FormMethod::Get)
        t.tmpl(u" METHOD=%GET%");
    else if (fields.method == FormMethod::Post)
        t.tmpl(u" METHOD=%POST%");
    if (!fields.action.isEmpty())
        t.tmpl(u" ACTION=%").value(fields.action).tmpl(u"%");
    // The start tag ends the first line, an empty line follows, then </FORM>.
    t.tmpl(u">\r\n\r\n</FORM>");
    return t.take();
}

QString CommandButtonTag(const CommandButtonFields& fields)
{
    // NAME, VALUE and FUNZIONE, each with its leading space, are placeholders for whole
    // attributes, and %button% holds the type.
    static const QString Template = QStringLiteral("<INPUT TYPE=%button% NAME VALUE FUNZIONE>");
    // The caption is the one attribute every kind writes.
    const QString value = Attribute(u" VALUE=%", fields.caption.trimmed());
    const QString quote = QStringLiteral("\"");
    QString element;
    switch (fields.kind) {
    case ButtonKind::Standard:
    case ButtonKind::Mail: {
        // The mail kind puts its address inside a script that sets top.location, so address A
        // gives onClick="top.location='MailTo:A';". The standard kind writes the function as
        // typed, trimmed. CommandButtonFieldsFromTag recognises the mail form by the same prefix
        // and suffix.
        const QString handler = fields.kind == ButtonKind::Mail
            ? Attribute(u" onClick=%top.location='MailTo:", fields.function.trimmed(), u"';%")
            : Attribute(u" onClick=%", fields.function.trimmed());
        // %button% has no pair of its own here, so the % pair turns it into "button".
        element = FillTemplate(
            Template,
            {{QStringLiteral(" NAME"), Attribute(u" NAME=%", fields.name.trimmed())},
             {QStringLiteral(" VALUE"), value},
             {QStringLiteral(" FUNZIONE"), handler},
             {QStringLiteral("%"), quote}});
        break;
    }
    case ButtonKind::Submit:
    case ButtonKind::Reset: {
        const QString type = fields.kind == ButtonKind::Submit ? QStringLiteral("\"submit\"")
                                                               : QStringLiteral("\"reset\"");
        // Submit and reset empty the NAME and FUNZIONE slots, so they write only TYPE and VALUE,
        // whatever name or function the fields hold.
        element = FillTemplate(Template,
                               {{QStringLiteral("%button%"), type},
                                {QStringLiteral(" NAME"), QString()},
                                {QStringLiteral(" VALUE"), value},
                                {QStringLiteral(" FUNZIONE"), QString()},
                                {QStringLiteral("%"), quote}});
        break;
    }
    }
    return WrapInForm(element, fields.wrapInForm);
}

ButtonKindRule RuleForButtonKind(ButtonKind kind)
{
    switch (kind) {
    case ButtonKind::Standard:
        return {true, QStringLiteral("Funzione da eseguire"), true};
    case ButtonKind::Mail:
        return {true, QStringLiteral("Indirizzo E-mail"), true};
    case ButtonKind::Submit:
    case ButtonKind::Reset:
        break;
    }
    // Submit, reset and any value outside the enum end here: both edits are disabled and the
    // function label returns to its standard caption.
    return {false, QStringLiteral("Funzione da eseguire"), false};
}

QString ChoiceButtonTag(const ChoiceButtonFields& fields)
{
    TemplateText t;
    t.tmpl(fields.kind == ChoiceKind::Radio ? u"<INPUT TYPE=%radio%" : u"<INPUT TYPE=%checkbox%");
    t.tmpl(u" NAME=%").value(fields.name.trimmed()).tmpl(u"%");
    t.tmpl(u" VALUE=%").value(fields.value.trimmed()).tmpl(u"%");
    // CHECKED is a bare word, written only when ticked.
    if (fields.checked)
        t.tmpl(u" CHECKED");
    t.tmpl(u">");
    // The label goes after the closing >, one space apart and untrimmed; it is text beside the
    // element, not an attribute.
    if (!fields.label.isEmpty())
        t.tmpl(u" ").value(fields.label);
    return WrapInForm(t.take(), fields.wrapInForm);
}

FormTagFields FormFieldsFromTag(const TagTokens& tag)
{
    FormTagFields f;
    // A missing NAME becomes Form1, the same name FormTag writes for an empty one, so both read
    // back alike.
    f.name = tag.has(u"NAME") ? tag.value(u"NAME") : QStringLiteral("Form1");
    const QString method = tag.value(u"METHOD");
    // Any METHOD other than GET or POST, or none at all, becomes None and is dropped on rewrite.
    f.method = IsWord(method, "GET") ? FormMethod::Get
        : IsWord(method, "POST")     ? FormMethod::Post
                                     : FormMethod::None;
    f.action = tag.value(u"ACTION");
    return f;
}

QString RewrittenFormTag(const TagTokens& tag)
{
    return FirstStartTag(FormTag(FormFieldsFromTag(tag)));
}

bool IsCommandButtonTag(const TagTokens& tag)
{
    const QString type = tag.value(u"TYPE");
    return IsWord(tag.name, "INPUT") &&
        (IsWord(type, "button") || IsWord(type, "submit") || IsWord(type, "reset"));
}

CommandButtonFields CommandButtonFieldsFromTag(const TagTokens& tag)
{
    CommandButtonFields f;
    const QString type = tag.value(u"TYPE");
    // Only submit and reset are told apart by TYPE; button and any other type start as standard.
    f.kind = IsWord(type, "submit") ? ButtonKind::Submit
        : IsWord(type, "reset")     ? ButtonKind::Reset
                                    : ButtonKind::Standard;
    f.name = tag.value(u"NAME");
    f.caption = tag.value(u"VALUE");
    QString click = tag.value(u"onClick");
    const QString mail = QStringLiteral("top.location='MailTo:");
    // A standard handler starting with the prefix (matched without regard to case) and ending with
    // "';" is taken as the mail kind.
    if (f.kind == ButtonKind::Standard && click.startsWith(mail, Qt::CaseInsensitive) &&
        click.endsWith(QStringLiteral("';"))) {
        f.kind = ButtonKind::Mail;
        // Strips the 21-character prefix and the 2-character suffix. A 26-character handler ending
        // in abc'; gives mid(21, 3), which is abc. The prefix ends in ':' and the suffix starts
        // with a quote, so they cannot overlap and the length is never negative.
        click = click.mid(mail.size(), click.size() - mail.size() - 2);
    }
    f.function = click;
    return f;
}

QString RewrittenCommandButtonTag(const TagTokens& tag)
{
    return FirstStartTag(CommandButtonTag(CommandButtonFieldsFromTag(tag)));
}

bool IsChoiceButtonTag(const TagTokens& tag)
{
    const QString type = tag.value(u"TYPE");
    return IsWord(tag.name, "INPUT") && (IsWord(type, "radio") || IsWord(type, "checkbox"));
}

ChoiceButtonFields ChoiceButtonFieldsFromTag(const TagTokens& tag)
{
    ChoiceButtonFields f;
    // Any type other than checkbox reads as Radio.
    f.kind = IsWord(tag.value(u"TYPE"), "checkbox") ? ChoiceKind::Check : ChoiceKind::Radio;
    f.name = tag.value(u"NAME");
    f.value = tag.value(u"VALUE");
    // label and wrapInForm keep their defaults, because the start tag holds neither.
    f.checked = tag.has(u"CHECKED");
    return f;
}

QString RewrittenChoiceButtonTag(const TagTokens& tag)
{
    return FirstStartTag(ChoiceButtonTag(ChoiceButtonFieldsFromTag(tag)));
}
