/*
 * Implements three editor commands: editing the element around the caret in its dialog, jumping to
 * a tag's partner, and selecting the element around the caret. Each command copies an EditorWindow
 * of SearchRadius around the caret, searches its text with window indices, and turns those back
 * into editor positions with bytePos before writing. EditTagAtCaret runs locate to find the
 * element and its dialog kind, then hands lists, BODY, selection lists, framesets and tables to
 * whole-element editors, and gives every other kind to a start-tag dialog. Before each dialog
 * opens, the code rebuilds the text the dialog would write for the unchanged tag, so MergeTag can
 * carry only the author's changes into the page's own text.
 */
#include "tagedit/TagEditCommands.h"

#include "elements/AnchorDialog.h"
#include "elements/ListDialog.h"
#include "elements/FramesetDialog.h"
#include "elements/RuleDialog.h"
#include "elements/TableDialog.h"
#include "elements/ImageDialog.h"
#include "elements/LinkDialog.h"
#include "elements/ParagraphDialog.h"
#include "forms/ChoiceButtonDialog.h"
#include "forms/CommandButtonDialog.h"
#include "forms/FormDialog.h"
#include "forms/TextFieldDialog.h"
#include "forms/SelectListDialog.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "style/BodyDialog.h"
#include "style/BodyMarkup.h"
#include "style/FontTagDialog.h"
#include "tagedit/EditorWindow.h"
#include "tagedit/OptionMerge.h"
#include "tagedit/TableGrid.h"
#include "tagedit/TagFields.h"
#include "tagedit/TagMatching.h"
#include "tagedit/TagMerge.h"
#include "tagedit/TagTokens.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <memory>
#include <optional>
#include <utility>

