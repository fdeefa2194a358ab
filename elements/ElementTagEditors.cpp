/*
 * Registers on the workbench's TagEditors table one editor per kind of element the caret can be
 * in. Each editor fills a dialog from the element's tag tokens, runs it, and turns the dialog's
 * result into a TagElementEdit, or gives nothing when the author cancels. Most editors pass
 * StartTagEdit the old tag rewritten by the matching markup helper together with the first start
 * tag of the dialog's result. Tables may also replace their content, lists may replace their items
 * and rename both tags, and a frameset replaces the whole element. Anchors and plain links share
 * the A name and are told apart by IsAnchorTag.
 */
#include "elements/ElementTagEditors.h"

#include "core/TagMerge.h"
#include "elements/AnchorDialog.h"
#include "elements/FramesetDialog.h"
#include "elements/FramesetLines.h"
#include "elements/ImageDialog.h"
#include "elements/ImageMarkup.h"
#include "elements/LinkDialog.h"
#include "elements/LinkMarkup.h"
#include "elements/ListDialog.h"
#include "elements/ListMarkup.h"
#include "elements/ParagraphDialog.h"
#include "elements/ParagraphMarkup.h"
#include "elements/RuleDialog.h"
#include "elements/RuleMarkup.h"
#include "elements/TableDialog.h"
#include "elements/TableGrid.h"
#include "elements/TableMarkup.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/TagEditors.h"
#include "kit/Workbench.h"

#include <memory>

namespace {

using Edit = std::optional<TagElementEdit>;

// A link or an anchor; both dialogs offer the document's anchor names.
Edit editLink(Workbench& wb, const TagElement& element, bool anchor)
{
    const TagTokens& tag = element.tokens;
    // The old tag rewritten in the same form the dialog's own output uses, so StartTagEdit
    // compares it with the new tag on equal terms.
    const QString before = anchor ? RewrittenAnchorTag(tag) : RewrittenLinkTag(tag);
    const std::optional<QString> result = RunElementDialog(
        wb, [&]() -> std::unique_ptr<ResultDialog> {
            if (anchor) {
                // The anchor dialog gets the names read once, now; the link dialog below gets the
                // reading function itself.
                auto d = std::make_unique<AnchorDialog>(DocumentAnchorNames(&wb.editor)(),
                                                        wb.dialogParent);
                d->setName(tag.value(u"NAME"));
                return d;
            }
            auto d = std::make_unique<LinkDialog>(wb.platform, QString(),
                                                  DocumentAnchorNames(&wb.editor), wb.dialogParent);
            d->setFields(LinkFieldsFromTag(tag));
            return d;
        });
    if (!result)
        return std::nullopt;
    // Only the first start tag of the dialog's output is used; the element's content and end tag
    // stay as they are.
    return StartTagEdit(element, before, FirstStartTag(*result));
}

Edit editImage(Workbench& wb, const TagElement& element)
{
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<ImageDialog>(wb.document, wb.platform, wb.dialogParent);
        d->setFields(ImageFieldsFromTag(element.tokens));
        return d;
    });
    if (!result)
        return std::nullopt;
    return StartTagEdit(element, RewrittenImageTag(element.tokens), FirstStartTag(*result));
}

Edit editParagraph(Workbench& wb, const TagElement& element)
{
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<ParagraphDialog>(QString(), wb.dialogParent);
        d->setAlign(ParagraphAlignFromTag(element.tokens));
        return d;
    });
    if (!result)
        return std::nullopt;
    return StartTagEdit(element, RewrittenParagraphTag(element.tokens), FirstStartTag(*result));
}

Edit editRule(Workbench& wb, const TagElement& element)
{
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<RuleDialog>(wb.state, wb.platform, wb.dialogParent);
        d->setFields(RuleFieldsFromTag(element.tokens));
        return d;
    });
    if (!result)
        return std::nullopt;
    return StartTagEdit(element, RewrittenRuleTag(element.tokens), FirstStartTag(*result));
}

