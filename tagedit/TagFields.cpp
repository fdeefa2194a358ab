#include "tagedit/TagFields.h"

#include "elements/ParagraphMarkup.h"
#include "tagedit/TagMerge.h"

namespace {

bool is(const QString& value, const char* word)
{
    return value.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
}

bool startsWith(const QString& value, const char* prefix)
{
    return value.startsWith(QLatin1StringView(prefix), Qt::CaseInsensitive);
}

// A number the dialog's fields take: digits only.
QString digits(const QString& value)
{
    for (QChar c : value) {
        if (!c.isDigit())
            return {};
    }
    return value;
}

void readJavaScript(LinkFields& f, const QString& call)
{
    // javascript:funzione('documento');
    const qsizetype open = call.indexOf(QStringLiteral("('"));
    if (open < 0 || !call.endsWith(QStringLiteral("');"))) {
        f.kind = LinkKind::LocalDocument;
        f.link = QStringLiteral("javascript:") + call;
        return;
    }
    f.kind = LinkKind::JavaScript;
    f.function = call.left(open);
    f.link = call.mid(open + 2, call.size() - open - 5);
}

} // namespace

TagDialog DialogForTag(const TagTokens& tag)
{
    const QString& n = tag.name;
    if (is(n, "A"))
        return tag.has(u"HREF") || !tag.has(u"NAME") ? TagDialog::Link : TagDialog::Anchor;
    if (is(n, "IMG"))
        return TagDialog::Image;
    if (is(n, "P"))
        return TagDialog::Paragraph;
    if (is(n, "FONT"))
        return TagDialog::Font;
    if (is(n, "FORM"))
        return TagDialog::Form;
    if (is(n, "TEXTAREA"))
        return TagDialog::TextField;
    if (!is(n, "INPUT"))
        return TagDialog::None;
    const QString type = tag.value(u"TYPE");
    if (is(type, "button") || is(type, "submit") || is(type, "reset"))
        return TagDialog::CommandButton;
    if (is(type, "radio") || is(type, "checkbox"))
        return TagDialog::ChoiceButton;
    if (type.isEmpty() || is(type, "text") || is(type, "password") || is(type, "hidden"))
        return TagDialog::TextField;
    return TagDialog::None;
}

LinkFields LinkFieldsFromTag(const TagTokens& tag)
{
    LinkFields f;
    const QString href = tag.value(u"HREF");
    if (startsWith(href, "http://")) {
        f.link = href.mid(7);
    } else if (startsWith(href, "ftp://")) {
        f.kind = LinkKind::Ftp;
        f.link = href.mid(6);
    } else if (href.startsWith(u'#')) {
        f.kind = LinkKind::Anchor;
        f.anchor = href.mid(1);
    } else if (startsWith(href, "javascript:")) {
        readJavaScript(f, href.mid(11));
    } else {
        f.kind = LinkKind::LocalDocument;
        f.link = href;
    }
    const QString target = tag.value(u"TARGET");
    if (is(target, "_Top"))
        f.target = LinkTarget::MainWindow;
    else if (!target.isEmpty())
        f.target = LinkTarget::Named, f.frame = target;
    return f;
}

ImageFields ImageFieldsFromTag(const TagTokens& tag)
{
    ImageFields f;
    f.source = tag.value(u"SRC");
    f.lowerCase = false;
    const QString align = tag.value(u"ALIGN");
    static const char* const aligns[] = {"", "TOP", "MIDDLE", "BOTTOM"};
    for (int i = 1; i < ImageLayout::AlignCount; ++i) {
        if (is(align, aligns[i]))
            f.align = i;
    }
    if (is(align, "LEFT") || is(align, "RIGHT")) {
        f.textFlow = is(align, "LEFT") ? 1 : 2;
        if (tag.has(u"HSPACE"))
            f.horizontalSpace = tag.value(u"HSPACE");
        if (tag.has(u"VSPACE"))
            f.verticalSpace = tag.value(u"VSPACE");
    }
    const QString border = tag.value(u"BORDER");
    f.border = !border.isEmpty() && border != QStringLiteral("0");
    f.alt = tag.value(u"ALT");
    return f;
}