namespace {

// How far around the caret the element is looked for, in bytes.
constexpr long SearchRadius = 64 * 1024;

// Elements a dialog edits; the caret may be in their tags or, for the first ones, anywhere in
// their content.
const QStringList& EditableNames()
{
    // Built once on first use and passed to ElementAtCaret as the only names it may return.
    static const QStringList names{
        QStringLiteral("A"),        QStringLiteral("FONT"),   QStringLiteral("FORM"),
        QStringLiteral("P"),        QStringLiteral("IMG"),    QStringLiteral("INPUT"),
        QStringLiteral("TEXTAREA"), QStringLiteral("TD"),     QStringLiteral("TR"),
        QStringLiteral("TABLE"),    QStringLiteral("HR"),     QStringLiteral("UL"),
        QStringLiteral("OL"),       QStringLiteral("SELECT"), QStringLiteral("FRAMESET")};
    return names;
}

// Returns an editor position; EditorWindow::indexOf turns it into an index in the window's text.
long caretPos(EditorText& e)
{
    return CaretPosition(&e);
}

// A single-button information box, the way every refusal in these commands is reported.
void tell(Workbench& wb, const QString& title, const QString& text)
{
    wb.platform.messageBox(wb.dialogParent, title, text, Platform::Icon::Information,
                           Platform::Buttons::Ok);
}

// Runs a dialog: what it built when it was accepted with a text, nothing otherwise.
std::optional<QString> dialogResult(Workbench& wb, ResultDialog& dialog)
{
    // A dialog accepted with an empty text counts as cancelled, so callers only need to test for
    // nullopt.
    if (wb.platform.runDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    std::optional<QString> result = dialog.resultText();
    if (result && result->isEmpty())
        return std::nullopt;
    return result;
}

// Runs fill on the new dialog before handing it back as a ResultDialog, so each lambda in
// makeDialog runs while the locals it captures by reference still exist.
template <typename T> std::unique_ptr<ResultDialog> filled(std::unique_ptr<T> dialog, auto fill)
{
    fill(*dialog);
    return dialog;
}

// The dialogs edit a tag, not a selection: they wrap no text.
std::unique_ptr<ResultDialog> makeDialog(Workbench& wb, TagDialog kind, const TagTokens& tag,
                                         const QString& content)
{
    // Returns nullptr for the kinds in the last group; EditTagAtCaret sends those to their own
    // editors or reports them before it calls here.
    AppState& s = wb.state;
    QWidget* parent = wb.dialogParent;
    switch (kind) {
    case TagDialog::Link:
        return filled(std::make_unique<LinkDialog>(wb.platform, QString(),
                                                   DocumentAnchorNames(&wb.editor), parent),
                      [&](LinkDialog& d) { d.setFields(LinkFieldsFromTag(tag)); });
    case TagDialog::Anchor:
        return filled(std::make_unique<AnchorDialog>(DocumentAnchorNames(&wb.editor)(), parent),
                      [&](AnchorDialog& d) { d.setName(tag.value(u"NAME")); });
    case TagDialog::Image:
        return filled(std::make_unique<ImageDialog>(wb.document, wb.platform, parent),
                      [&](ImageDialog& d) { d.setFields(ImageFieldsFromTag(tag)); });
    case TagDialog::Paragraph:
        return filled(std::make_unique<ParagraphDialog>(QString(), parent),
                      [&](ParagraphDialog& d) { d.setAlign(ParagraphAlignFromTag(tag)); });
    case TagDialog::Font:
        return filled(std::make_unique<FontTagDialog>(s, QString(), parent),
                      [&](FontTagDialog& d) { d.setFields(FontFieldsFromTag(tag)); });
    case TagDialog::Form:
        return filled(std::make_unique<FormDialog>(parent),
                      [&](FormDialog& d) { d.setFields(FormFieldsFromTag(tag)); });
    case TagDialog::CommandButton:
        return filled(std::make_unique<CommandButtonDialog>(parent), [&](CommandButtonDialog& d) {
            d.setFields(CommandButtonFieldsFromTag(tag));
        });
    case TagDialog::ChoiceButton: {
        // The button kind read from the tag picks the dialog's variant at construction, before the
        // rest of the fields are set.
        const ChoiceButtonFields f = ChoiceButtonFieldsFromTag(tag);
        return filled(std::make_unique<ChoiceButtonDialog>(f.kind, parent),
                      [&](ChoiceButtonDialog& d) { d.setFields(f); });
    }
    case TagDialog::TextField:
        return filled(std::make_unique<TextFieldDialog>(parent), [&](TextFieldDialog& d) {
            d.setFields(TextFieldFieldsFromTag(tag, content));
        });
    case TagDialog::Table:
    case TagDialog::TableRow:
    case TagDialog::TableCell:
        return filled(std::make_unique<TableDialog>(s, wb.platform, parent), [&](TableDialog& d) {
            d.setFields(TableFieldsFromTag(tag));
            // One dialog serves all three table parts and is limited to the part found. The second
            // argument is always false here, while editTable passes whether it could count the
            // table's rows and columns.
            d.limitTo(kind == TagDialog::TableCell      ? TablePart::Cell
                          : kind == TagDialog::TableRow ? TablePart::Row
                                                        : TablePart::Table,
                      false);
        });
    case TagDialog::Rule:
        return filled(std::make_unique<RuleDialog>(s, wb.platform, parent),
                      [&](RuleDialog& d) { d.setFields(RuleFieldsFromTag(tag)); });
    case TagDialog::List:      // edited as its entries, not as a tag
    case TagDialog::Body:      // a whole-page dialog
    case TagDialog::Select:    // edited with its options
    case TagDialog::Frameset:  // edited as its lines
    case TagDialog::None:
        break;
    }
    return nullptr;
}

// The content a text area's dialog wrote after its start tag, null when it wrote no element.
QString writtenContent(const QString& result, const QString& startTag)
{
    // The first copy of the start tag in the result, up to the last "</". For example, with
    // "<TEXTAREA NAME=x>abc</TEXTAREA>" and a 17-character start tag, from is 0 and to is 20,
    // giving mid(17, 3) = "abc". The null result lets the caller tell "no element written" apart
    // from empty content.
    const qsizetype from = result.indexOf(startTag);
    const qsizetype to = result.lastIndexOf(QStringLiteral("</"));
    if (from < 0 || to < from + startTag.size())
        return {};
    return result.mid(from + startTag.size(), to - from - startTag.size());
}

// Takes editor positions (callers convert with bytePos), makes the replacement one undo step, and
// leaves the caret at its start.
void replaceBytes(EditorText& e, long from, long to, const QString& text)
{
    const UndoGroup step(&e);
    ReplaceRange(&e, from, to, text);
    MoveCaret(&e, from);
}

// What locate found: the element, the tokens of its start tag, and the dialog kind chosen from
// them.
struct Located {
    ElementSpan element;
    TagTokens tokens;
    TagDialog dialog = TagDialog::None;
    bool cancelled = false;  // the author left the choice of cell, row or table
};

// An element that is not valid keeps dialog None, which EditTagAtCaret reports as nothing
// editable.
Located located(const EditorWindow& w, const ElementSpan& element)
{
    Located l;
    l.element = element;
    if (!element.isValid())
        return l;
    const TagSpan& s = element.startTag;
    l.tokens = TokenizeTag(QStringView(w.text()).mid(s.start, s.end - s.start));
    l.dialog = DialogForTag(l.tokens);
    return l;
}

// Inside a cell or a row, the author says which of cell, row and table the dialog edits.
Located chooseTablePart(Workbench& wb, const EditorWindow& w, const Located& found)
{
    // The candidates are the part found, the enclosing TR when a cell was found, and the enclosing
    // TABLE. Each search starts at the start tag of the part found.
    const qsizetype from = found.element.startTag.start;
    QList<Located> parts{found};
    if (found.dialog == TagDialog::TableCell)
        parts << located(w, EnclosingElement(w.text(), w.kinds(), from, {QStringLiteral("TR")}));
    parts << located(w, EnclosingElement(w.text(), w.kinds(), from, {QStringLiteral("TABLE")}));
    QMenu menu(wb.dialogParent);
    menu.setObjectName(QStringLiteral("TablePartMnu"));
    QAction* chosen = nullptr;
    // Only valid parts get a menu entry, so the entries follow the valid parts in order.
    for (const Located& part : parts) {
        if (!part.element.isValid())
            continue;
        QAction* a = menu.addAction(QStringLiteral("Modifica <") + part.tokens.name.toUpper() +
                                    QStringLiteral(">"));
        // chosen is read only after popupMenu returns. It stays null when the menu is closed
        // without a choice.
        QObject::connect(a, &QAction::triggered, &menu, [&chosen, a] { chosen = a; });
    }
    EditorText& e = wb.editor;
    const long caret = caretPos(e);
    // The menu opens at the caret's pixel position in the viewport, mapped to screen coordinates.
    const QPoint at(int(e.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, caret)),
                    int(e.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, caret)));
    wb.platform.popupMenu(menu, e.viewport()->mapToGlobal(at));
    // The chosen entry's index is matched to the valid part at the same position. For example, a
    // cell whose TABLE is not found gives two entries; index 1 matches the row. No choice gives
    // -1, which seen never reaches, so a cancelled Located is returned.
    const qsizetype index = menu.actions().indexOf(chosen);
    qsizetype seen = -1;
    for (const Located& part : parts) {
        if (part.element.isValid() && ++seen == index)
            return part;
    }
    Located none;
    none.cancelled = true;
    return none;
}

