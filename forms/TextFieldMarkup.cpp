#include "forms/TextFieldMarkup.h"

#include "core/StringTable.h"
#include "core/TemplateFill.h"
#include "forms/FormMarkup.h"

namespace {

const QString Template = QStringLiteral("<INPUT TYPE=TEXT NAME SIZE MAXLENGHT VALUE EVENTO>");

QString Quoted(QStringView before, const QString& typed)
{
    return TemplateText().tmpl(before).value(typed).tmpl(u"%").take();
}

TemplateRule Rule(const char* key, QString value)
{
    return {QString::fromLatin1(key), std::move(value)};
}

// The VALUE and EVENTO rules of the text box, text area and password box.
TemplateRule ValueRule(const TextFieldFields& f)
{
    if (f.text.isEmpty())
        return Rule(" VALUE", {});
    return Rule(" VALUE", Quoted(u" VALUE=%", f.text));
}

TemplateRule EventRule(const TextFieldFields& f)
{
    if (f.event.isEmpty() || f.event == StringTable::text(2320))
        return Rule(" EVENTO", {});
    return Rule(" EVENTO",
                Quoted(QString(QStringLiteral(" ") + f.event + QStringLiteral("=%")), f.function));
}

QString Fill(std::initializer_list<TemplateRule> rules)
{
    return FillTemplate(Template, rules);
}

QString Element(const TextFieldFields& f)
{
    switch (f.kind) {
    case TextFieldKind::TextBox:
        return Fill({Rule(" NAME", Quoted(u" NAME=%", f.name)),
                     Rule(" SIZE", Quoted(u" SIZE=%", f.size)),
                     Rule(" MAXLENGHT", QStringLiteral(" MAXLENGTH=") + f.count), ValueRule(f),
                     EventRule(f)});
    case TextFieldKind::TextArea:
        return Fill({Rule("INPUT TYPE=TEXT ", QStringLiteral("TEXTAREA ")),
                     Rule("NAME", Quoted(u"NAME=%", f.name)),
                     Rule(" SIZE", QStringLiteral(" ROWS=") + f.size),
                     Rule(" MAXLENGHT", QStringLiteral(" COLS=") + f.count), ValueRule(f),
                     EventRule(f), Rule(">", QStringLiteral(" WRAP=physical>"))}) +
            f.text + QStringLiteral("</TEXTAREA>");
    case TextFieldKind::Password:
        return Fill({Rule("TYPE=TEXT", QStringLiteral("TYPE=\"password\"")),
                     Rule(" NAME", Quoted(u" NAME=%", f.name)),
                     Rule(" SIZE", f.size.isEmpty() ? QString() : Quoted(u" SIZE=%", f.size)),
                     Rule(" MAXLENGHT", {}), Rule(" VALUE", {}), EventRule(f)});
    case TextFieldKind::Hidden:
        break;
    }
    return Fill({Rule("TYPE=TEXT", QStringLiteral("TYPE=\"hidden\"")),
                 Rule(" NAME", Quoted(u" NAME=%", f.name)), Rule(" SIZE", {}),
                 Rule(" MAXLENGHT", {}), Rule(" VALUE", Quoted(u" VALUE=%", f.text)),
                 Rule(" EVENTO", {})});
}

}  // namespace

QString TextFieldTag(const TextFieldFields& fields)
{
    return WrapInForm(Element(fields), fields.wrapInForm);
}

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
    if (kind == TextFieldKind::Hidden)
        return {StringTable::text(2320)};
    QStringList events;
    for (int number : Offered)
        events << StringTable::text(number);
    return events;
}
