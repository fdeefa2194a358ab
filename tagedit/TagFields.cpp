/*
 * Reads a tokenized start tag back into the fields of the dialog that would build it, and picks
 * that dialog. DialogForTag chooses the dialog from the element name, and for INPUT from its TYPE.
 * The FieldsFromTag functions fill one field struct each and keep only values that dialog can
 * show. DialogStartTag passes those fields back through the markup builders to get the tag the
 * dialog would write. ListItems, SelectOptionsOf and FramesetLinesOf read an element's content for
 * their dialogs, and return nothing when the dialog could not write that content back.
 */
#include "tagedit/TagFields.h"

#include "elements/ParagraphMarkup.h"
#include "tagedit/TagMatching.h"
#include "tagedit/TagMerge.h"

namespace {

// Whole-string match against an ASCII word, ignoring case, so an empty value matches only an empty
// word.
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
    // Any non-digit empties the result, so "12px", "+3" and " 5" all give "", and an empty value
    // stays empty.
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
    // Anything that is not name('text'); is kept whole as a local document, with the scheme put
    // back so the link reads as written.
    if (open < 0 || !call.endsWith(QStringLiteral("');"))) {
        f.kind = LinkKind::LocalDocument;
        f.link = QStringLiteral("javascript:") + call;
        return;
    }
    f.kind = LinkKind::JavaScript;
    f.function = call.left(open);
    // The length leaves out the "('" after the name and the closing "');", five characters in all:
    // "go('page.htm');" has 15, open is 2, and mid(4, 8) gives "page.htm".
    f.link = call.mid(open + 2, call.size() - open - 5);
}

}  // namespace

TagDialog DialogForTag(const TagTokens& tag)
{
    const QString& n = tag.name;
    // A with HREF, or with neither attribute, is a link; only an A with NAME and no HREF is an
    // anchor.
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
    if (is(n, "TABLE"))
        return TagDialog::Table;
    if (is(n, "TR"))
        return TagDialog::TableRow;
    if (is(n, "TD"))
        return TagDialog::TableCell;
    if (is(n, "HR"))
        return TagDialog::Rule;
    if (is(n, "FRAMESET"))
        return TagDialog::Frameset;
    if (is(n, "SELECT"))
        return TagDialog::Select;
    if (is(n, "BODY"))
        return TagDialog::Body;
    if (is(n, "UL") || is(n, "OL"))
        return TagDialog::List;
    if (is(n, "TEXTAREA"))
        return TagDialog::TextField;
    // Every element not named above has no dialog.
    if (!is(n, "INPUT"))
        return TagDialog::None;
    const QString type = tag.value(u"TYPE");
    if (is(type, "button") || is(type, "submit") || is(type, "reset"))
        return TagDialog::CommandButton;
    if (is(type, "radio") || is(type, "checkbox"))
        return TagDialog::ChoiceButton;
    // An INPUT without TYPE is a text box; other types, such as image or file, have no dialog.
    if (type.isEmpty() || is(type, "text") || is(type, "password") || is(type, "hidden"))
        return TagDialog::TextField;
    return TagDialog::None;
}

LinkFields LinkFieldsFromTag(const TagTokens& tag)
{
    LinkFields f;
    const QString href = tag.value(u"HREF");
    // The scheme is cut from the link and recorded in the kind; http leaves the kind as LinkFields
    // starts it. Schemes are matched ignoring case, "#" exactly, and an href with any other
    // scheme, https included, stays whole as a local document.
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
    // "_Top" in any case means the main window; any other non-empty target becomes a named frame;
    // an empty one keeps the default.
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
    // Slot 0 is the no-alignment choice, so the loop starts at 1; the table has four entries, so
    // AlignCount may be at most four. ALIGN=middle gives 2, and no match keeps the default.
    static const char* const aligns[] = {"", "TOP", "MIDDLE", "BOTTOM"};
    for (int i = 1; i < ImageLayout::AlignCount; ++i) {
        if (is(align, aligns[i]))
            f.align = i;
    }
    // LEFT and RIGHT set text flow, 1 and 2, instead of vertical alignment; the spacing fields are
    // read only in this case.
    if (is(align, "LEFT") || is(align, "RIGHT")) {
        f.textFlow = is(align, "LEFT") ? 1 : 2;
        if (tag.has(u"HSPACE"))
            f.horizontalSpace = tag.value(u"HSPACE");
        if (tag.has(u"VSPACE"))
            f.verticalSpace = tag.value(u"VSPACE");
    }
    const QString border = tag.value(u"BORDER");
    // The border is a switch: any value other than an empty one or "0" turns it on.
    f.border = !border.isEmpty() && border != QStringLiteral("0");
    f.alt = tag.value(u"ALT");
    return f;
}

