#include "kit/EditorOps.h"

#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

UndoGroup::UndoGroup(QsciScintilla* editor)
    : editor_(editor)
{
    editor_->beginUndoAction();
}

UndoGroup::~UndoGroup()
{
    editor_->endUndoAction();
}

namespace {

using Piece = std::pair<long, long>;

// The pieces of the selection in document order; one for a plain selection.
std::vector<Piece> selectionPieces(const QsciScintilla* editor)
{
    const long count = editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONS);
    std::vector<Piece> pieces;
    for (long i = 0; i < count; ++i) {
        pieces.emplace_back(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONNSTART, i),
                            editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONNEND, i));
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

// The text of [start, end), by length.
QString rangeText(const QsciScintilla* editor, long start, long end)
{
    if (end <= start)
        return {};
    const auto* data = reinterpret_cast<const char*>(
        editor->SendScintilla(QsciScintilla::SCI_GETRANGEPOINTER, start, end - start));
    if (!data)
        return {};
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(data, end - start));
}

void placeCaret(QsciScintilla* editor, long caret)
{
    editor->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, caret);
    editor->ensureCursorVisible();
    editor->setFocus();
}

}  // namespace

long ReplaceRange(QsciScintillaBase* editor, long start, long end, const QByteArray& utf8)
{
    // Size the buffer once for a large text: a whole page replaced would otherwise grow it in
    // steps. A small one is left to the component's own growth, which keeps room to spare:
    // sizing the buffer exactly would copy the whole page again at the next small insertion.
    constexpr qsizetype LargeText = 1 << 20;
    if (utf8.size() >= LargeText) {
        const long needed = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH) - (end - start) +
            long(utf8.size()) + 1;
        editor->SendScintilla(QsciScintilla::SCI_ALLOCATE, static_cast<unsigned long>(needed));
    }
    editor->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, start, end);
    editor->SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()),
                          utf8.constData());
    return editor->SendScintilla(QsciScintilla::SCI_GETTARGETEND);
}

long ReplaceRange(QsciScintillaBase* editor, long start, long end, const QString& text)
{
    return ReplaceRange(editor, start, end, text.toUtf8());
}

void LoadText(QsciScintilla* editor, const QByteArray& utf8)
{
    // Neither the old text nor the loaded one is a step to take back: kept out of the undo
    // history, neither is held a second time there. The new text's room is made once, not
    // grown as it arrives, with the two bytes to spare that reading the text in place asks
    // for (one fewer and the first read would move the whole text into a larger room).
    editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 0L);
    editor->SendScintilla(QsciScintilla::SCI_CLEARALL);
    editor->SendScintilla(QsciScintilla::SCI_ALLOCATE, static_cast<unsigned long>(utf8.size()) + 2);
    editor->SendScintilla(QsciScintilla::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()),
                          utf8.constData());
    editor->SendScintilla(QsciScintilla::SCI_SETUNDOCOLLECTION, 1L);
    editor->SendScintilla(QsciScintilla::SCI_EMPTYUNDOBUFFER);
    FollowDocumentLineEnds(editor);
}

long CaretPosition(const QsciScintilla* editor)
{
    return editor->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
}

void MoveCaret(QsciScintilla* editor, long position)
{
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, position);
}

void MoveCaretToLine(QsciScintilla* editor, qint64 line, qint64 byteColumn, qint64 byteLength)
{
    using S = QsciScintilla;
    const auto send = [editor](unsigned int message, qint64 w = 0, qint64 l = 0) {
        return qint64(
            editor->SendScintilla(message, static_cast<unsigned long>(w), static_cast<long>(l)));
    };
    const qint64 target =
        std::clamp<qint64>(line, 1, std::max<qint64>(send(S::SCI_GETLINECOUNT), 1)) - 1;
    send(S::SCI_ENSUREVISIBLE, target);
    const qint64 start = send(S::SCI_POSITIONFROMLINE, target);
    const qint64 end = send(S::SCI_GETLINEENDPOSITION, target);
    const qint64 from = std::clamp(start + byteColumn, start, end);
    const qint64 to = std::clamp(from + byteLength, from, send(S::SCI_GETLENGTH));
    send(S::SCI_GOTOPOS, from);
    if (to > from)
        send(S::SCI_SETSEL, from, to);
    send(S::SCI_SCROLLCARET);
}

void FillIndicator(QsciScintilla* editor, int indicator, long from, long length)
{
    if (length <= 0)
        return;
    editor->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, indicator);
    editor->SendScintilla(QsciScintilla::SCI_INDICATORFILLRANGE, from, length);
}

void ClearIndicator(QsciScintilla* editor, int indicator, long from, long to)
{
    if (to <= from)
        return;
    editor->SendScintilla(QsciScintilla::SCI_SETINDICATORCURRENT, indicator);
    editor->SendScintilla(QsciScintilla::SCI_INDICATORCLEARRANGE, from, to - from);
}