Located locate(Workbench& wb, const EditorWindow& w, long caret)
{
    // BODY only from its own tags: the whole page is its content.
    const TagSpan tag = TagAtCaret(w.text(), w.kinds(), w.indexOf(caret));
    // When the caret is in a BODY start or end tag, its partner completes the element, with start
    // and end placed by whether the caret's tag is the end one. If that element is not valid, the
    // usual search below runs.
    if (tag.isValid() && tag.name.compare(u"BODY", Qt::CaseInsensitive) == 0) {
        const TagSpan partner = MatchingTag(w.text(), w.kinds(), tag);
        const Located body = located(
            w, tag.endTag ? ElementSpan{partner, tag} : ElementSpan{tag, partner});
        if (body.element.isValid())
            return body;
    }
    const Located l = located(
        w, ElementAtCaret(w.text(), w.kinds(), w.indexOf(caret), EditableNames()));
    // A cell or row may stand for itself or for an enclosing part, so the author chooses.
    if (l.dialog == TagDialog::TableCell || l.dialog == TagDialog::TableRow)
        return chooseTablePart(wb, w, l);
    return l;
}

bool isTablePart(TagDialog d)
{
    return d == TagDialog::Table || d == TagDialog::TableRow || d == TagDialog::TableCell;
}

// The text between a generated element's first tag and its last one.
QString innerLines(const QString& element)
{
    // Null when the first tag has no end or no "</" follows it.
    const qsizetype from = TagEnd(element, 0);
    const qsizetype to = element.lastIndexOf(QStringLiteral("</"));
    return from < 0 || to < from ? QString() : element.mid(from, to - from);
}