// A row or a cell: the dialog edits its alignment and width only.
TagEditor tablePartEditor(TablePart part)
{
    // The part is captured by value, so the row entry and the cell entry each keep their own.
    return [part](Workbench& wb, const TagElement& element) -> Edit {
        const std::optional<QString> result = RunElementDialog(wb, [&] {
            auto d = std::make_unique<TableDialog>(wb.state, wb.platform, wb.dialogParent);
            d->setFields(TableFieldsFromTag(element.tokens));
            d->limitTo(part, false);
            return d;
        });
        if (!result)
            return std::nullopt;
        // TableDialogTag picks out of the dialog's output the tag of this part: a row or a cell.
        return StartTagEdit(element, RewrittenTablePartTag(part, element.tokens),
                            TableDialogTag(part, *result));
    };
}

// The line break the content already uses, CR LF when it has none.
QString lineEndOf(QStringView content)
{
    // "a\nb" gives "\n"; "a\r\nb\nc" contains a CR LF and gives "\r\n"; text with no line break at
    // all also gives "\r\n".
    if (content.contains(u"\r\n") || !content.contains(u'\n'))
        return QStringLiteral("\r\n");
    return QStringLiteral("\n");
}

// A table: its tag takes what changed, and a change of its rows or columns adds or takes away
// rows and cells at the end, or is refused with the reason; never half done.
Edit editTable(Workbench& wb, const TagElement& element)
{
    const TableGrid grid = ReadTableGrid(element.content);
    // Rows and columns can be changed only when the table has its end tag and its content reads as
    // at least one row and one column; limitTo receives this choice.
    const bool counts = element.hasEndTag() && !grid.rows.isEmpty() && grid.columns > 0;
    TableFields fields = TableFieldsFromTag(element.tokens);
    if (counts) {
        // The counts shown come from the content actually read, not from the tag's attributes.
        fields.rows = QString::number(grid.rows.size());
        fields.columns = QString::number(grid.columns);
    }
    // Built from the same fields the dialog opens with, including the counts read from the
    // content.
    const QString before = TableDialogTag(TablePart::Table, TableText(fields));
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<TableDialog>(wb.state, wb.platform, wb.dialogParent);
        d->setFields(fields);
        d->limitTo(TablePart::Table, counts);
        return d;
    });
    if (!result)
        return std::nullopt;
    // COLS only where the author keeps it.
    const QStringList ignored = element.tokens.has(u"COLS") ? QStringList()
                                                            : QStringList{QStringLiteral("COLS")};
    // Without COLS in the original tag, COLS is left out of the comparison, so a COLS the dialog
    // writes is not added.
    TagElementEdit edit = StartTagEdit(element, before, TableDialogTag(TablePart::Table, *result),
                                       ignored);
    // The new counts are read back from the content of the dialog's output.
    const TableGrid now = ReadTableGrid(ElementContent(*result));
    // For example a grid of 3 rows by 2 columns answered with 4 by 2 asks ResizeTable for 4 by 2,
    // using the line break the content already uses.
    if (counts && (now.rows.size() != grid.rows.size() || now.columns != grid.columns)) {
        const TableResize resized = ResizeTable(element.content, grid, int(now.rows.size()),
                                                now.columns, lineEndOf(element.content));
        // A refusal drops the tag change too: the author is told why and no edit is returned.
        if (!resized.content) {
            TellTagEdit(wb, resized.refusal);
            return std::nullopt;
        }
        edit.content = resized.content;
    }
    return edit;
}

