/*
 * Shows a completion list for the markup being typed at the caret. keyPress only notes a trigger
 * key, or a key that narrows an open list; afterKey, run on the editor's keyPressed signal, then
 * opens or narrows the list. placeAt reads styled text around the caret to decide what is being
 * completed and the word's byte range, and accept replaces that range with the chosen item. The
 * page doctype is cached in doctype_ and dropped by edits near the top. The open list's state sits
 * in items_, shown_, kind_, start_ and tail_, and close resets all of it. Focus loss, a mouse
 * press, an edit before the word, or the word scrolling out of view closes the list.
 */
#include "tagedit/Completion.h"

#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/EventHook.h"
#include "tagedit/AutoClose.h"
#include "tagedit/CompletionPopup.h"
#include "tagedit/EditorWindow.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

using S = QsciScintilla;

// A tag being typed is short: the context is read this far around the caret.
constexpr long ContextRadius = 2048;
// Colouring brought up to the caret before the styles are read, when the line so far is no
// longer than this; a longer one is left to the drawing, which colours it anyway.
constexpr long ColouriseReach = 16 * 1024;
// A change before this byte may change the doctype.
constexpr long DoctypeBytes = DoctypeReach * 4;

bool isTrigger(QChar c)
{
    return c == u'<' || c == u'/' || c == u' ' || c == u'=' || c == u'"' || c == u'\'' || c == u'&';
}

// A character that goes on with the word the list is narrowed by.
bool continuesWord(CompletionKind kind, QChar c)
{
    // Outside ASCII letters and digits, only "-", "_", ":" and "." carry the word on, and never in
    // an entity. So "." ends an entity word but carries on a tag name.
    if (c.unicode() >= 0x80 || !c.isLetterOrNumber())
        return kind != CompletionKind::Entity && (c == u'-' || c == u'_' || c == u':' || c == u'.');
    return true;
}

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
        key == Qt::Key_AltGr || key == Qt::Key_Meta || key == Qt::Key_CapsLock ||
        key == Qt::Key_NumLock;
}

// How far an arrow or page key moves in the list.
int rowsMovedBy(int key)
{
    // With VisibleRows rows on show, a page moves one row fewer.
    constexpr int Page = CompletionPopup::VisibleRows - 1;
    switch (key) {
    case Qt::Key_Up:
        return -1;
    case Qt::Key_Down:
        return 1;
    case Qt::Key_PageUp:
        return -Page;
    default:
        // PageDown is the only key left that reaches here.
        return Page;
    }
}

long utf8Length(QStringView text)
{
    return long(text.toUtf8().size());
}

}  // namespace

CompletionBehaviour::CompletionBehaviour(EditorText& editor, std::function<bool()> automatic,
                                         std::function<bool()> autoClose)
    : editor_(editor)
    , popup_(new CompletionPopup(editor.viewport()))
    , automatic_(std::move(automatic))
    , autoClose_(std::move(autoClose))
{
    connect(&editor_, &EditorText::keyPressed, this, &CompletionBehaviour::afterKey);
    connect(popup_, &CompletionPopup::chosen, this, &CompletionBehaviour::accept);
    connect(&editor_, &QsciScintillaBase::SCN_MODIFIED, this, [this](int position, int type) {
        // Only the before-insert and before-delete notices are acted on, so the state is reset
        // ahead of the change.
        if (!(type & (S::SC_MOD_BEFOREINSERT | S::SC_MOD_BEFOREDELETE)))
            return;
        if (position < DoctypeBytes)
            doctype_.reset();
        // A change before the word (a new page, an undo) leaves nothing to complete.
        if (isOpen() && position < start_)
            close();
    });
    connect(&editor_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        // Repositioning waits for the event loop instead of running inside the update notice.
        if (isOpen() && (updated & (S::SC_UPDATE_V_SCROLL | S::SC_UPDATE_H_SCROLL)))
            QTimer::singleShot(0, this, &CompletionBehaviour::reposition);
    });
    new EventHook(&editor_, [this](QEvent* e) {
        if (e->type() == QEvent::FocusOut)
            close();
    });
    new EventHook(editor_.viewport(), [this](QEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            close();
    });
}

