#pragma once

#include <QAccessibleWidget>

class QsciScintillaBase;

// What a screen reader sees of the document editor: its text, caret, selection and changes.
// QScintilla's own interface counts the characters from the start of the document for every
// change and every caret move, whether or not a reader is listening; on a 10 MB page that is
// most of the cost of a key. Here offsets come from the component's per-line index of UTF-16
// units, allocated only when a reader first asks, and events are sent only while one listens.
// Offsets are UTF-16 units, as in a QString.
class EditorAccessible final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit EditorAccessible(QsciScintillaBase* editor);

    // For QAccessible::installFactory: answers for the document editor's class only.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    // Called by the editor just before a change and after the caret or selection moved; they
    // cost nothing while no reader listens.
    static void textInserting(QsciScintillaBase* editor, long position, long length);
    static void textDeleting(QsciScintillaBase* editor, long position, long length);
    static void caretMoved(QsciScintillaBase* editor);

    // Where the events go: null for the platform's reader bridge, which listens only while a
    // reader runs; a test's recorder gets them always (a headless run has no reader).
    using EventSink = void (*)(QAccessibleEvent* event);
    static void setEventSink(EventSink sink);

    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    struct Span {
        long start;
        long end;
    };
    QsciScintillaBase* editor() const;
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    long length() const;
    long offsetOf(long position) const;
    long positionOf(int offset) const;
    Span unitAt(long position, QAccessible::TextBoundaryType type) const;
    QString spanText(Span span, int* startOffset, int* endOffset) const;
    void announceInsertion();

    Span insertion_ = {0, 0};
    mutable bool indexed_ = false;
    int lastCaretOffset_ = -1;
};