// A list is edited as its entries: changed entries rewrite its item lines, a changed kind
// renames its two tags; its own attributes stay.
Edit editList(Workbench& wb, const TagElement& element)
{
    // No items when the list has no end tag or its content holds more than its entries.
    const std::optional<QStringList> items = element.hasEndTag() ? ListItems(element.content)
                                                                 : std::nullopt;
    if (!items) {
        TellTagEdit(
            wb,
            QStringLiteral("L'elenco contiene altro oltre alle sue voci: va modificato a mano."));
        return std::nullopt;
    }
    const bool bulleted = IsWord(element.tokens.name, "UL");
    const std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<ListDialog>(wb.platform, wb.dialogParent);
        d->setEntries(*items, bulleted);
        return d;
    });
    if (!result)
        return std::nullopt;
    TagElementEdit edit;
    const QString lines = ElementContent(*result);
    // The content is replaced only when the entries read from the dialog differ from the original
    // ones.
    if (ListItems(lines) != items)
        edit.content = lines;
    const bool nowBulleted = result->startsWith(QStringLiteral("<UL"));
    if (nowBulleted != bulleted) {
        const QString kind = nowBulleted ? QStringLiteral("UL") : QStringLiteral("OL");
        const qsizetype name = element.tokens.name.size();
        // The first character and everything after the old name are kept: `<OL TYPE="A">` becomes
        // `<UL TYPE="A">`, and "</OL>" keeps "</" and ">" to become "</UL>".
        edit.startTag = element.startTag.left(1).toString() + kind +
            element.startTag.mid(1 + name).toString();
        edit.endTag = element.endTag.left(2).toString() + kind +
            element.endTag.mid(2 + name).toString();
    }
    return edit;
}

// A frameset is edited as its lines; changed lines replace the element, CR LF between them.
Edit editFrameset(Workbench& wb, const TagElement& element)
{
    if (!element.hasEndTag()) {
        TellTagEdit(wb, QStringLiteral("Il frameset non ha il suo </FRAMESET> vicino al cursore."));
        return std::nullopt;
    }
    // The same lines go into a FramesetLines to get the text the dialog would give back if nothing
    // changed.
    const QStringList lines = FramesetLinesOf(element.whole);
    FramesetLines shown;
    for (const QString& line : lines)
        shown.insert(line);
    std::optional<QString> result = RunElementDialog(wb, [&] {
        auto d = std::make_unique<FramesetDialog>(wb.platform, wb.dialogParent);
        d->setLines(lines);
        return d;
    });
    // Output equal to that unchanged text gives no edit, so the document is not touched.
    if (!result || *result == shown.finalText())
        return std::nullopt;
    if (result->endsWith(QStringLiteral("\r\n")))
        result->chop(2);  // the element's own line break follows it
    TagElementEdit edit;
    // The whole element, tags included, is replaced by the dialog's text.
    edit.element = *result;
    return edit;
}

TagEditors::Entry entry(QStringList names, TagEditor edit)
{
    TagEditors::Entry e;
    e.names = std::move(names);
    e.edit = std::move(edit);
    return e;
}

}  // namespace

void installElementTagEditors(Workbench& wb)
{
    TagEditors& editors = wb.tagEditors;
    // Tag names are Latin-1 text.
    const auto q = [](const char* name) { return QString::fromLatin1(name); };

    TagEditors::Entry link = entry(
        {q("A")}, [](Workbench& w, const TagElement& e) { return editLink(w, e, false); });
    // Two entries share A: IsAnchorTag sends anchors to the anchor editor and every other A to the
    // link editor.
    link.accepts = [](const TagTokens& tag) { return !IsAnchorTag(tag); };
    editors.add(std::move(link));
    TagEditors::Entry anchor = entry(
        {q("A")}, [](Workbench& w, const TagElement& e) { return editLink(w, e, true); });
    anchor.accepts = IsAnchorTag;
    editors.add(std::move(anchor));

    editors.add(entry({q("IMG")}, editImage));
    editors.add(entry({q("P")}, editParagraph));
    editors.add(entry({q("HR")}, editRule));
    editors.add(entry({q("TABLE")}, editTable));
    // Inside a cell or a row, the author says which of cell, row and table the dialog edits.
    TagEditors::Entry row = entry({q("TR")}, tablePartEditor(TablePart::Row));
    // From a row, the table is offered as an alternative; from a cell, the row and the table.
    row.alternatives = {q("TABLE")};
    editors.add(std::move(row));
    TagEditors::Entry cell = entry({q("TD")}, tablePartEditor(TablePart::Cell));
    cell.alternatives = {q("TR"), q("TABLE")};
    editors.add(std::move(cell));
    // One entry serves both list kinds, so a bulleted list can become numbered and back.
    editors.add(entry({q("UL"), q("OL")}, editList));
    editors.add(entry({q("FRAMESET")}, editFrameset));
}