// A list is edited as its entries: changed entries rewrite its item lines, a changed kind
// renames its two tags; its own attributes stay.
void editList(Workbench& wb, const EditorWindow& w, const Located& l)
{
    // The entries are read only when the end tag is known and ListItems accepts everything between
    // the tags; otherwise nothing is written.
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    const std::optional<QStringList> items = end.isValid()
        ? ListItems(QStringView(w.text()).mid(start.end, end.start - start.end))
        : std::nullopt;
    if (!items) {
        tell(wb, QStringLiteral("Modifica tag"),
             QStringLiteral("L'elenco contiene altro oltre alle sue voci: va modificato a mano."));
        return;
    }
    const bool bulleted = l.tokens.name.compare(u"UL", Qt::CaseInsensitive) == 0;
    auto dialog = std::make_unique<ListDialog>(wb.platform, wb.dialogParent);
    dialog->setEntries(*items, bulleted);
    const std::optional<QString> result = dialogResult(wb, *dialog);
    if (!result)
        return;
    // The dialog's list kind is read from the tag its result starts with.
    const bool nowBulleted = result->startsWith(QStringLiteral("<UL"));
    const QString lines = innerLines(*result);
    // Compares the entries the result holds with the page's own, so a dialog closed with OK but no
    // change writes nothing.
    const bool entriesChanged = ListItems(lines) != items;
    if (!entriesChanged && nowBulleted == bulleted)
        return;
    EditorText& e = wb.editor;
    const UndoGroup step(&e);
    const QString kind = nowBulleted ? QStringLiteral("UL") : QStringLiteral("OL");
    const auto rename = [&](const TagSpan& tag) {
        // The tag name begins 1 character into "<UL", or 2 into "</UL". For an end tag at window
        // index 100, the name at 102–104 is replaced.
        const qsizetype name = tag.start + (tag.endTag ? 2 : 1);
        replaceBytes(e, w.bytePos(name), w.bytePos(name + tag.name.size()), kind);
    };
    // Edits go from the end of the page backwards: end tag, content, then start tag. Each edit
    // uses positions computed from the window before any change, and an earlier edit of different
    // length would shift every later position.
    if (nowBulleted != bulleted)
        rename(end);
    if (entriesChanged)
        replaceBytes(e, w.bytePos(start.end), w.bytePos(end.start), lines);
    if (nowBulleted != bulleted)
        rename(start);
}

// A selection list: its tag takes what changed, and so do its options, one by one.
void editSelect(Workbench& wb, const EditorWindow& w, const Located& l)
{
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    // options is set only when the end tag is valid, so the code past the check below may use end.
    const std::optional<SelectOptions> options = end.isValid()
        ? SelectOptionsOf(QStringView(w.text()).mid(start.end, end.start - start.end))
        : std::nullopt;
    if (!options) {
        tell(wb, QStringLiteral("Modifica tag"),
             QStringLiteral("La lista contiene altro oltre alle sue voci: va modificata a mano."));
        return;
    }
    const SelectListFields fields = SelectFieldsFromTag(l.tokens, *options);
    // The text the dialog would write for the unchanged list is the baseline. MergeTag and
    // MergeOptionLines apply only its difference from the result to the page's start tag and
    // option lines.
    const QString before = SelectListText(fields, options->entries);
    auto dialog = std::make_unique<SelectListDialog>(wb.platform, wb.dialogParent);
    dialog->setFields(fields, options->entries);
    const std::optional<QString> result = dialogResult(wb, *dialog);
    if (!result)
        return;
    const QString original = w.text().mid(start.start, start.end - start.start);
    const QString merged = MergeTag(original, FirstStartTag(before), FirstStartTag(*result));
    const QString content = w.text().mid(start.end, end.start - start.end);
    const QString lines = MergeOptionLines(content, innerLines(before), innerLines(*result));
    EditorText& e = wb.editor;
    const UndoGroup step(&e);
    // The content goes before the start tag, for the same reason as in editList: later positions
    // first.
    if (lines != content)
        replaceBytes(e, w.bytePos(start.end), w.bytePos(end.start), lines);
    if (merged != original)
        replaceBytes(e, w.bytePos(start.start), w.bytePos(start.end), merged);
}

