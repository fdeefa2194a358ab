/*
 * Prompts for a line target until the answer parses or is cancelled. PlaceLineTarget then brings
 * the target inside the document, measuring line lengths in characters through lineLength, and the
 * caret is moved there.
 */
#include "editing/GoToLine.h"

#include "editing/LineTarget.h"
#include "kit/EditorOps.h"
#include "kit/EditorText.h"
#include "kit/Workbench.h"
#include "platform/Platform.h"

namespace {

using S = QsciScintilla;

qint64 send(QsciScintilla& e, unsigned int message, qint64 w = 0, qint64 l = 0)
{
    return e.SendScintilla(message, static_cast<unsigned long>(w), static_cast<long>(l));
}

// The characters of a line (from 1), its line end left out.
qint64 lineLength(QsciScintilla& e, int line)
{
    const qint64 start = send(e, S::SCI_POSITIONFROMLINE, line - 1);
    // Lines are counted from 1 here and from 0 by Scintilla. SCI_COUNTCHARACTERS counts characters
    // rather than bytes, so a column matches what the user sees.
    return send(e, S::SCI_COUNTCHARACTERS, start, send(e, S::SCI_GETLINEENDPOSITION, line - 1));
}

void moveTo(QsciScintilla& e, const LinePlace& place)
{
    const qint64 start = send(e, S::SCI_POSITIONFROMLINE, place.line - 1);
    // SCI_POSITIONRELATIVE steps column - 1 characters forward, so a multi-byte character counts
    // as one column; a column of 1 or less means the line start.
    const qint64 position = place.column > 1
        ? send(e, S::SCI_POSITIONRELATIVE, start, place.column - 1)
        : start;
    // A folded line is opened first.
    send(e, S::SCI_ENSUREVISIBLE, place.line - 1);
    MoveCaret(&e, position);
    // The caret is scrolled into view only after its line has been unfolded and made visible.
    send(e, S::SCI_SCROLLCARET);
    e.setFocus();
}

}  // namespace

void goToLine(Workbench& wb)
{
    EditorText& e = wb.editor;
    // The line count is read once and used by both the prompt text and the clamping.
    const int lines = int(send(e, S::SCI_GETLINECOUNT));
    const QString title = QString::fromLatin1(LinePromptTitle);
    QString typed;
    for (;;) {
        const std::optional<QString> answer = wb.platform.inputBox(
            wb.dialogParent, LinePromptText(lines), title, typed);
        // Cancel, or an answer that is only blanks, leaves the caret where it was.
        if (!answer || answer->trimmed().isEmpty())
            return;
        if (const std::optional<LineTarget> target = ParseLineTarget(*answer)) {
            const LinePlace place = PlaceLineTarget(*target, lines,
                                                    [&e](int line) { return lineLength(e, line); });
            moveTo(e, place);
            if (!place.note.isEmpty() && wb.showStatusNote)
                wb.showStatusNote(place.note);
            return;
        }
        wb.platform.messageBox(wb.dialogParent, title, LineTargetError(*answer),
                               Platform::Icon::Exclamation, Platform::Buttons::Ok);
        // The next prompt opens with the rejected text, ready to be corrected.
        typed = *answer;
    }
}
