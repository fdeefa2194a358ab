#include "tagedit/TagEditCommands.h"

#include "core/TagMatching.h"
#include "core/TagTokens.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/TagEditors.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"
#include "tagedit/EditorWindow.h"

#include <QAction>
#include <QMenu>
#include <optional>
#include <vector>

namespace {

// How far around the caret the element is looked for, in bytes.
constexpr long SearchRadius = 64 * 1024;

long caretPos(EditorText& e)
{
    return CaretPosition(&e);
}

void tell(Workbench& wb, const QString& title, const QString& text)
{
    wb.platform.messageBox(wb.dialogParent, title, text, Platform::Icon::Information,
                           Platform::Buttons::Ok);
}

void replaceBytes(EditorText& e, long from, long to, const QString& text)
{
    ReplaceRange(&e, from, to, text);
    MoveCaret(&e, from);
}

struct Located {
    ElementSpan element;
    TagTokens tokens;
    const TagEditors::Entry* editor = nullptr;
    bool cancelled = false;  // the author left the choice of the enclosing element
};

Located located(const Workbench& wb, const EditorWindow& w, const ElementSpan& element)
{
    Located l;
    l.element = element;
    if (!element.isValid())
        return l;
    const TagSpan& s = element.startTag;
    l.tokens = TokenizeTag(QStringView(w.text()).mid(s.start, s.end - s.start));
    l.editor = wb.tagEditors.find(l.tokens);
    return l;
}

// Inside a cell, say, the author says which of the cell, its row and its table the dialog edits.
Located chooseAlternative(Workbench& wb, const EditorWindow& w, const Located& found)
{
    const qsizetype from = found.element.startTag.start;
    QList<Located> parts{found};
    for (const QString& name : found.editor->alternatives)
        parts << located(wb, w, EnclosingElement(w.text(), w.kinds(), from, {name}));
    QMenu menu(wb.dialogParent);
    menu.setObjectName(QStringLiteral("TablePartMnu"));
    QAction* chosen = nullptr;
    for (const Located& part : parts) {
        if (!part.element.isValid())
            continue;
        QAction* a = menu.addAction(QStringLiteral("Modifica <") + part.tokens.name.toUpper() +
                                    QStringLiteral(">"));
        QObject::connect(a, &QAction::triggered, &menu, [&chosen, a] { chosen = a; });
    }
    EditorText& e = wb.editor;
    const long caret = caretPos(e);
    const QPoint at(int(e.SendScintilla(QsciScintilla::SCI_POINTXFROMPOSITION, 0UL, caret)),
                    int(e.SendScintilla(QsciScintilla::SCI_POINTYFROMPOSITION, 0UL, caret)));
    wb.platform.popupMenu(menu, e.viewport()->mapToGlobal(at));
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
    // Elements found only from their own tags (the page body: the whole page is its content).
    const TagSpan tag = TagAtCaret(w.text(), w.kinds(), w.indexOf(caret));
    if (tag.isValid() && wb.tagEditors.names(true).contains(tag.name.toUpper())) {
        const TagSpan partner = MatchingTag(w.text(), w.kinds(), tag);
        const Located own = located(
            wb, w, tag.endTag ? ElementSpan{partner, tag} : ElementSpan{tag, partner});
        if (own.element.isValid())
            return own;
    }
    const Located l = located(
        wb, w, ElementAtCaret(w.text(), w.kinds(), w.indexOf(caret), wb.tagEditors.names(false)));
    if (l.editor && !l.editor->alternatives.isEmpty())
        return chooseAlternative(wb, w, l);
    return l;
}

// The element as its editor sees it: views into the window.
TagElement elementOf(const EditorWindow& w, const Located& l)
{
    const QStringView text(w.text());
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    TagElement element;
    element.tokens = l.tokens;
    element.startTag = text.mid(start.start, start.end - start.start);
    if (end.isValid()) {
        element.content = text.mid(start.end, end.start - start.end);
        element.endTag = text.mid(end.start, end.end - end.start);
        element.whole = text.mid(start.start, end.end - start.start);
    } else {
        element.whole = element.startTag;
    }
    return element;
}

// Makes the editor's change, the pieces from the end backwards so that the earlier positions
// hold, as one undo step; only pieces that differ are written.
void apply(EditorText& e, const EditorWindow& w, const Located& l, const TagElement& element,
           const TagElementEdit& edit)
{
    const TagSpan& start = l.element.startTag;
    const TagSpan& end = l.element.endTag;
    struct Piece {
        const std::optional<QString>* text;
        QStringView now;
        qsizetype from;
        qsizetype to;
    };
    std::vector<Piece> pieces;
    if (edit.element) {
        pieces.push_back(
            {&edit.element, element.whole, start.start, end.isValid() ? end.end : start.end});
    } else {
        if (end.isValid()) {
            pieces.push_back({&edit.endTag, element.endTag, end.start, end.end});
            pieces.push_back({&edit.content, element.content, start.end, end.start});
        }
        pieces.push_back({&edit.startTag, element.startTag, start.start, start.end});
    }
    bool any = false;
    for (const Piece& p : pieces)
        any = any || (*p.text && **p.text != p.now);
    if (!any)
        return;
    const UndoGroup step(&e);
    for (const Piece& p : pieces) {
        if (*p.text && **p.text != p.now)
            replaceBytes(e, w.bytePos(p.from), w.bytePos(p.to), **p.text);
    }
}

}  // namespace

void EditTagAtCaret(Workbench& wb)
{
    EditorText& e = wb.editor;
    const EditorWindow w(e, caretPos(e), SearchRadius);
    const Located l = locate(wb, w, caretPos(e));
    if (l.cancelled)
        return;
    if (!l.editor) {
        tell(wb, QStringLiteral("Modifica tag"),
             QStringLiteral("Il cursore non si trova in un tag che si possa modificare."));
        return;
    }
    const TagElement element = elementOf(w, l);
    const std::optional<TagElementEdit> edit = l.editor->edit(wb, element);
    if (edit)
        apply(e, w, l, element, *edit);
}

void GoToMatchingTag(Workbench& wb)
{
    EditorText& e = wb.editor;
    const long caret = caretPos(e);
    const EditorWindow w(e, caret, SearchRadius);
    const qsizetype at = w.indexOf(caret);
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
    const long from = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    const long to = e.SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    const EditorWindow w(e, from, SearchRadius);
    const qsizetype at = w.indexOf(from);
    // With a selection, the element must hold all of it: look around its start.
    ElementSpan element = from == to ? ElementAtCaret(w.text(), w.kinds(), at)
                                     : EnclosingElement(w.text(), w.kinds(), at);
    if (from != to && element.endTag.isValid() && w.bytePos(element.endTag.end) < to) {
        // Outwards, the end tags come from one pass over the window.
        const TagPartners partners(w.text(), w.kinds());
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
    const TagSpan& last = element.endTag.isValid() ? element.endTag : element.startTag;
    e.SendScintilla(QsciScintilla::SCI_SETSEL, w.bytePos(element.startTag.start),
                    w.bytePos(last.end));
    e.setFocus();
}