// A frameset is edited as its lines; changed lines replace the element, CR LF between them.
void editFrameset(Workbench& wb, const EditorWindow& w, const Located& l)
{
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    if (!end.isValid()) {
        tell(wb, QStringLiteral("Modifica tag"),
             QStringLiteral("Il frameset non ha il suo </FRAMESET> vicino al cursore."));
        return;
    }
    // The lines cover the element from its start tag through its end tag.
    const QStringList lines = FramesetLinesOf(
        QStringView(w.text()).mid(start.start, end.end - start.start));
    FramesetLines shown;
    for (const QString& line : lines)
        shown.insert(line);
    auto dialog = std::make_unique<FramesetDialog>(wb.platform, wb.dialogParent);
    dialog->setLines(lines);
    std::optional<QString> result = dialogResult(wb, *dialog);
    // shown, built from the same lines, gives the text an unchanged dialog would return, so equal
    // text means nothing to write.
    if (!result || *result == shown.finalText())
        return;
    if (result->endsWith(QStringLiteral("\r\n")))
        result->chop(2);  // the element's own line break follows it
    replaceBytes(wb.editor, w.bytePos(start.start), w.bytePos(end.end), *result);
}

// The line break the content already uses, CR LF when it has none.
QString lineEndOf(QStringView content)
{
    // For example, "a\nb" gives "\n", while "a\r\nb\nc" and "" give CR LF.
    if (content.contains(u"\r\n") || !content.contains(u'\n'))
        return QStringLiteral("\r\n");
    return QStringLiteral("\n");
}

// A table: its tag takes what changed, and a change of its rows or columns adds or takes away
// rows and cells at the end, or is refused with the reason; never half done.
void editTable(Workbench& wb, const EditorWindow& w, const Located& l)
{
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    const QStringView content = end.isValid()
        ? QStringView(w.text()).mid(start.end, end.start - start.end)
        : QStringView();
    const TableGrid grid = ReadTableGrid(content);
    // The counts are trusted only with an end tag and at least one row and one column. Only then
    // does the dialog show the real counts and allow them to change, through the flag passed to
    // limitTo.
    const bool counts = end.isValid() && !grid.rows.isEmpty() && grid.columns > 0;
    TableFields fields = TableFieldsFromTag(l.tokens);
    if (counts) {
        fields.rows = QString::number(grid.rows.size());
        fields.columns = QString::number(grid.columns);
    }
    const QString before = TableDialogTag(TagDialog::Table, TableText(fields));
    auto dialog = std::make_unique<TableDialog>(wb.state, wb.platform, wb.dialogParent);
    dialog->setFields(fields);
    dialog->limitTo(TablePart::Table, counts);
    const std::optional<QString> result = dialogResult(wb, *dialog);
    if (!result)
        return;
    const QString original = w.text().mid(start.start, start.end - start.start);
    // COLS only where the author keeps it.
    const QStringList ignored = l.tokens.has(u"COLS") ? QStringList()
                                                      : QStringList{QStringLiteral("COLS")};
    const QString merged = MergeTag(original, before, TableDialogTag(TagDialog::Table, *result),
                                    ignored);
    std::optional<QString> newContent;
    // The new row and column counts are read from the table text the dialog generated.
    const TableGrid now = ReadTableGrid(innerLines(*result));
    if (counts && (now.rows.size() != grid.rows.size() || now.columns != grid.columns)) {
        const TableResize resized = ResizeTable(content, grid, int(now.rows.size()), now.columns,
                                                lineEndOf(content));
        // A refused resize returns before the undo group opens, so neither the content nor the tag
        // changes.
        if (!resized.content) {
            tell(wb, QStringLiteral("Modifica tag"), resized.refusal);
            return;
        }
        newContent = resized.content;
    }
    EditorText& e = wb.editor;
    const UndoGroup step(&e);
    // The content before the start tag: later positions first.
    if (newContent)
        replaceBytes(e, w.bytePos(start.end), w.bytePos(end.start), *newContent);
    if (merged != original)
        replaceBytes(e, w.bytePos(start.start), w.bytePos(start.end), merged);
}