int ParagraphAlignFromTag(const TagTokens& tag)
{
    const QString align = tag.value(u"ALIGN");
    for (int i = 0; i < ParagraphAlignCount; ++i) {
        // Each option's attribute text, past its first seven characters, is compared with ALIGN
        // ignoring case; no match gives option 0.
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
    // Only a leading "+" marks a relative size and is dropped before the check, so "+3" gives
    // relative "3", while "-1" and "10" fail the single-digit test and leave the size empty.
    f.relativeSize = size.startsWith(u'+');
    if (f.relativeSize)
        size.remove(0, 1);
    // The dialog's scroll bar goes from 1 to 9.
    f.size = size.size() == 1 && size[0] >= u'1' && size[0] <= u'9' ? size : QString();
    // A relative flag without a size the scroll bar can show is dropped with it.
    if (f.size.isEmpty())
        f.relativeSize = false;
    if (tag.has(u"COLOR"))
        f.color = u'"' + tag.value(u"COLOR") + u'"';
    return f;
}

FormTagFields FormFieldsFromTag(const TagTokens& tag)
{
    FormTagFields f;
    // A missing NAME gets "Form1"; a NAME that is present but empty stays empty.
    f.name = tag.has(u"NAME") ? tag.value(u"NAME") : QStringLiteral("Form1");
    const QString method = tag.value(u"METHOD");
    f.method = is(method, "GET") ? FormMethod::Get
        : is(method, "POST")     ? FormMethod::Post
                                 : FormMethod::None;
    f.action = tag.value(u"ACTION");
    return f;
}

CommandButtonFields CommandButtonFieldsFromTag(const TagTokens& tag)
{
    CommandButtonFields f;
    const QString type = tag.value(u"TYPE");
    f.kind = is(type, "submit") ? ButtonKind::Submit
        : is(type, "reset")     ? ButtonKind::Reset
                                : ButtonKind::Standard;
    f.name = tag.value(u"NAME");
    f.caption = tag.value(u"VALUE");
    QString click = tag.value(u"onClick");
    const QString mail = QStringLiteral("top.location='MailTo:");
    // Only a standard button whose onClick is exactly the mail pattern becomes a mail button, and
    // the address goes into function. The prefix has 20 characters, so "top.location='MailTo:x';"
    // (23) gives mid(20, 1), which is "x".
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
    // Any TYPE other than checkbox reads as a radio button.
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
        // A text area keeps its rows in size and its columns in count; an input keeps SIZE and
        // MAXLENGTH there. Either way a value that is not all digits is dropped.
        f.size = digits(tag.value(u"ROWS"));
        f.count = digits(tag.value(u"COLS"));
        f.text = content;
    } else {
        const QString type = tag.value(u"TYPE");
        f.kind = is(type, "password") ? TextFieldKind::Password
            : is(type, "hidden")      ? TextFieldKind::Hidden
                                      : TextFieldKind::TextBox;
        f.size = digits(tag.value(u"SIZE"));
        f.count = digits(tag.value(u"MAXLENGTH"));
        f.text = tag.value(u"VALUE");
    }
    // The first event handler the dialog offers for this kind.
    const QStringList events = TextFieldEvents(f.kind);
    // Attributes are taken in tag order. The first whose name is in the list at an index above 0,
    // spelt with the same case, and that has a value, sets event and function. Entry 0 of the list
    // is never taken.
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

namespace {

// "100%" or "300": the number and the unit the table dialog offers; false when it cannot show it.
bool readSize(const QString& value, QString& number, QString& unit)
{
    // "100%" gives "100" with "% Finestra", and "300" gives "300" with "Pixel". "" and "50px" give
    // no number and return false.
    const bool percent = value.endsWith(u'%');
    number = digits(percent ? value.chopped(1) : value);
    // A size the tag lacks keeps the dialog's own unit.
    unit = percent || value.isEmpty() ? QStringLiteral("% Finestra") : QStringLiteral("Pixel");
    return !number.isEmpty();
}

void readCellAlign(const TagTokens& tag, TableFields& f)
{
    const QString align = tag.value(u"ALIGN");
    f.hAlign = is(align, "LEFT") ? TableHAlign::Left
        : is(align, "CENTER")    ? TableHAlign::Center
        : is(align, "RIGHT")     ? TableHAlign::Right
                                 : TableHAlign::None;
    const QString valign = tag.value(u"VALIGN");
    // Only TOP, CENTER and BOTTOM are read for VALIGN, ignoring case; any other value gives None.
    f.vAlign = is(valign, "TOP") ? TableVAlign::Top
        : is(valign, "CENTER")   ? TableVAlign::Center
        : is(valign, "BOTTOM")   ? TableVAlign::Bottom
                                 : TableVAlign::None;
}

void readTable(const TagTokens& tag, TableFields& f)
{
    // Borders switch on when any of the three attributes is present, even with an empty value.
    f.bordersOn = tag.has(u"BORDER") || tag.has(u"CELLSPACING") || tag.has(u"CELLPADDING");
    f.border = tag.value(u"BORDER");
    f.spacing = tag.value(u"CELLSPACING");
    f.padding = tag.value(u"CELLPADDING");
    // COLS is copied only when it is a non-empty run of digits.
    if (!digits(tag.value(u"COLS")).isEmpty())
        f.columns = tag.value(u"COLS");
    f.widthOn = readSize(tag.value(u"WIDTH"), f.width, f.widthUnit);
    f.heightOn = readSize(tag.value(u"HEIGHT"), f.height, f.heightUnit);
    f.colorOn = tag.has(u"BGCOLOR");
    if (f.colorOn)
        f.color = u'"' + tag.value(u"BGCOLOR") + u'"';
    // The switch follows whether BACKGROUND is present; the path is copied either way.
    f.imageOn = tag.has(u"BACKGROUND");
    f.imagePath = tag.value(u"BACKGROUND");
    f.fullPath = true;  // the path as written, not cut to its file name
}

QString tagNamed(const QString& text, const QString& name)
{
    // The search for "<" plus name is case-sensitive. The next character must exist and not be a
    // letter, so "<TABLE" is not taken for the name "TAB", and a name at the very end of the text
    // is skipped. The first hit is returned, or an empty string when its tag has no end.
    for (qsizetype lt = text.indexOf(u'<' + name); lt >= 0;
         lt = text.indexOf(u'<' + name, lt + 1)) {
        const qsizetype after = lt + 1 + name.size();
        if (after < text.size() && !text[after].isLetter()) {
            const qsizetype end = TagEnd(text, lt);
            return end < 0 ? QString() : text.mid(lt, end - lt);
        }
    }
    return {};
}

}  // namespace

std::optional<QStringList> ListItems(QStringView content)
{
    // ClassifyMarkup lets NextTag pass over "<" inside comments, scripts or quoted values.
    const QByteArray kinds = ClassifyMarkup(content);
    QStringList items;
    qsizetype itemStart = -1;  // where the open item's text starts
    const auto closeItem = [&](qsizetype end) {
        if (itemStart >= 0)
            items << content.mid(itemStart, end - itemStart).trimmed().toString();
        itemStart = -1;
    };
    qsizetype pos = 0;
    for (TagSpan t = NextTag(content, kinds, 0); t.isValid(); t = NextTag(content, kinds, t.end)) {
        // UL or OL in the content, start or end tag, is a nested list and rejects it.
        if (is(t.name, "UL") || is(t.name, "OL"))
            return std::nullopt;
        // Other tags are stepped over and stay inside the current item's text.
        if (!is(t.name, "LI"))
            continue;
        // Non-blank text with no item open, either before the first LI or after a closing </LI>,
        // rejects the content.
        if (itemStart < 0 && !content.mid(pos, t.start - pos).trimmed().isEmpty())
            return std::nullopt;
        closeItem(t.start);
        // A start LI closes the previous item and opens the next one; an end LI only closes. For
        // "<LI>a<LI> b </LI>" the items are "a" and "b". Empty content gives an empty list, not
        // nothing.
        if (!t.endTag)
            itemStart = t.end;
        pos = t.end;
    }
    if (itemStart < 0 && !content.mid(pos).trimmed().isEmpty())
        return std::nullopt;
    // An item left open at the end runs to the content's end.
    closeItem(content.size());
    return items;
}

namespace {

// One OPTION start tag as it was read; textStart is the index after that tag, and -1 while no
// option is open.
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
    const auto close = [&](qsizetype end) {
        if (open.textStart >= 0)
            texts << content.mid(open.textStart, end - open.textStart).trimmed().toString();
        open.textStart = -1;
    };
    for (TagSpan t = NextTag(content, kinds, 0); t.isValid(); t = NextTag(content, kinds, t.end)) {
        // Inside an open option any other tag passes and stays in its text; between options it
        // rejects the content.
        if (!is(t.name, "OPTION")) {
            if (open.textStart < 0)
                return std::nullopt;  // OPTGROUP or anything else between the options
            continue;
        }
        if (open.textStart < 0 && !content.mid(pos, t.start - pos).trimmed().isEmpty())
            return std::nullopt;
        close(t.start);
        pos = t.end;
        // An end tag only closes the open option.
        if (t.endTag)
            continue;
        const TagTokens tokens = TokenizeTag(content.mid(t.start, t.end - t.start));
        // Each option is pushed once and its text is added when it closes. Every open option is
        // closed by the next OPTION or at the end, so read and texts line up index by index.
        open = {tokens.value(u"VALUE"), tokens.has(u"VALUE"), tokens.has(u"SELECTED"), t.end};
        read << open;
    }
    if (open.textStart < 0 && !content.mid(pos).trimmed().isEmpty())
        return std::nullopt;
    close(content.size());
    SelectOptions options;
    options.position = QStringLiteral("-");
    // Values are shown when any option has VALUE. The position is the first SELECTED option's
    // index: with the second and third selected it is "1", and with none it stays "-".
    for (qsizetype i = 0; i < read.size(); ++i) {
        options.withValues = options.withValues || read[i].hasValue;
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
    // A SELECT without SIZE is a combo box; with SIZE, the rows are SIZE's value as written.
    f.comboBox = !tag.has(u"SIZE");
    f.name = tag.value(u"NAME");
    f.rows = tag.value(u"SIZE");
    f.withValues = options.withValues;
    f.position = options.position;
    return f;
}

QStringList FramesetLinesOf(QStringView element)
{
    QStringList lines;
    // Lines are split on "\n" with one trailing "\r" dropped, so CRLF text works; indentation is
    // kept and blank lines are left out.
    for (QStringView line : element.tokenize(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines << line.toString();
    }
    // The last line, when it is </FRAMESET> in any case and with any surrounding space, becomes
    // exactly "</FRAMESET>".
    if (!lines.isEmpty() && is(lines.last().trimmed(), "</FRAMESET>"))
        lines.last() = QStringLiteral("</FRAMESET>");
    return lines;
}

TableFields TableFieldsFromTag(const TagTokens& tag)
{
    TableFields f;
    if (is(tag.name, "TABLE")) {
        readTable(tag, f);
        return f;
    }
    readCellAlign(tag, f);
    // A cell's width is kept only as plain digits, so "50%" is dropped; a row keeps alignment
    // only.
    if (is(tag.name, "TD")) {
        f.cellWidth = digits(tag.value(u"WIDTH"));
        f.cellWidthOn = !f.cellWidth.isEmpty();
    }
    return f;
}

QString TableDialogTag(TagDialog dialog, const QString& tableText)
{
    if (dialog == TagDialog::Table)
        return tagNamed(tableText, QStringLiteral("TABLE"));
    const QString cell = tagNamed(tableText, QStringLiteral("TD"));
    if (dialog == TagDialog::TableCell)
        return cell;
    // A row takes the cells' alignment; the dialog writes it on every cell.
    TagTokens row = TokenizeTag(cell);
    row.open = QStringLiteral("<TR");
    row.name = QStringLiteral("TR");
    const int width = row.find(u"WIDTH");
    if (width >= 0)
        row.attributes.removeAt(width);
    return row.text();
}

RuleFields RuleFieldsFromTag(const TagTokens& tag)
{
    RuleFields f;
    const QString align = tag.value(u"ALIGN");
    f.align = is(align, "LEFT") ? RuleAlign::Left
        : is(align, "RIGHT")    ? RuleAlign::Right
                                : RuleAlign::Center;
    const QString size = tag.value(u"SIZE");
    if (size.size() == 1 && size[0] >= u'1' && size[0] <= u'9')
        f.thickness = size;
    const QString width = tag.value(u"WIDTH");
    const int percent = width.endsWith(u'%') ? digits(width.chopped(1)).toInt() : 0;
    if (percent >= 1 && percent <= 100)
        f.width = width;
    // The colour field holds the value with its quotes, as the preset colour does.
    const int color = tag.find(u"COLOR");
    if (color >= 0) {
        const TagAttribute& a = tag.attributes[color];
        f.color = a.quote.isNull() ? a.value.trimmed() : a.quote + a.value + a.quote;
    }
    return f;
}

QString DialogStartTag(TagDialog dialog, const TagTokens& tag, const QString& content)
{
    switch (dialog) {
    case TagDialog::Table:
    case TagDialog::TableRow:
    case TagDialog::TableCell:
        // Table kinds are rebuilt into the table dialog's whole text, and the tag of the right
        // kind is taken from it.
        return TableDialogTag(dialog, TableText(TableFieldsFromTag(tag)));
    case TagDialog::Rule:
        return RuleTag(RuleFieldsFromTag(tag));
    case TagDialog::List:
        // A list is compared with its bare start tag, name in upper case and no attributes.
        return u'<' + tag.name.toUpper() + u'>';
    case TagDialog::Body:    // read by the page body dialog itself
    case TagDialog::Select:  // built with its options
    case TagDialog::Frameset:
        return {};
    case TagDialog::None:
        return {};
    case TagDialog::Link:
        // FirstStartTag keeps only the first start tag of what the builder returns, since LinkTag
        // and the others here are given empty content.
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
    // Reached only for a value outside the enumerators.
    return {};
}
