#include "tagedit/AutoClose.h"

#include "kit/EditorOps.h"
#include "tagedit/EditorWindow.h"
#include "tagedit/TagMatching.h"

#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>

namespace {

// A tag being typed is short: its "<" is looked for this far back.
constexpr long TagRadius = 4096;

}  // namespace

AutoCloseBehaviour::AutoCloseBehaviour(QsciScintilla& editor, std::function<bool()> enabled)
    : editor_(editor)
    , enabled_(std::move(enabled))
{
}

bool AutoCloseBehaviour::keyPress(QKeyEvent& event)
{
    const QString typed = event.text();
    if ((typed != QStringLiteral(">") && typed != QStringLiteral("/")) || !enabled_() ||
        editor_.hasSelectedText() || editor_.isReadOnly())
        return false;
    const long caret = editor_.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    if (typed == QStringLiteral(">")) {
        const EditorWindow w(editor_, caret, TagRadius);
        const QString name = AutoCloseName(w.text(), w.kinds(), w.indexOf(caret));
        return !name.isEmpty() &&
            insertAtCaret(QStringLiteral("></") + name + QStringLiteral(">"), caret + 1);
    }
    if (caret < 1 || editor_.SendScintilla(QsciScintilla::SCI_GETCHARAT, caret - 1) != '<')
        return false;
    const EditorWindow w(editor_, caret, SearchRadius);
    const QString name = EndTagCompletion(w.text(), w.kinds(), w.indexOf(caret));
    if (name.isEmpty())
        return false;
    const QString text = QStringLiteral("/") + name + QStringLiteral(">");
    return insertAtCaret(text, caret + long(text.toUtf8().size()));
}

bool AutoCloseBehaviour::insertAtCaret(const QString& text, long caretAfter)
{
    const UndoGroup step(&editor_);
    const long caret = editor_.SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    editor_.SendScintilla(QsciScintilla::SCI_INSERTTEXT, caret, text.toUtf8().constData());
    editor_.SendScintilla(QsciScintilla::SCI_GOTOPOS, caretAfter);
    return true;
}