// The page body dialog reads and rewrites a whole page: it gets a page of the one tag, and the
// tag it writes there is taken back.
void editBody(Workbench& wb, const EditorWindow& w, const Located& l)
{
    const TagSpan& start = l.element.startTag;
    const QString original = w.text().mid(start.start, start.end - start.start);
    // original starts with the five characters "<BODY" in some case. mid(5) keeps its attributes
    // and ">"; for example, "<body bgcolor=red>" keeps " bgcolor=red>". The page around it gives
    // the dialog the shape it reads.
    const QString page = QStringLiteral("</HEAD>\r\n<BODY") + original.mid(5) +
        QStringLiteral("\r\n</BODY>\r\n</HTML>");
    const auto read = ReadBodyColors(page);
    BodyFields shown;  // what the dialog shows at opening
    for (int i = 0; i < BodyColor::Count; ++i) {
        // The page colour is always marked as written, found or not, as the dialog shows it at
        // opening.
        shown.write[i] = read[i].found || i == BodyColor::Page;
        shown.colorText[i] = read[i].value.text;
    }
    const QString before = FirstStartTag(BodyTag(shown));
    BodyDialog dialog(wb.platform, page, wb.dialogParent);
    const std::optional<QString> result = dialogResult(wb, dialog);
    const QString after = result ? OldBodyTag(*result) : QString();
    // Empty when the dialog was cancelled or its result held no old-style body tag.
    if (after.isEmpty())
        return;
    const QString merged = MergeTag(original, before, after);
    if (merged != original)
        replaceBytes(wb.editor, w.bytePos(start.start), w.bytePos(start.end), merged);
}

}  // namespace

void EditTagAtCaret(Workbench& wb)
{
    EditorText& e = wb.editor;
    // One window serves both the search and the writing, so every bytePos below maps back through
    // it.
    const EditorWindow w(e, caretPos(e), SearchRadius);
    const Located l = locate(wb, w, caretPos(e));
    if (l.cancelled)
        return;
    // Elements edited whole rather than by their start tag.
    using WholeEditor = void (*)(Workbench&, const EditorWindow&, const Located&);
    const std::pair<TagDialog, WholeEditor> whole[] = {{TagDialog::List, editList},
                                                       {TagDialog::Body, editBody},
                                                       {TagDialog::Select, editSelect},
                                                       {TagDialog::Frameset, editFrameset},
                                                       {TagDialog::Table, editTable}};
    for (const auto& [dialog, edit] : whole) {
        if (l.dialog == dialog) {
            edit(wb, w, l);
            return;
        }
    }
    if (l.dialog == TagDialog::None) {
        tell(wb, QStringLiteral("Modifica tag"),
             QStringLiteral("Il cursore non si trova in un tag che si possa modificare."));
        return;
    }
    // Only start-tag kinds reach this point.
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    const QString original = w.text().mid(start.start, start.end - start.start);
    const bool textArea = l.tokens.name.compare(u"TEXTAREA", Qt::CaseInsensitive) == 0;
    // A text area's text lives between its tags and is read only when its end tag is known.
    const QString content = textArea && end.isValid()
        ? w.text().mid(start.end, end.start - start.end)
        : QString();
    // The tag the dialog would write for the unchanged tokens: the baseline MergeTag compares the
    // result against.
    const QString before = DialogStartTag(l.dialog, l.tokens, content);

    const std::unique_ptr<ResultDialog> dialog = makeDialog(wb, l.dialog, l.tokens, content);
    const std::optional<QString> result = dialogResult(wb, *dialog);
    if (!result)
        return;
    // For a cell or row, the dialog's table text holds several tags, and TableDialogTag takes the
    // one for the part being edited.
    const QString after = isTablePart(l.dialog) ? TableDialogTag(l.dialog, *result)
                                                : FirstStartTag(*result);
    if (after.isEmpty())
        return;
    // A text area's dialog also writes its text as VALUE: the content carries it.
    const QStringList ignored = textArea ? QStringList{QStringLiteral("VALUE")} : QStringList();
    const QString merged = MergeTag(original, before, after, ignored);
    // Outside text areas newContent equals content, so only the start tag can be rewritten.
    const QString newContent = textArea && end.isValid() ? writtenContent(*result, after) : content;
    // A changed text is written together with the merged start tag, from the tag's start to the
    // end tag's start, as one replacement.
    if (newContent != content && !newContent.isNull())
        replaceBytes(e, w.bytePos(start.start), w.bytePos(end.start), merged + newContent);
    else if (merged != original)
        replaceBytes(e, w.bytePos(start.start), w.bytePos(start.end), merged);
}

