#include "kit/EditorOps.h"

#include "core/AppState.h"

#include <Qsci/qsciscintilla.h>
#include <QEvent>
#include <QLineEdit>
#include <QStringDecoder>
#include <QTimer>
#include <algorithm>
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

// Replaces the target range by `text`, handed over with its length (a NUL character stays).
// Returns the end of the new text.
long replaceTarget(QsciScintilla* editor, long start, long end, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    editor->SendScintilla(QsciScintilla::SCI_SETTARGETRANGE, start, end);
    editor->SendScintilla(QsciScintilla::SCI_REPLACETARGET, static_cast<unsigned long>(utf8.size()),
                          utf8.constData());
    return editor->SendScintilla(QsciScintilla::SCI_GETTARGETEND);
}

// A block or multiple selection loses the text of every piece, and the new text goes where
// the first piece began: the whole range from the first to the last piece would take the text
// between the pieces with it. Returns that place.
long clearPieces(QsciScintilla* editor)
{
    const long count = editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONS);
    std::vector<std::pair<long, long>> pieces;
    for (long i = 0; i < count; ++i) {
        pieces.emplace_back(editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONNSTART, i),
                            editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONNEND, i));
    }
    std::sort(pieces.begin(), pieces.end());
    for (auto it = pieces.crbegin(); it != pieces.crend(); ++it)
        editor->SendScintilla(QsciScintilla::SCI_DELETERANGE, it->first, it->second - it->first);
    return pieces.front().first;
}

}  // namespace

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

void InsertAtSelection(QsciScintilla* editor, const QString& text)
{
    long start = editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONSTART);
    long end = editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONEND);
    long caret = 0;
    {
        UndoGroup undo(editor);
        if (editor->SendScintilla(QsciScintilla::SCI_SELECTIONISRECTANGLE) ||
            editor->SendScintilla(QsciScintilla::SCI_GETSELECTIONS) > 1)
            start = end = clearPieces(editor);
        caret = replaceTarget(editor, start, end, text);
    }
    editor->SendScintilla(QsciScintilla::SCI_SETEMPTYSELECTION, caret);
    editor->ensureCursorVisible();
    editor->setFocus();
}

void ShowPendingText(QsciScintilla* editor, const AppState& state)
{
    {
        UndoGroup undo(editor);
        replaceTarget(editor, 0, editor->SendScintilla(QsciScintilla::SCI_GETLENGTH),
                      state.PendingText);
    }
    editor->SendScintilla(QsciScintilla::SCI_GOTOPOS, 0L);
}

void SelectAllOnFocus(QsciScintilla* editor)
{
    editor->selectAll(true);
}
