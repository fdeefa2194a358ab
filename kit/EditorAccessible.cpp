/*
 * Exposes the Scintilla editor to assistive tools as an editable text whose accessible offsets
 * count UTF-16 code units, while Scintilla positions count UTF-8 bytes. offsetOf and positionOf
 * convert between the two through Scintilla's UTF-16 line index, and every text, selection, caret
 * and geometry method goes through them. The static hooks textInserting, textDeleting and
 * caretMoved take the editor and look up its interface only while accessibility is active or an
 * event sink is set, then send insert, remove and cursor events. An insertion is held in
 * insertion_ until its text is in the document. factory creates the interface for EditorText
 * widgets only.
 */
#include "kit/EditorAccessible.h"

#include "kit/EditorOps.h"
#include "kit/EditorText.h"

#include <Qsci/qsciscintillabase.h>
#include <QAccessible>

namespace {

// When set, events go to this sink instead of to Qt's accessibility system, and interfaces are
// looked up even while no assistive tool is active.
EditorAccessible::EventSink eventSink = nullptr;

EditorAccessible* listeningInterface(QsciScintillaBase* editor)
{
    // Returns early so no interface is created while nothing listens; dynamic_cast gives null for
    // an interface of another class.
    if (!eventSink && !QAccessible::isActive())
        return nullptr;
    return dynamic_cast<EditorAccessible*>(QAccessible::queryAccessibleInterface(editor));
}

void announce(QAccessibleEvent& event)
{
    if (eventSink)
        eventSink(&event);
    else
        QAccessible::updateAccessibility(&event);
}

}  // namespace

EditorAccessible::EditorAccessible(QsciScintillaBase* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText)
{
}

void EditorAccessible::setEventSink(EventSink sink)
{
    // The sink is process-wide, shared by every editor.
    eventSink = sink;
}

QAccessibleInterface* EditorAccessible::factory(const QString& className, QObject* object)
{
    // The class name must match exactly, so a subclass of EditorText, whose class name differs,
    // gets no interface here.
    if (className != QLatin1String(EditorText::staticMetaObject.className()))
        return nullptr;
    auto* editor = qobject_cast<EditorText*>(object);
    return editor ? new EditorAccessible(editor) : nullptr;
}

void EditorAccessible::textInserting(QsciScintillaBase* editor, long position, long length)
{
    EditorAccessible* self = listeningInterface(editor);
    if (!self)
        return;
    // The text is not in the document yet: it is read and announced once it is, before the
    // next change or caret move, or when the editor is next idle.
    self->announceInsertion();
    // A byte span of text still to come: 3 bytes inserted at 10 give 10 to 13. It replaces any
    // older span, which the call just above has announced.
    self->insertion_ = {position, position + length};
    // Queued on the editor, so the call is dropped if the editor is destroyed first, and it looks
    // the interface up afresh when it runs.
    QMetaObject::invokeMethod(
        editor,
        [editor] {
            if (EditorAccessible* listening = listeningInterface(editor))
                listening->announceInsertion();
        },
        Qt::QueuedConnection);
}

void EditorAccessible::announceInsertion()
{
    // An empty span means nothing is pending, so the second of two calls (the queued one or the
    // next hook) does nothing.
    if (insertion_.end <= insertion_.start)
        return;
    const Span span = insertion_;
    // Cleared before reading, so the span is announced only once.
    insertion_ = {};
    int start = 0, end = 0;
    // Converted to UTF-16 offsets only now, once the inserted text is in the document.
    const QString inserted = spanText(span, &start, &end);
    QAccessibleTextInsertEvent event(editor(), start, inserted);
    announce(event);
}

void EditorAccessible::textDeleting(QsciScintillaBase* editor, long position, long length)
{
    EditorAccessible* self = listeningInterface(editor);
    if (!self)
        return;
    // A pending insertion is announced first, so the events keep the order of the changes.
    self->announceInsertion();
    // Offsets are taken before the deletion, while the text still exists and can be quoted in the
    // event.
    const int start = int(self->offsetOf(position));
    const int end = int(self->offsetOf(position + length));
    QAccessibleTextRemoveEvent event(editor, start, self->text(start, end));
    announce(event);
}

