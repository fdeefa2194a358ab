/*
 * Catches printable keys in a Scintilla editor and writes end tags for the author. ">" either
 * closes the start tag just finished, or replaces an end tag this class inserted when the author
 * has typed "</name" before it. "/" right after "<" completes an end tag. A hidden indicator marks
 * inserted end tags, and completion_ holds the last "</" completion so later keys can type over
 * it. Non-modifier keys that are not typing clear that completion, and so does a disabled
 * behaviour, a read-only editor or a selection.
 */
#include "tagedit/AutoClose.h"

#include "kit/EditorOps.h"
#include "tagedit/EditorWindow.h"
#include "core/TagMatching.h"

#include <QKeyEvent>
#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace {

using S = QsciScintilla;

// A tag being typed is short: its "<" is looked for this far back.
constexpr long TagRadius = 4096;
// No end tag is longer than this.
constexpr long EndTagBytes = 256;

long utf8Length(QStringView text)
{
    // Scintilla positions count bytes, so text lengths are measured in UTF-8: "é" counts 2.
    return long(text.toUtf8().size());
}

bool isTagNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
}

bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

// One printable character: what typing it puts into the document.
bool isPrintable(const QString& typed)
{
    // One UTF-16 unit, or a surrogate pair; anything longer is not a single character.
    if (typed.isEmpty() || typed.size() > 2)
        return false;
    const QChar c = typed[0];
    // Control characters and DEL are refused. For two units, the first must be a high surrogate.
    return typed.size() == 1 ? c >= u' ' && c != QChar(0x7F) : c.isHighSurrogate();
}

QByteArray bytesAt(const S& editor, long from, long to)
{
    const long length = editor.SendScintilla(S::SCI_GETLENGTH);
    // Both ends are clamped to the document, and `to` never falls before `from`. A request such as
    // from -100 near the start therefore reads from 0.
    from = std::clamp(from, 0L, length);
    to = std::clamp(to, from, length);
    // One extra byte holds the NUL that SCI_GETTEXTRANGE writes after the text; it is chopped off
    // below.
    QByteArray bytes(to - from + 1, '\0');
    struct {
        long cpMin;
        long cpMax;
        char* text;
    } range{from, to, bytes.data()};
    editor.SendScintilla(S::SCI_GETTEXTRANGE, 0UL, &range);
    bytes.chop(1);
    return bytes;
}

// The name of "</name" when `text` ends with it, "" otherwise.
QString endTagNameAtEnd(const QString& text)
{
    const qsizetype lt = text.lastIndexOf(QStringLiteral("</"));
    // A "</" at the very end has no name: "a</" gives "".
    if (lt < 0 || lt + 2 >= text.size())
        return {};
    const QStringView name = QStringView(text).mid(lt + 2);
    // Any character after "</" that cannot be part of a name, such as a space, means the text does
    // not end in an end tag name.
    return std::all_of(name.begin(), name.end(), isTagNameChar) ? name.toString() : QString();
}

}  // namespace

AutoCloseBehaviour::AutoCloseBehaviour(QsciScintilla& editor, std::function<bool()> enabled)
    : editor_(editor)
    , enabled_(std::move(enabled))
{
    // Hidden style: the indicator only records ranges and draws nothing.
    editor_.SendScintilla(S::SCI_INDICSETSTYLE, InsertedEndTagIndicator, S::INDIC_HIDDEN);
}

