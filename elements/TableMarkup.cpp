/*
 * Builds the markup for a new table from the dialog's fields, and reads fields back from an
 * existing TABLE, TD or TR tag. TableText applies WithBorderDefaults, then joins the opening TABLE
 * tag, the caption line above or below, and rows of identical placeholder cells. The opening tag's
 * border, size and background attributes are built through a TemplateText with "$" as marker.
 * TableFieldsFromTag goes the other way, from a tag's tokens to fields. RewrittenTablePartTag
 * chains both to regenerate one part's tag, which TableDialogTag cuts out of the generated table
 * text.
 */
#include "elements/TableMarkup.h"

#include "core/TagMatching.h"
#include "core/TagTokens.h"
#include "core/TemplateFill.h"
#include "core/TextOps.h"
#include "elements/LeadingNumber.h"

namespace {

const QString Marker = QStringLiteral("$");
const QString Crlf = QStringLiteral("\r\n");

QString hAlignText(TableHAlign align)
{
    // Having no alignment yields an empty string, so no ALIGN attribute is written.
    switch (align) {
    case TableHAlign::Left:
        return QStringLiteral(" ALIGN=LEFT");
    case TableHAlign::Center:
        return QStringLiteral(" ALIGN=CENTER");
    case TableHAlign::Right:
        return QStringLiteral(" ALIGN=RIGHT");
    case TableHAlign::None:
        break;
    }
    return {};
}

QString vAlignText(TableVAlign align)
{
    switch (align) {
    case TableVAlign::Top:
        return QStringLiteral(" VALIGN=TOP");
    case TableVAlign::Center:
        return QStringLiteral(" VALIGN=CENTER");
    case TableVAlign::Bottom:
        return QStringLiteral(" VALIGN=BOTTOM");
    case TableVAlign::None:
        break;
    }
    return {};
}

// "$ " for exactly "Pixel", a per-cent width for anything else.
QStringView unitEnd(const QString& unit)
{
    return unit == QStringLiteral("Pixel") ? QStringView(u"$ ") : QStringView(u"%$ ");
}

// An attribute the author left empty is left out: "BORDER= " is no border width.
void appendNumber(TemplateText& tag, QStringView name, const QString& typed)
{
    // Typed values are trimmed before they are written; a value of only blanks writes nothing.
    if (!typed.trimmed().isEmpty())
        tag.tmpl(name).value(typed.trimmed());
}

void appendBorders(TemplateText& tag, const TableFields& f)
{
    // With the borders check off, no border attribute is written, even if values were typed.
    if (!f.bordersOn)
        return;
    appendNumber(tag, u" BORDER=", f.border);
    appendNumber(tag, u" CELLSPACING=", f.spacing);
    appendNumber(tag, u" CELLPADDING=", f.padding);
}

void appendSize(TemplateText& tag, const TableFields& f)
{
    // COLS carries the column count as typed, here after WithBorderDefaults has corrected it.
    appendNumber(tag, u" COLS=", f.columns);
    const bool width = f.widthOn && !f.width.trimmed().isEmpty();
    if (width)
        tag.tmpl(u" WIDTH=$").value(f.width.trimmed()).tmpl(unitEnd(f.widthUnit));
    if (f.heightOn && !f.height.trimmed().isEmpty()) {
        // unitEnd already ends in a space, so a HEIGHT after a WIDTH leaves out its own leading
        // one.
        tag.tmpl(width ? u"HEIGHT=$" : u" HEIGHT=$");
        tag.value(f.height.trimmed()).tmpl(unitEnd(f.heightUnit));
    }
}

void appendBackground(TemplateText& tag, const TableFields& f)
{
    // The colour is written untrimmed, as typed. readTable puts double quotes around the value it
    // reads back.
    if (f.colorOn && !f.color.trimmed().isEmpty())
        tag.tmpl(u" BGCOLOR=").value(f.color);
    // Without the full-path check, only the file name part of the path is written. An empty result
    // writes no BACKGROUND.
    const QString path = f.fullPath ? f.imagePath : ShortFileName(f.imagePath);
    if (f.imageOn && !path.isEmpty())
        tag.tmpl(u" BACKGROUND=$").value(path).tmpl(u"$");
}

QString openingTag(const TableFields& f)
{
    TemplateText tag(Marker);
    tag.tmpl(u"<TABLE ");
    appendBorders(tag, f);
    appendSize(tag, f);
    appendBackground(tag, f);
    tag.tmpl(u">\r\n");
    return tag.take();
}

QString captionLine(const TableFields& f)
{
    if (!f.captionOn)
        return {};
    const QString open = f.captionAbove ? QStringLiteral("<CAPTION>")
                                        : QStringLiteral("<CAPTION ALIGN=BOTTOM>");
    return open + f.caption + QStringLiteral("</CAPTION>") + Crlf;
}

// One row: every cell is the same.
QString rowText(const TableFields& f)
{
    // Every cell carries the same width and alignment attributes and the "<!-- txt -->"
    // placeholder, which isEmptyCell counts as empty. The number of cells is the leading count of
    // the columns text.
    QString cell = QStringLiteral("<TD ");
    if (f.cellWidthOn && !f.cellWidth.trimmed().isEmpty())
        cell += QStringLiteral(" WIDTH=") + f.cellWidth.trimmed();
    cell += hAlignText(f.hAlign) + vAlignText(f.vAlign);
    cell += QStringLiteral("> <!-- txt --> </TD>") + Crlf;
    return QStringLiteral("<TR>") + Crlf + cell.repeated(LeadingCount(f.columns)) +
        QStringLiteral("</TR>") + Crlf;
}

}  // namespace

