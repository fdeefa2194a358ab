#include "elements/TableMarkup.h"

#include "core/TemplateFill.h"
#include "core/TextOps.h"
#include "elements/LeadingNumber.h"

namespace {

const QString Marker = QStringLiteral("$");
const QString Crlf = QStringLiteral("\r\n");

QString hAlignText(TableHAlign align)
{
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
    if (!typed.trimmed().isEmpty())
        tag.tmpl(name).value(typed.trimmed());
}

void appendBorders(TemplateText& tag, const TableFields& f)
{
    if (!f.bordersOn)
        return;
    appendNumber(tag, u" BORDER=", f.border);
    appendNumber(tag, u" CELLSPACING=", f.spacing);
    appendNumber(tag, u" CELLPADDING=", f.padding);
}

void appendSize(TemplateText& tag, const TableFields& f)
{
    appendNumber(tag, u" COLS=", f.columns);
    const bool width = f.widthOn && !f.width.trimmed().isEmpty();
    if (width)
        tag.tmpl(u" WIDTH=$").value(f.width.trimmed()).tmpl(unitEnd(f.widthUnit));
    if (f.heightOn && !f.height.trimmed().isEmpty()) {
        tag.tmpl(width ? u"HEIGHT=$" : u" HEIGHT=$");
        tag.value(f.height.trimmed()).tmpl(unitEnd(f.heightUnit));
    }
}

void appendBackground(TemplateText& tag, const TableFields& f)
{
    if (f.colorOn && !f.color.trimmed().isEmpty())
        tag.tmpl(u" BGCOLOR=").value(f.color);
    const QString path = f.fullPath ? f.imagePath : NomeBreveFile(f.imagePath);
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
    return LeadingCount(text) == 0 ? QStringLiteral("1") : text;
}