void EditorAccessible::caretMoved(QsciScintillaBase* editor)
{
    EditorAccessible* self = listeningInterface(editor);
    if (!self)
        return;
    self->announceInsertion();
    const int caret = self->cursorPosition();
    // A repeated notification for the same offset announces nothing; the last offset is kept per
    // interface.
    if (caret == self->lastCaretOffset_)
        return;
    self->lastCaretOffset_ = caret;
    QAccessibleTextCursorEvent event(editor, caret);
    announce(event);
}

QsciScintillaBase* EditorAccessible::editor() const
{
    return static_cast<QsciScintillaBase*>(widget());
}

long EditorAccessible::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return editor()->SendScintilla(message, wParam, lParam);
}

long EditorAccessible::length() const
{
    return send(QsciScintillaBase::SCI_GETLENGTH);
}

long EditorAccessible::offsetOf(long position) const
{
    // The index belongs to the document and goes with it; it is never released because this
    // interface can outlive the component it would have to be released through.
    if (!indexed_) {
        send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
             QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
        indexed_ = true;
    }
    // A position out of range is clamped to the document first.
    position = qBound(0L, position, length());
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    // The line start's UTF-16 offset plus the code units from the line start to the position: at
    // byte 10, on a line starting at byte 6 with offset 4 and holding "é" and two ASCII letters in
    // those four bytes, the result is 4 + 3 = 7.
    return send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16) +
        send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, position);
}

long EditorAccessible::positionOf(int offset) const
{
    const long count = characterCount();
    // A negative offset means the end, and an offset past the end is capped at it.
    const long wanted = offset < 0 ? count : qMin<long>(offset, count);
    const long line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, wanted,
                           QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    const long lineOffset = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                                 QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    // Moves forward by the remaining code units from the line's start; a negative result falls
    // back to the document's end.
    const long position = send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, lineStart,
                               wanted - lineOffset);
    return position < 0 ? length() : position;
}

QAccessible::State EditorAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    st.selectableText = true;
    st.multiLine = true;
    // Read-only and editable exclude each other and follow the editor's read-only flag at each
    // call.
    if (send(QsciScintillaBase::SCI_GETREADONLY))
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

void* EditorAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Only selection 0 exists; an empty selection counts as none, and both offsets stay 0.
    if (selectionIndex != 0 || selectionCount() == 0)
        return;
    *startOffset = int(offsetOf(send(QsciScintillaBase::SCI_GETSELECTIONSTART)));
    *endOffset = int(offsetOf(send(QsciScintillaBase::SCI_GETSELECTIONEND)));
}

int EditorAccessible::selectionCount() const
{
    return send(QsciScintillaBase::SCI_GETSELECTIONEMPTY) ? 0 : 1;
}

void EditorAccessible::addSelection(int startOffset, int endOffset)
{
    // Adding replaces the one selection.
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        send(QsciScintillaBase::SCI_SETEMPTYSELECTION, send(QsciScintillaBase::SCI_GETCURRENTPOS));
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        send(QsciScintillaBase::SCI_SETSEL, positionOf(startOffset), positionOf(endOffset));
}

int EditorAccessible::cursorPosition() const
{
    return int(offsetOf(send(QsciScintillaBase::SCI_GETCURRENTPOS)));
}

void EditorAccessible::setCursorPosition(int position)
{
    send(QsciScintillaBase::SCI_GOTOPOS, positionOf(position));
}

QString EditorAccessible::text(int startOffset, int endOffset) const
{
    const long start = positionOf(startOffset);
    const long end = positionOf(endOffset);
    if (end <= start)
        return QString();
    // One spare byte for the terminating zero that SCI_GETTEXTRANGE writes; the string is then
    // built from the range's length only.
    QByteArray bytes(end - start + 1, '\0');
    editor()->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, start, end, bytes.data());
    return QString::fromUtf8(bytes.constData(), end - start);
}