bool CompletionBehaviour::isOpen() const
{
    return !popup_->isHidden();
}

bool CompletionBehaviour::keyPress(QKeyEvent& event)
{
    // An open list sees each key first.
    if (isOpen() && listKey(event))
        return true;
    const QString typed = event.text();
    if (typed.size() == 1 && isTrigger(typed[0]) &&
        !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
        pendingTrigger_ = typed[0];
    return false;
}

// The keys of the open list; true for one it takes.
bool CompletionBehaviour::listKey(QKeyEvent& event)
{
    // The keypad modifier is ignored, so keypad arrows and Enter count as plain keys.
    const bool plain = (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (!plain)
            break;
        popup_->step(rowsMovedBy(event.key()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        if (!plain)
            break;
        accept();
        return true;
    case Qt::Key_Escape:
        if (!plain)
            break;
        close();
        return true;
    case Qt::Key_Backspace:
        // Backspace still reaches the editor; the narrowing happens in afterKey.
        pendingNarrow_ = true;
        return false;
    default:
        if (isModifierKey(event.key()))
            return false;
        break;
    }
    const QString typed = event.text();
    if (typed.size() == 1 && !(event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) &&
        continuesWord(kind_, typed[0])) {
        pendingNarrow_ = true;
        return false;
    }
    // Any other key closes the list and still reaches the editor.
    close();
    return false;
}

void CompletionBehaviour::afterKey()
{
    // An open list is narrowed first. A trigger typed while it is open is then ignored, because of
    // the isOpen test below.
    if (std::exchange(pendingNarrow_, false) && isOpen())
        narrow();
    const QChar trigger = std::exchange(pendingTrigger_, QChar());
    if (trigger.isNull() || isOpen() || !automatic_())
        return;
    // With auto-close on, "/" is left to its end tag completion.
    if (trigger == u'/' && autoClose_())
        return;  // auto-close has written the end tag
    open(true);
}

bool CompletionBehaviour::showAtCaret()
{
    // An explicit request opens even in the middle of a word, unlike typing.
    close();
    return open(false);
}

void CompletionBehaviour::styleUpTo(long caret)
{
    const long styled = editor_.SendScintilla(S::SCI_GETENDSTYLED);
    // Text already styled up to the caret needs nothing.
    if (styled >= caret)
        return;
    const long lineStart = editor_.SendScintilla(
        S::SCI_POSITIONFROMLINE, editor_.SendScintilla(S::SCI_LINEFROMPOSITION, styled));
    // Measured from the start of the first unstyled line. With that line starting at 900 and the
    // caret at 20000, 19100 is over 16384, so no colouring happens.
    if (caret - lineStart <= ColouriseReach)
        editor_.SendScintilla(S::SCI_COLOURISE, styled, caret);
}

CompletionBehaviour::Place CompletionBehaviour::placeAt(long caret)
{
    styleUpTo(caret);
    const HtmlDoctype page = doctype();
    const EditorWindow near(editor_, caret, ContextRadius);
    // The positions stay -1 until a valid context gives them.
    Place p{DecideCompletion(near.text(), near.kinds(), near.indexOf(caret), page), -1, -1};
    const EditorWindow* window = &near;
    std::optional<EditorWindow> wide;
    if (p.context.kind == CompletionKind::EndTag) {
        // The element to close may have opened far before.
        wide.emplace(editor_, caret, AutoCloseBehaviour::SearchRadius);
        // The decision is made again on the wider text, and its window supplies the byte positions
        // below.
        p.context = DecideCompletion(wide->text(), wide->kinds(), wide->indexOf(caret), page);
        window = &*wide;
    }
    if (p.context.isValid()) {
        // Indices in the window are turned into byte positions in the document.
        p.start = window->bytePos(p.context.start);
        p.end = window->bytePos(p.context.end);
    }
    return p;
}

HtmlDoctype CompletionBehaviour::doctype()
{
    if (!doctype_) {
        const long length = editor_.SendScintilla(S::SCI_GETLENGTH);
        const long to = std::min(length, DoctypeBytes);
        // The first DoctypeBytes bytes, or the whole document if it is shorter, plus one byte for
        // the NUL that Scintilla writes.
        QByteArray top(to + 1, '\0');
        struct {
            long cpMin;
            long cpMax;
            char* text;
        } range{0, to, top.data()};
        editor_.SendScintilla(S::SCI_GETTEXTRANGE, 0UL, &range);
        top.chop(1);
        // Kept until an edit before DoctypeBytes resets it.
        doctype_ = DoctypeOfPage(QString::fromUtf8(top));
    }
    return *doctype_;
}

bool CompletionBehaviour::open(bool typing)
{
    if (editor_.isReadOnly() || editor_.hasSelectedText())
        return false;
    const long caret = CaretPosition(&editor_);
    const Place p = placeAt(caret);
    // While typing, a list opens only where the key starts a word.
    if (!p.context.isValid() || (typing && !p.context.typed.isEmpty()))
        return false;
    // Items for the whole context; narrowTo then filters them by the typed prefix.
    items_ = CompletionItems(p.context, doctype());
    kind_ = p.context.kind;
    start_ = p.start;
    // Bytes of the word after the caret: with the caret in "hr|ef" this is 2, so accept replaces
    // all of "href".
    tail_ = p.end - caret;
    return narrowTo(p.context.typed);
}

bool CompletionBehaviour::narrowTo(const QString& typed)
{
    shown_ = NarrowItems(items_, typed, kind_);
    // When nothing matches the prefix, the list closes and the call reports false.
    if (shown_.isEmpty()) {
        close();
        return false;
    }
    QStringList labels, details;
    int current = 0;
    for (const CompletionItem& i : shown_) {
        // A label equal to the typed text becomes current, the last such one if there are several;
        // otherwise the first row is current.
        if (i.label == typed)
            current = int(labels.size());
        labels.append(i.label);
        details.append(i.detail);
    }
    popup_->setFont(editor_.editorFont());
    popup_->showItems(labels, details, current);
    reposition();
    return true;
}

void CompletionBehaviour::narrow()
{
    const long caret = CaretPosition(&editor_);
    // The caret moving back before the word, for example by Backspace, ends the list.
    if (caret < start_) {
        close();
        return;
    }
    const Place p = placeAt(caret);
    // A change of kind or start means a different word is now under the caret.
    if (p.context.kind != kind_ || p.start != start_) {
        close();
        return;
    }
    tail_ = p.end - caret;
    narrowTo(p.context.typed);
}

void CompletionBehaviour::accept()
{
    const int row = popup_->currentRow();
    // With no current row, nothing is chosen and the list just closes.
    if (row < 0 || row >= shown_.size()) {
        close();
        return;
    }
    const CompletionItem item = shown_[row];
    // Copied first, because close resets start_ and tail_.
    const long start = start_;
    const long end = CaretPosition(&editor_) + tail_;
    close();
    {
        const UndoGroup step(&editor_);
        ReplaceRange(&editor_, start, end, item.text);
    }
    // The caret may pass over what stood after the word (a quote, ";", ">"): one byte each.
    const qsizetype inside = std::min(item.caret, item.text.size());
    MoveCaret(&editor_,
              start + utf8Length(QStringView(item.text).left(inside)) + long(item.caret - inside));
    // The list opens again at the new caret, at once.
    if (item.opensValues)
        open(false);
}

void CompletionBehaviour::close()
{
    popup_->hide();
    items_.clear();
    shown_.clear();
    kind_ = CompletionKind::None;
    // -1 marks that no word is being completed.
    start_ = -1;
    tail_ = 0;
}

void CompletionBehaviour::reposition()
{
    if (!isOpen())
        return;
    const long line = editor_.SendScintilla(S::SCI_LINEFROMPOSITION, start_);
    const int x = int(editor_.SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, start_));
    const int y = int(editor_.SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, start_));
    const int height = int(editor_.SendScintilla(S::SCI_TEXTHEIGHT, line));
    // The whole line is above the top, or its top is below the viewport.
    if (y + height <= 0 || y >= editor_.viewport()->height()) {
        close();  // the word went out of sight
        return;
    }
    // The popup is placed at the start of the word, not at the caret.
    popup_->place(x, y, height);
}