bool AutoCloseBehaviour::keyPress(QKeyEvent& event)
{
    const QString typed = event.text();
    // Ctrl and Meta combinations are shortcuts, not typing.
    if (!isPrintable(typed) || (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
        // A modifier key alone keeps the completion, so pressing Shift for a capital letter does
        // not lose it.
        if (!isModifierKey(event.key()))
            completion_ = {};
        return false;
    }
    if (!enabled_() || editor_.isReadOnly() || editor_.hasSelectedText()) {
        completion_ = {};
        return false;
    }
    if (typeOverCompletion(typed))
        return true;
    const long caret = CaretPosition(&editor_);
    if (typed == QStringLiteral(">"))
        return closeStartTag(caret) || finishTypedEndTag(caret);
    if (typed == QStringLiteral("/"))
        return completeEndTag(caret);
    return false;
}

long AutoCloseBehaviour::completionEnd() const
{
    return completion_.start + utf8Length(completion_.text);
}

bool AutoCloseBehaviour::typeOverCompletion(const QString& typed)
{
    if (!completion_.isValid())
        return false;
    Completion c = std::exchange(completion_, {});
    const long end = c.start + utf8Length(c.text);
    // The completion is used only while the caret is still at its end and its text is unchanged.
    // Otherwise it is dropped, since it was taken out of completion_ above.
    if (CaretPosition(&editor_) != end || bytesAt(editor_, c.start, end) != c.text.toUtf8())
        return false;
    const long typedFrom = c.start + utf8Length(QStringView(c.text).left(c.typed));
    const QChar expected = c.text[c.typed];
    // The comparison ignores case, so typing "d" over "DIV>" matches and then writes the author's
    // "d".
    if (typed.size() == 1 && typed[0].toCaseFolded() == expected.toCaseFolded()) {
        if (typed[0] != expected) {
            // The author's own spelling wins.
            const UndoGroup step(&editor_);
            ReplaceRange(&editor_, typedFrom, typedFrom + utf8Length(QStringView(&expected, 1)),
                         typed);
            c.text[c.typed] = typed[0];
            MoveCaret(&editor_, c.start + utf8Length(c.text));
        }
        // When every character, ">" included, has been typed over, the completion ends.
        if (++c.typed < c.text.size())
            completion_ = c;
        return true;
    }
    // Something else than the completion says: once the author is writing a name of his own,
    // what he types replaces the rest of it, and an end tag it took the place of comes back.
    if (c.typed == 0 && !isTagNameChar(typed[0]) && typed != QStringLiteral(">"))
        return false;
    const UndoGroup step(&editor_);
    // Example: completion "DIV>" with removed "</P>". Typing "x" first replaces "DIV>" with
    // "x</P>". The caret ends up after "</x", and "</P>" is marked again as inserted.
    ReplaceRange(&editor_, typedFrom, end, typed + c.removed);
    const long caret = typedFrom + utf8Length(typed);
    if (!c.removed.isEmpty())
        markInserted(caret, utf8Length(c.removed));
    MoveCaret(&editor_, caret);
    return true;
}

bool AutoCloseBehaviour::closeStartTag(long caret)
{
    const EditorWindow w(editor_, caret, TagRadius);
    const QString name = AutoCloseName(w.text(), w.kinds(), w.indexOf(caret));
    // An empty name means no end tag is added, and ">" is typed as usual.
    if (name.isEmpty())
        return false;
    const QString endTag = QStringLiteral("</") + name + u'>';
    const UndoGroup step(&editor_);
    // ">" and the end tag go in together, and true keeps the key itself out: "<p" then ">" gives
    // "<p>|</p>".
    editor_.SendScintilla(S::SCI_INSERTTEXT, caret, (u'>' + endTag).toUtf8().constData());
    // Only the end tag is marked, starting one byte past the caret, after the ">".
    markInserted(caret + 1, utf8Length(endTag));
    MoveCaret(&editor_, caret + 1);
    return true;
}

bool AutoCloseBehaviour::completeEndTag(long caret)
{
    // Only a "/" typed straight after "<" is completed.
    if (caret < 1 || editor_.SendScintilla(S::SCI_GETCHARAT, caret - 1) != '<')
        return false;
    const EditorWindow w(editor_, caret, SearchRadius);
    const QString name = EndTagCompletion(w.text(), w.kinds(), w.indexOf(caret));
    if (name.isEmpty())
        return false;
    // The end tag inserted when the element was opened is the one being written now.
    const long inserted = insertedEndTagAt(caret, name);
    // If an end tag of this name that was inserted here starts at the caret, it is replaced and
    // kept in `removed`, so a different name typed later brings it back. Otherwise `inserted` is 0
    // and nothing is removed.
    const QString removed = QString::fromUtf8(bytesAt(editor_, caret, caret + inserted));
    const QString completed = name + u'>';
    const UndoGroup step(&editor_);
    ReplaceRange(&editor_, caret, caret + inserted, u'/' + completed);
    // The completion starts after "</", with none of it typed over yet.
    completion_ = {caret + 1, completed, 0, removed};
    MoveCaret(&editor_, completionEnd());
    return true;
}

bool AutoCloseBehaviour::finishTypedEndTag(long caret)
{
    // At most 256 bytes back; a "</" further back than that is not seen.
    const QString before = QString::fromUtf8(bytesAt(editor_, caret - EndTagBytes, caret));
    const QString name = endTagNameAtEnd(before);
    // Example: typing "</p" by hand right before an inserted "</p>", then ">", leaves a single
    // "</p>".
    const long inserted = name.isEmpty() ? 0 : insertedEndTagAt(caret, name);
    if (inserted == 0)
        return false;
    const UndoGroup step(&editor_);
    ReplaceRange(&editor_, caret, caret + inserted, QStringLiteral(">"));
    MoveCaret(&editor_, caret + 1);
    return true;
}

long AutoCloseBehaviour::insertedEndTagAt(long pos, const QString& name) const
{
    // The position must lie inside a marked run.
    if (!editor_.SendScintilla(S::SCI_INDICATORVALUEAT, InsertedEndTagIndicator, pos))
        return 0;
    const long runEnd = editor_.SendScintilla(S::SCI_INDICATOREND, InsertedEndTagIndicator, pos);
    // The read stops at the end of the marked run, so unmarked text after it is never counted.
    const QByteArray bytes = bytesAt(editor_, pos, std::min(runEnd, pos + EndTagBytes));
    const qsizetype gt = bytes.indexOf('>');
    if (!bytes.startsWith("</") || gt < 0)
        return 0;
    const QString found = QString::fromUtf8(bytes.mid(2, gt - 2));
    if (found.isEmpty() || !std::all_of(found.begin(), found.end(), isTagNameChar))
        return 0;
    if (!name.isEmpty() && found.compare(name, Qt::CaseInsensitive) != 0)
        return 0;
    // The length includes ">": "</div>" gives 6, even inside a longer marked run.
    return long(gt + 1);
}

void AutoCloseBehaviour::markInserted(long pos, long length)
{
    // SCI_INDICATORFILLRANGE fills with the current indicator, so that indicator must be chosen
    // first.
    editor_.SendScintilla(S::SCI_SETINDICATORCURRENT, InsertedEndTagIndicator);
    editor_.SendScintilla(S::SCI_INDICATORFILLRANGE, pos, length);
}