// The piece of text of the given kind around a position. A source editor has no sentences or
// paragraphs of its own: both are the line, with its line break, as for a line.
EditorAccessible::Span EditorAccessible::unitAt(long position,
                                                QAccessible::TextBoundaryType type) const
{
    // The next character's position, so a character unit spans all its UTF-8 bytes.
    const long after = send(QsciScintillaBase::SCI_POSITIONAFTER, position);
    switch (type) {
    case QAccessible::CharBoundary:
        return {position, after};
    case QAccessible::WordBoundary: {
        // With word characters only, a position outside a word gives start equal to end, and the
        // unit falls back to the one character there.
        const long start = send(QsciScintillaBase::SCI_WORDSTARTPOSITION, position, 1);
        const long end = send(QsciScintillaBase::SCI_WORDENDPOSITION, position, 1);
        if (start == end)
            return {position, after};
        return {start, end};
    }
    case QAccessible::NoBoundary:
        // No boundary means the whole document.
        return {0, length()};
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        break;
    }
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    // From the line's start to the start of the next line, so the line break is part of the unit.
    return {send(QsciScintillaBase::SCI_POSITIONFROMLINE, line),
            send(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1)};
}

QString EditorAccessible::spanText(Span span, int* startOffset, int* endOffset) const
{
    *startOffset = int(offsetOf(span.start));
    *endOffset = int(offsetOf(span.end));
    return text(*startOffset, *endOffset);
}

QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    // An offset past the text gives an empty string with both offsets at -1; an offset equal to
    // the count is allowed.
    if (offset > characterCount())
        return QString();
    return spanText(unitAt(positionOf(offset), boundaryType), startOffset, endOffset);
}

QString EditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    if (offset > characterCount() || boundaryType == QAccessible::NoBoundary)
        return QString();
    const Span at = unitAt(positionOf(offset), boundaryType);
    // Nothing comes before a unit that starts at the beginning of the document.
    if (at.start <= 0)
        return QString();
    // One character back from the unit's start lands in the previous unit.
    const long before = send(QsciScintillaBase::SCI_POSITIONBEFORE, at.start);
    return spanText(unitAt(before, boundaryType), startOffset, endOffset);
}

QString EditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = -1;
    if (offset > characterCount() || boundaryType == QAccessible::NoBoundary)
        return QString();
    const Span at = unitAt(positionOf(offset), boundaryType);
    // Nothing follows a unit that reaches the end; otherwise the next unit begins where this one
    // ends.
    if (at.end >= length())
        return QString();
    return spanText(unitAt(at.end, boundaryType), startOffset, endOffset);
}

int EditorAccessible::characterCount() const
{
    // The document's byte length converted gives its length in UTF-16 code units.
    return int(offsetOf(length()));
}

QRect EditorAccessible::characterRect(int offset) const
{
    const long position = positionOf(offset);
    // The width runs to the next character and is at least 1, so a spot without width, such as a
    // line end, still gets a rectangle.
    const long next = send(QsciScintillaBase::SCI_POSITIONAFTER, position);
    const int x = int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, position));
    const int y = int(send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, position));
    const int nextX = int(send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, next));
    const int height = int(send(QsciScintillaBase::SCI_TEXTHEIGHT,
                                send(QsciScintillaBase::SCI_LINEFROMPOSITION, position)));
    QRect rect(x, y, qMax(1, nextX - x), height);
    // Scintilla's points are relative to the viewport and are mapped to screen coordinates, as the
    // accessible API expects.
    rect.moveTo(editor()->viewport()->mapToGlobal(rect.topLeft()));
    return rect;
}

int EditorAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint p = editor()->viewport()->mapFromGlobal(point);
    // A point not close to any character gives -1, passed on unchanged.
    const long position = send(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, p.x(), p.y());
    return position < 0 ? -1 : int(offsetOf(position));
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // SCI_SCROLLRANGE gives priority to its second position, here the start of the range.
    send(QsciScintillaBase::SCI_SCROLLRANGE, positionOf(endIndex), positionOf(startIndex));
}

QString EditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The colouring is a reading aid for the sighted, not part of the text: no attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void EditorAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void EditorAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void EditorAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    // A read-only editor ignores edits from assistive tools entirely.
    if (send(QsciScintillaBase::SCI_GETREADONLY))
        return;
    // ReplaceRange takes byte positions, so both offsets are converted first.
    ReplaceRange(editor(), positionOf(startOffset), positionOf(endOffset), text);
}