TableFields WithBorderDefaults(TableFields fields)
{
    // Spacing and padding become "1" only when borders are on and the field is truly empty; " "
    // counts as typed and is kept. Calling this twice gives the same result as calling it once.
    if (fields.bordersOn) {
        if (fields.spacing.isEmpty())
            fields.spacing = QStringLiteral("1");
        if (fields.padding.isEmpty())
            fields.padding = QStringLiteral("1");
    }
    fields.rows = CorrectedCount(fields.rows);
    fields.columns = CorrectedCount(fields.columns);
    return fields;
}

// The row is built once and copied row-count times into a text reserved at its final size:
// one pass over the output, however large the grid.
QString TableText(const TableFields& fields)
{
    const TableFields f = WithBorderDefaults(fields);
    const QString caption = captionLine(f);
    const QString row = rowText(f);
    const int rows = LeadingCount(f.rows);
    QString text = openingTag(f);
    // The extra 8 characters are the closing "</TABLE>".
    text.reserve(text.size() + caption.size() + row.size() * rows + 8);
    if (f.captionAbove)
        text += caption;
    for (int i = 0; i < rows; ++i)
        text += row;
    if (!f.captionAbove)
        text += caption;
    text += QStringLiteral("</TABLE>");
    return text;
}

QString CorrectedCount(const QString& text)
{
    // A text whose leading count is 0 becomes "1"; any other text is returned unchanged, including
    // what follows its number.
    return LeadingCount(text) == 0 ? QStringLiteral("1") : text;
}

