#include "tagedit/TagHighlighter.h"

#include "kit/EditorOps.h"
#include "tagedit/EditorWindow.h"
#include "core/TagMatching.h"

#include <Qsci/qsciscintilla.h>

namespace {

// A tag is short: the caret's own tag is looked for this far around it.
constexpr long TagRadius = 2048;

void defineIndicator(QsciScintilla& e, int indicator, QColor colour, long alpha)
{
    e.SendScintilla(QsciScintilla::SCI_INDICSETSTYLE, indicator, QsciScintilla::INDIC_STRAIGHTBOX);
    e.SendScintilla(QsciScintilla::SCI_INDICSETFORE, indicator, colour);
    e.SendScintilla(QsciScintilla::SCI_INDICSETALPHA, indicator, alpha);
    e.SendScintilla(QsciScintilla::SCI_INDICSETOUTLINEALPHA, indicator, 160L);
    e.SendScintilla(QsciScintilla::SCI_INDICSETUNDER, indicator, 1L);
}

}  // namespace

TagHighlighter::TagHighlighter(QsciScintilla& editor)
    : QObject(&editor)
    , editor_(editor)
{
    defineIndicator(editor, MatchIndicator, QColor(0x33, 0x66, 0xCC), 40);
    defineIndicator(editor, UnmatchedIndicator, QColor(0xD0, 0x20, 0x20), 70);
    connect(&editor, &QsciScintilla::textChanged, this, [this] { changed_ = true; });
    connect(&editor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated &
            (QsciScintillaBase::SC_UPDATE_CONTENT | QsciScintillaBase::SC_UPDATE_SELECTION))
            refresh();
    });
}

void TagHighlighter::refresh()
{
    const long caret = CaretPosition(&editor_);
    if (caret == lastCaret_ && !changed_)
        return;
    lastCaret_ = caret;
    changed_ = false;
    clear();
    const EditorWindow near(editor_, caret, TagRadius);
    const TagSpan tag = TagAtCaret(near.text(), near.kinds(), near.indexOf(caret));
    if (!tag.isValid() || tag.selfClosing || (!tag.endTag && IsVoidElement(tag.name)))
        return;
    const long tagStart = near.bytePos(tag.start);
    const long tagEnd = near.bytePos(tag.end);
    // The partner is looked for on its own side only.
    const long around = tag.endTag ? tagStart : tagEnd;
    const EditorWindow wide(editor_, around, SearchRadius);
    const TagSpan own = TagStartingAt(wide.text(), wide.kinds(), wide.indexOf(tagStart));
    const TagSpan partner = MatchingTag(wide.text(), wide.kinds(), own);
    if (partner.isValid()) {
        mark(MatchIndicator, tagStart, tagEnd);
        mark(MatchIndicator, wide.bytePos(partner.start), wide.bytePos(partner.end));
        return;
    }
    // Without a partner in reach: a fault only when the search reached the document's edge.
    const long length = editor_.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    const bool wholeSide = tag.endTag ? around <= SearchRadius : around + SearchRadius >= length;
    if (wholeSide && (tag.endTag || !HasOptionalEnd(tag.name)))
        mark(UnmatchedIndicator, tagStart, tagEnd);
}

void TagHighlighter::clear()
{
    if (markedCount_ == 0)
        return;
    // The marks moved with any edit since: clearing the whole length costs the same as a
    // range, the indicators hold a few runs only.
    const long length = editor_.SendScintilla(QsciScintilla::SCI_GETLENGTH);
    for (int indicator : {MatchIndicator, UnmatchedIndicator})
        ClearIndicator(&editor_, indicator, 0, length);
    markedCount_ = 0;
}

void TagHighlighter::mark(int indicator, long from, long to)
{
    FillIndicator(&editor_, indicator, from, to - from);
    ++markedCount_;
}
