// The readers the tag editors use, on any tag and content of a page: the fields a dialog reads
// from a tag build a tag that reads back the same (so a tag opened and closed without a change
// stays byte for byte what it was), and the content readers of tables, lists, selection lists
// and framesets give what their dialogs write back unchanged. The colour readers of the page
// body and the colour fields go with them.
#include "FuzzSupport.h"

#include "core/ColorAnalysis.h"
#include "core/TagMatching.h"
#include "core/TagMerge.h"
#include "core/TagTokens.h"
#include "elements/FramesetLines.h"
#include "elements/ImageMarkup.h"
#include "elements/LeadingNumber.h"
#include "elements/LinkMarkup.h"
#include "elements/ListMarkup.h"
#include "elements/ParagraphMarkup.h"
#include "elements/RuleMarkup.h"
#include "elements/TableGrid.h"
#include "elements/TableMarkup.h"
#include "forms/FormMarkup.h"
#include "forms/OptionMerge.h"
#include "forms/SelectListMarkup.h"
#include "forms/TextFieldMarkup.h"
#include "style/BodyMarkup.h"
#include "style/FontTagMarkup.h"

#include <cmath>
#include <functional>

namespace {

// Whether every value of the tag can be written without quotes, as the dialogs write numbers
// and sizes: one holding a quote or a "<" or ">" cannot, and reaches the page only through the
// merge, which keeps the page's own bytes for a value the dialog did not change.
bool plainValues(const TagTokens& t)
{
    for (const TagAttribute& a : t.attributes) {
        for (const QChar c : a.value) {
            if (c == u'"' || c == u'\'' || c == u'<' || c == u'>')
                return false;
        }
    }
    return true;
}

// The tag a dialog writes from what it read is read the same way again, and merged into the
// page's tag without a change it leaves that tag as it is.
void fixedPoint(const QString& tag, const std::function<QString(const TagTokens&)>& rewrite)
{
    const TagTokens tokens = TokenizeTag(tag);
    const QString once = rewrite(tokens);
    const QString twice = rewrite(TokenizeTag(FirstStartTag(once)));
    if (plainValues(tokens))
        FUZZ_CHECK(rewrite(TokenizeTag(FirstStartTag(twice))) == twice);
    FUZZ_CHECK(MergeTag(tag, once, once) == tag);
}

void startTags(const QString& tag, const QString& content)
{
    fixedPoint(tag, RewrittenLinkTag);
    fixedPoint(tag, RewrittenAnchorTag);
    fixedPoint(tag, RewrittenImageTag);
    fixedPoint(tag, RewrittenParagraphTag);
    fixedPoint(tag, RewrittenRuleTag);
    fixedPoint(tag, RewrittenFontTag);
    fixedPoint(tag, RewrittenFormTag);
    fixedPoint(tag, RewrittenCommandButtonTag);
    fixedPoint(tag, RewrittenChoiceButtonTag);
    for (const TablePart part : {TablePart::Table, TablePart::Row, TablePart::Cell})
        fixedPoint(tag, [part](const TagTokens& t) { return RewrittenTablePartTag(part, t); });
    fixedPoint(tag, [&content](const TagTokens& t) { return RewrittenTextFieldTag(t, content); });

    const TagTokens tokens = TokenizeTag(tag);
    IsAnchorTag(tokens);
    IsCommandButtonTag(tokens);
    IsChoiceButtonTag(tokens);
    IsTextFieldTag(tokens);
    const double number = LeadingNumber(tag);
    FUZZ_CHECK(std::isfinite(number));
    const int count = LeadingCount(tag);
    FUZZ_CHECK(count >= 0 && count <= 99);
}

// The editor hands a dialog the content of an element whose end tag it found, nesting counted:
// content that would swallow that end tag (a tag or a comment left open at its end) or pair it
// with an element inside (a nested table left open) never reaches a dialog.
bool endTagFollows(const QString& content, const QString& name)
{
    const QString end = QStringLiteral("</") + name + u'>';
    const QString element = u'<' + name + u'>' + content + end;
    const QByteArray kinds = ClassifyMarkup(element);
    const TagSpan partner = MatchingTag(element, kinds, TagStartingAt(element, kinds, 0));
    return partner.isValid() && partner.start == element.size() - end.size() &&
        partner.end == element.size();
}

void table(const QString& content, int rows, int columns)
{
    const TableGrid grid = ReadTableGrid(content);
    int most = 0;
    qsizetype last = 0;
    for (const TableGrid::Row& row : grid.rows) {
        const TableGrid::Span& r = row.span;
        FUZZ_CHECK(last <= r.start && r.start < r.inner && r.inner <= r.end &&
                   r.end <= content.size() && content[r.start] == u'<');
        last = r.end;
        qsizetype cellEnd = r.inner;
        for (const TableGrid::Span& c : row.cells) {
            FUZZ_CHECK(cellEnd <= c.start && c.start < c.inner && c.inner <= c.end &&
                       c.end <= r.end && content[c.start] == u'<');
            cellEnd = c.end;
        }
        most = std::max(most, int(row.cells.size()));
    }
    FUZZ_CHECK(grid.columns == most);

    // The table editor resizes only a table whose rows and cells it has read.
    if (grid.rows.isEmpty() || grid.columns == 0)
        return;
    const TableResize resized = ResizeTable(content, grid, rows, columns, QStringLiteral("\r\n"));
    FUZZ_CHECK(resized.content.has_value() != !resized.refusal.isEmpty());
    if (!resized.content)
        return;
    const TableGrid now = ReadTableGrid(*resized.content);
    // Rows kept get `columns` cells, unless the count of columns stays: then a row with fewer
    // cells than the others is left as the author made it. Rows added get `columns` cells.
    FUZZ_CHECK(now.rows.size() == rows);
    for (qsizetype r = 0; r < rows; ++r) {
        const bool kept = r < grid.rows.size() && columns == grid.columns;
        FUZZ_CHECK(now.rows[r].cells.size() == (kept ? grid.rows[r].cells.size() : columns));
    }
    // A table already of that size stays as it is.
    bool full = grid.rows.size() == rows;
    for (const TableGrid::Row& row : grid.rows)
        full = full && row.cells.size() == columns;
    if (full)
        FUZZ_CHECK(*resized.content == content);
}

void contents(const QString& tag, const QString& content)
{
    const std::optional<QStringList> items = endTagFollows(content, QStringLiteral("UL"))
        ? ListItems(content)
        : std::nullopt;
    if (items) {
        for (const QString& item : *items)
            FUZZ_CHECK(item == item.trimmed() && content.contains(item));
        // A list opened and closed without a change gives back the entries it read.
        if (!items->isEmpty()) {
            for (const bool bulleted : {true, false})
                FUZZ_CHECK(ListItems(ElementContent(ListText(*items, bulleted))) == *items);
        }
    }
    const std::optional<SelectOptions> options = endTagFollows(content, QStringLiteral("SELECT"))
        ? SelectOptionsOf(content)
        : std::nullopt;
    if (options) {
        const SelectListFields fields = SelectFieldsFromTag(TokenizeTag(tag), *options);
        const QString before = ElementContent(SelectListText(fields, options->entries));
        FUZZ_CHECK(MergeOptionLines(content, before, before) == content);
        // The dialog's own lines are not read back: an option text with line breaks and tags
        // in it reads otherwise once written one a line, but the merge above leaves the page as
        // it was.
    }
    for (const QString& line : FramesetLinesOf(content))
        FUZZ_CHECK(!line.trimmed().isEmpty());
}

void colours(const QString& text)
{
    const ColorAnalysisResult read = AnalyzeColor(text);
    FUZZ_CHECK(read.digits.size() == 9);
    const ColorComponents c = read.components();
    for (const int v : {c.red, c.green, c.blue})
        FUZZ_CHECK(v >= 0 && v <= 255);
    const ColorAnalysisResult back = AnalyzeColor(ColorText(c));
    FUZZ_CHECK(back.unreadable == 0 && back.components() == c);

    const QString body = OldBodyTag(text);
    FUZZ_CHECK(body.isEmpty() ||
               (text.contains(body) && body.startsWith(u"<BODY") && body.endsWith(u'>')));
    const auto colors = ReadBodyColors(text);
    // The body tag editor: what the dialog shows, written and read again, shows the same.
    BodyFields shown;
    for (int i = 0; i < BodyColor::Count; ++i) {
        shown.write[i] = colors[i].found || i == BodyColor::Page;
        shown.colorText[i] = colors[i].value.text;
    }
    const QString page = QStringLiteral("</HEAD>\r\n") + BodyTag(shown) +
        QStringLiteral("</BODY>\r\n</HTML>");
    // The body reader takes nine characters after each key, as it always did: a colour text
    // that is not a colour may hold another key, and is read differently once written.
    for (int i = 0; i < BodyColor::Count; ++i) {
        if (shown.write[i] && AnalyzeColor(shown.colorText[i]).unreadable != 0)
            return;
    }
    const auto again = ReadBodyColors(page);
    for (int i = 0; i < BodyColor::Count; ++i) {
        // A colour cut short by the page's end is read with what follows it once written.
        if (!shown.write[i] || shown.colorText[i].size() != 9)
            continue;
        FUZZ_CHECK(again[i].found && again[i].value.text == shown.colorText[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const int rows = provider.ConsumeIntegralInRange<int>(1, 12);
    const int columns = provider.ConsumeIntegralInRange<int>(1, 12);
    const QString text = restText(provider);
    // The element as the tag editors get it: the first start tag, and what follows it up to the
    // last end tag as its content.
    const QString tag = FirstStartTag(text);
    const qsizetype after = tag.isEmpty() ? 0 : text.indexOf(tag) + tag.size();
    const qsizetype end = text.lastIndexOf(QStringLiteral("</"));
    const QString content = end >= after ? text.mid(after, end - after) : text.mid(after);
    startTags(tag.isEmpty() ? text : tag, content);
    if (endTagFollows(content, QStringLiteral("TABLE")))
        table(content, rows, columns);
    contents(tag, content);
    colours(text);
    return 0;
}