namespace {

// "100%" or "300": the number and the unit the table dialog offers; false when it cannot show it.
bool readSize(const QString& value, QString& number, QString& unit)
{
    const bool percent = value.endsWith(u'%');
    number = DigitsOnly(percent ? value.chopped(1) : value);
    // A size the tag lacks keeps the dialog's own unit.
    unit = percent || value.isEmpty() ? QStringLiteral("% Finestra") : QStringLiteral("Pixel");
    return !number.isEmpty();
}

void readCellAlign(const TagTokens& tag, TableFields& f)
{
    const QString align = tag.value(u"ALIGN");
    // A value that is missing or is none of the three words gives None.
    f.hAlign = IsWord(align, "LEFT") ? TableHAlign::Left
        : IsWord(align, "CENTER")    ? TableHAlign::Center
        : IsWord(align, "RIGHT")     ? TableHAlign::Right
                                     : TableHAlign::None;
    const QString valign = tag.value(u"VALIGN");
    f.vAlign = IsWord(valign, "TOP") ? TableVAlign::Top
        : IsWord(valign, "CENTER")   ? TableVAlign::Center
        : IsWord(valign, "BOTTOM")   ? TableVAlign::Bottom
                                     : TableVAlign::None;
}

void readTable(const TagTokens& tag, TableFields& f)
{
    // Any one of the three attributes turns the border check on, so all three are shown with
    // whatever values the tag has.
    f.bordersOn = tag.has(u"BORDER") || tag.has(u"CELLSPACING") || tag.has(u"CELLPADDING");
    f.border = tag.value(u"BORDER");
    f.spacing = tag.value(u"CELLSPACING");
    f.padding = tag.value(u"CELLPADDING");
    // COLS replaces the default count only when it contains digits.
    if (!DigitsOnly(tag.value(u"COLS")).isEmpty())
        f.columns = tag.value(u"COLS");
    f.widthOn = readSize(tag.value(u"WIDTH"), f.width, f.widthUnit);
    f.heightOn = readSize(tag.value(u"HEIGHT"), f.height, f.heightUnit);
    f.colorOn = tag.has(u"BGCOLOR");
    if (f.colorOn)
        f.color = u'"' + tag.value(u"BGCOLOR") + u'"';
    f.imageOn = tag.has(u"BACKGROUND");
    f.imagePath = tag.value(u"BACKGROUND");
    // An existing path is kept as written, so rebuilding the tag does not cut it down to its file
    // name.
    f.fullPath = true;  // the path as written, not cut to its file name
}

QString tagNamed(const QString& text, const QString& name)
{
    // The search is case-sensitive, and the character after the name must not be a letter, so "<TD
    // " matches and "<TDA" does not. A tag whose end TagEnd cannot find gives an empty string.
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

TableFields TableFieldsFromTag(const TagTokens& tag)
{
    TableFields f;
    // A TABLE tag yields only the table's own fields. Any other tag yields its alignments, and a
    // TD also its width digits.
    if (IsWord(tag.name, "TABLE")) {
        readTable(tag, f);
        return f;
    }
    readCellAlign(tag, f);
    if (IsWord(tag.name, "TD")) {
        f.cellWidth = DigitsOnly(tag.value(u"WIDTH"));
        f.cellWidthOn = !f.cellWidth.isEmpty();
    }
    return f;
}

QString TableDialogTag(TablePart part, const QString& tableText)
{
    if (part == TablePart::Table || part == TablePart::NewTable)
        return tagNamed(tableText, QStringLiteral("TABLE"));
    const QString cell = tagNamed(tableText, QStringLiteral("TD"));
    if (part == TablePart::Cell)
        return cell;
    // A part other than the table or a cell is built from the generated cell tag renamed to TR,
    // with the WIDTH attribute dropped and the alignments kept.
    TagTokens row = TokenizeTag(cell);
    row.open = QStringLiteral("<TR");
    row.name = QStringLiteral("TR");
    const int width = row.find(u"WIDTH");
    if (width >= 0)
        row.attributes.removeAt(width);
    return row.text();
}

QString RewrittenTablePartTag(TablePart part, const TagTokens& tag)
{
    // The tag is rebuilt in the form the dialog writes. A TD with ALIGN=LEFT and WIDTH=50 comes
    // back as the first cell of a generated table, carrying " WIDTH=50 ALIGN=LEFT".
    return TableDialogTag(part, TableText(TableFieldsFromTag(tag)));
}