void GoToMatchingTag(Workbench& wb)
{
    EditorText& e = wb.editor;
    const long caret = caretPos(e);
    const EditorWindow w(e, caret, SearchRadius);
    const qsizetype at = w.indexOf(caret);
    // In a tag, the caret goes to its partner; between tags, it goes to the start tag of the
    // element around it.
    const TagSpan tag = TagAtCaret(w.text(), w.kinds(), at);
    TagSpan target;
    if (tag.isValid())
        target = MatchingTag(w.text(), w.kinds(), tag);
    else
        target = EnclosingElement(w.text(), w.kinds(), at).startTag;
    if (!target.isValid()) {
        tell(wb, QStringLiteral("Vai al tag corrispondente"),
             QStringLiteral("Nessun tag corrispondente vicino al cursore."));
        return;
    }
    // Inside the tag, after its "<": the same command comes back.
    MoveCaret(&e, w.bytePos(target.start + 1));
    e.setFocus();
}

void SelectElement(Workbench& wb)
{
    EditorText& e = wb.editor;
    // The window is centred on the selection's start, and every search looks around that start.
    const long from = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    const long to = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    const EditorWindow w(e, from, SearchRadius);
    const qsizetype at = w.indexOf(from);
    // With a selection, the element must hold all of it: look around its start.
    ElementSpan element = from == to ? ElementAtCaret(w.text(), w.kinds(), at)
                                     : EnclosingElement(w.text(), w.kinds(), at);
    // Steps outward while the element ends before the selection does. For example, a selection
    // from inside a B element to past its "</B>", within a P, moves up to the P.
    if (from != to && element.endTag.isValid() && w.bytePos(element.endTag.end) < to) {
        // Outwards, the end tags come from one pass over the window.
        const TagPartners partners(w.text(), w.kinds());
        // The loop stops at an element with no end tag, at the edge of what can be found, or once
        // the element covers the selection.
        while (element.isValid() && element.endTag.isValid() &&
               w.bytePos(element.endTag.end) < to) {
            const TagSpan start = EnclosingStartTag(w.text(), w.kinds(), element.startTag.start);
            element = {start, partners.endTagOf(start)};
        }
    }
    if (!element.isValid()) {
        tell(wb, QStringLiteral("Seleziona elemento"),
             QStringLiteral("Nessun elemento intorno al cursore."));
        return;
    }
    // An element with no end tag is selected as its start tag alone.
    const TagSpan& last = element.endTag.isValid() ? element.endTag : element.startTag;
    e.SendScintilla(QsciScintilla::SCI_SETSEL, w.bytePos(element.startTag.start),
                    w.bytePos(last.end));
    e.setFocus();
}