int ParagraphAlignFromTag(const TagTokens& tag)
{
    const QString align = tag.value(u"ALIGN");
    for (int i = 0; i < ParagraphAlignCount; ++i) {
        if (ParagraphAlignInfo(i).attribute.mid(7).compare(align, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

FontTagFields FontFieldsFromTag(const TagTokens& tag)
{
    FontTagFields f;
    f.fonts = tag.value(u"FACE");
    QString size = tag.value(u"SIZE");
    f.relativeSize = size.startsWith(u'+');
    if (f.relativeSize)
        size.remove(0, 1);
    // The dialog's scroll bar goes from 1 to 9.
    f.size = size.size() == 1 && size[0] >= u'1' && size[0] <= u'9' ? size : QString();
    if (f.size.isEmpty())
        f.relativeSize = false;
    if (tag.has(u"COLOR"))
        f.color = u'"' + tag.value(u"COLOR") + u'"';
    return f;
}

FormTagFields FormFieldsFromTag(const TagTokens& tag)
{
    FormTagFields f;
    f.name = tag.has(u"NAME") ? tag.value(u"NAME") : QStringLiteral("Form1");
    const QString method = tag.value(u"METHOD");
    f.method = is(method, "GET") ? FormMethod::Get
             : is(method, "POST") ? FormMethod::Post
                                   : FormMethod::None;
    f.action = tag.value(u"ACTION");
    return f;
}

CommandButtonFields CommandButtonFieldsFromTag(const TagTokens& tag)
{
    CommandButtonFields f;
    const QString type = tag.value(u"TYPE");
    f.kind = is(type, "submit") ? ButtonKind::Submit
           : is(type, "reset")  ? ButtonKind::Reset
                                : ButtonKind::Standard;
    f.name = tag.value(u"NAME");
    f.caption = tag.value(u"VALUE");
    QString click = tag.value(u"onClick");
    const QString mail = QStringLiteral("top.location='MailTo:");
    if (f.kind == ButtonKind::Standard && click.startsWith(mail, Qt::CaseInsensitive) &&
        click.endsWith(QStringLiteral("';"))) {
        f.kind = ButtonKind::Mail;
        click = click.mid(mail.size(), click.size() - mail.size() - 2);
    }
    f.function = click;
    return f;
}

ChoiceButtonFields ChoiceButtonFieldsFromTag(const TagTokens& tag)
{
    ChoiceButtonFields f;
    f.kind = is(tag.value(u"TYPE"), "checkbox") ? ChoiceKind::Check : ChoiceKind::Radio;
    f.name = tag.value(u"NAME");
    f.value = tag.value(u"VALUE");
    f.checked = tag.has(u"CHECKED");
    return f;
}

TextFieldFields TextFieldFieldsFromTag(const TagTokens& tag, const QString& content)
{
    TextFieldFields f;
    f.name = tag.value(u"NAME");
    if (is(tag.name, "TEXTAREA")) {
        f.kind = TextFieldKind::TextArea;
        f.size = digits(tag.value(u"ROWS"));
        f.count = digits(tag.value(u"COLS"));
        f.text = content;
    } else {
        const QString type = tag.value(u"TYPE");
        f.kind = is(type, "password") ? TextFieldKind::Password
               : is(type, "hidden")   ? TextFieldKind::Hidden
                                      : TextFieldKind::TextBox;
        f.size = digits(tag.value(u"SIZE"));
        f.count = digits(tag.value(u"MAXLENGTH"));
        f.text = tag.value(u"VALUE");
    }
    // The first event handler the dialog offers for this kind.
    const QStringList events = TextFieldEvents(f.kind);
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

QString DialogStartTag(TagDialog dialog, const TagTokens& tag, const QString& content)
{
    switch (dialog) {
    case TagDialog::None:
        return {};
    case TagDialog::Link:
        return FirstStartTag(LinkTag(LinkFieldsFromTag(tag), {}));
    case TagDialog::Anchor:
        return FirstStartTag(AnchorTag(tag.value(u"NAME")));
    case TagDialog::Image:
        return ImageTag(ImageFieldsFromTag(tag));
    case TagDialog::Paragraph:
        return FirstStartTag(ParagraphTag(ParagraphAlignFromTag(tag), {}));
    case TagDialog::Font:
        return FontOpeningTag(FontFieldsFromTag(tag));
    case TagDialog::Form:
        return FirstStartTag(FormTag(FormFieldsFromTag(tag)));
    case TagDialog::CommandButton:
        return FirstStartTag(CommandButtonTag(CommandButtonFieldsFromTag(tag)));
    case TagDialog::ChoiceButton:
        return FirstStartTag(ChoiceButtonTag(ChoiceButtonFieldsFromTag(tag)));
    case TagDialog::TextField:
        return FirstStartTag(TextFieldTag(TextFieldFieldsFromTag(tag, content)));
    }
    return {};
}