QString DocumentText(const QsciScintilla* editor)
{
    const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto* data = reinterpret_cast<const char*>(
        editor->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    if (!data)
        return {};
    // A U+FEFF opening the text is text, not a mark to drop.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return utf8(QByteArrayView(data, length));
}

QString SelectedText(const QsciScintilla* editor)
{
    const std::vector<Piece> pieces = selectionPieces(editor);
    return pieces.empty() ? QString() : rangeText(editor, pieces[0].first, pieces[0].second);
}

QString TransformSelection(QsciScintilla* editor,
                           const std::function<QString(const QString&)>& transform)
{
    const std::vector<Piece> pieces = selectionPieces(editor);
    QString first;
    long caret = 0;
    {
        UndoGroup undo(editor);
        // From the last piece back, so the places of those before stay valid.
        for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
            const QString result = transform(rangeText(editor, it->first, it->second));
            caret = ReplaceRange(editor, it->first, it->second, result);
            first = result;
        }
    }
    placeCaret(editor, caret);
    return first;
}

void SurroundSelection(QsciScintilla* editor,
                       const std::function<std::pair<QString, QString>(bool empty)>& tagsFor)
{
    const std::vector<Piece> pieces = selectionPieces(editor);
    long caret = 0;
    {
        UndoGroup undo(editor);
        for (auto it = pieces.crbegin(); it != pieces.crend(); ++it) {
            const auto [before, after] = tagsFor(it->first == it->second);
            const long afterEnd = ReplaceRange(editor, it->second, it->second, after);
            const long beforeEnd = ReplaceRange(editor, it->first, it->first, before);
            caret = afterEnd + (beforeEnd - it->first);
        }
    }
    placeCaret(editor, caret);
}

void InsertAtSelection(QsciScintilla* editor, const QString& text)
{
    const std::vector<Piece> pieces = selectionPieces(editor);
    long caret = 0;
    {
        UndoGroup undo(editor);
        caret = ReplaceRange(editor, pieces[0].first, pieces[0].second, text);
    }
    placeCaret(editor, caret);
}

bool DocumentEquals(const QsciScintilla* editor, const QByteArray& utf8)
{
    const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    if (length != utf8.size())
        return false;
    const auto* data = reinterpret_cast<const char*>(
        editor->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    return length == 0 || (data && std::memcmp(data, utf8.constData(), size_t(length)) == 0);
}

LineEnd EditorLineEnd(const QsciScintilla* editor)
{
    switch (editor->eolMode()) {
    case QsciScintilla::EolUnix:
        return LineEnd::Lf;
    case QsciScintilla::EolMac:
        return LineEnd::Cr;
    case QsciScintilla::EolWindows:
        break;
    }
    return LineEnd::CrLf;
}

void SetEditorLineEnd(QsciScintilla* editor, LineEnd end)
{
    // Only the mode: the text keeps the line ends it has.
    switch (end) {
    case LineEnd::Lf:
        editor->setEolMode(QsciScintilla::EolUnix);
        break;
    case LineEnd::Cr:
        editor->setEolMode(QsciScintilla::EolMac);
        break;
    case LineEnd::CrLf:
        editor->setEolMode(QsciScintilla::EolWindows);
        break;
    }
}

void FollowDocumentLineEnds(QsciScintilla* editor)
{
    const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto* data = reinterpret_cast<const char*>(
        editor->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    SetEditorLineEnd(editor, DominantLineEnd(QByteArrayView(data, data ? length : 0)));
}

void ReplaceDocument(QsciScintilla* editor, const QByteArray& utf8)
{
    // Only the part between the first and the last difference is replaced: a rewrite near the
    // top (a style block, a body tag) then costs the component, its undo history and its
    // colouring that part, not two whole pages. Both ends fall between characters.
    const long length = editor->SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const auto* old = reinterpret_cast<const char*>(
        editor->SendScintilla(QsciScintilla::SCI_GETCHARACTERPOINTER));
    long head = 0;
    long tail = 0;
    if (old) {
        const long common = std::min<long>(length, utf8.size());
        head = long(std::mismatch(old, old + common, utf8.constData()).first - old);
        const auto isContinuation = [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        };
        while (head > 0 && head < length && isContinuation(old[head]))
            --head;
        const char* newEnd = utf8.constData() + utf8.size();
        while (tail < common - head && old[length - 1 - tail] == newEnd[-1 - tail])
            ++tail;
        while (tail > 0 && isContinuation(old[length - tail]))
            --tail;
    }
    {
        UndoGroup undo(editor);
        ReplaceRange(editor, head, length - tail, utf8.mid(head, utf8.size() - head - tail));
    }
    MoveCaret(editor, 0);
}

void SelectAllOnFocus(QsciScintilla* editor)
{
    editor->selectAll(true);
}
