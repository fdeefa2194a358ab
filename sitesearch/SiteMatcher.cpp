/*
 * Finds every occurrence of a pattern in decoded page text, either plainly or as an ECMAScript
 * regular expression, and pairs each occurrence with its replacement text. The constructor
 * compiles the expression once. When case is ignored and HasWideCasedLetter finds a letter in the
 * pattern, it compiles a case-folded copy instead. findAll sends the work to findPlain or
 * findRegex. findRegex cuts the text into lines, and each line into pieces of at most RegexPiece
 * characters. findInLine runs std::regex_search on a wide copy of one piece and maps the wide
 * indices back to UTF-16 positions. Both paths filter matches through IsWholeWord when whole word
 * is set.
 */
#include "sitesearch/SiteMatcher.h"

#include <regex>
#include <string>
#include <vector>

namespace {

enum class CharClass { Space, Word, Punctuation };

CharClass classOf(QChar c)
{
    if (c.isSpace())
        return CharClass::Space;
    // Both halves of a surrogate pair count as Word, so a character outside the Basic Multilingual
    // Plane never breaks a word run.
    if (c.isLetterOrNumber() || c.isMark() || c == u'_' || c.isSurrogate())
        return CharClass::Word;
    return CharClass::Punctuation;
}

}  // namespace

bool IsWholeWord(QStringView text, qsizetype start, qsizetype length)
{
    // An empty span, or one that reaches outside the text, is never a whole word.
    if (length <= 0 || start < 0 || start + length > text.size())
        return false;
    const CharClass first = classOf(text[start]);
    const CharClass last = classOf(text[start + length - 1]);
    // For "foo" in "x foo,", the span starts after a space (Space, not Word) and ends before ","
    // (Punctuation), so it is whole. In "xfoo" the 'x' before it is also Word, so it is not. A
    // span that starts or ends on a space is never whole.
    const bool startsRun = first != CharClass::Space &&
        (start == 0 || classOf(text[start - 1]) != first);
    const bool endsRun = last != CharClass::Space &&
        (start + length == text.size() || classOf(text[start + length]) != last);
    return startsRun && endsRun;
}

// For CR LF this returns the CR's index, and findRegex steps over both characters. With no line
// end left, it returns text.size().
qsizetype LineEndAt(QStringView text, qsizetype from)
{
    const QChar* data = text.data();
    for (qsizetype i = from; i < text.size(); ++i) {
        if (data[i] == u'\n' || data[i] == u'\r')
            return i;
    }
    return text.size();
}

struct SiteMatcher::Regex {
    std::wregex compiled;
};

SiteMatcher::SiteMatcher(const QString& pattern, const FindOptions& options,
                         const QString& replacement)
    : pattern_(pattern)
    , options_(options)
    , replacement_(replacement)
{
    if (!options_.regex || pattern_.isEmpty())
        return;
    // These are prepared only for a regular expression. expanded_ is used as it is when groups_ is
    // empty; otherwise findInLine expands the replacement again with each match's captured groups.
    groups_ = GroupsNamed(replacement_);
    expanded_ = ExpandReplacement(replacement_, {});
    // The regular expression library folds the case of ASCII letters only.
    const QString source = !options_.matchCase && HasWideCasedLetter(pattern_)
        ? CaseFoldedPattern(pattern_, true)
        : pattern_;
    auto flags = std::regex_constants::ECMAScript;
    if (!options_.matchCase)
        flags |= std::regex_constants::icase;
    // If the pattern fails to compile, regex_ stays null and findRegex returns no matches.
    try {
        regex_ = std::make_unique<Regex>(Regex{std::wregex(source.toStdWString(), flags)});
    } catch (const std::regex_error&) {
        regex_.reset();  // PatternProblem() tells the author first; nothing is found
    }
}

SiteMatcher::~SiteMatcher() = default;

QList<TextMatch> SiteMatcher::findAll(QStringView text, const std::atomic_bool& cancel) const
{
    QList<TextMatch> out;
    // An empty pattern gives no matches in either mode.
    if (pattern_.isEmpty())
        return out;
    if (options_.regex)
        findRegex(text, cancel, out);
    else
        findPlain(text, out);
    return out;
}

void SiteMatcher::findPlain(QStringView text, QList<TextMatch>& out) const
{
    const Qt::CaseSensitivity cs = options_.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QStringView needle(pattern_);
    for (qsizetype at = 0;;) {
        const qsizetype found = text.indexOf(needle, at, cs);
        if (found < 0)
            return;
        // A rejected occurrence moves on by one character so overlapping candidates are still
        // tried: for "ab" in "abab ab", the occurrences at 0 and 2 fail, and the one at 5 is kept.
        if (options_.wholeWord && !IsWholeWord(text, found, needle.size())) {
            at = found + 1;
            continue;
        }
        out.append({found, needle.size(), replacement_});
        // A kept match moves the search past its end, so plain matches never overlap.
        at = found + needle.size();
    }
}

void SiteMatcher::findRegex(QStringView text, const std::atomic_bool& cancel,
                            QList<TextMatch>& out) const
{
    if (!regex_)
        return;
    // The `<=` lets an empty text, or the empty last line after a trailing line end, be searched
    // once, so a pattern such as ^$ can match there.
    for (qsizetype start = 0; start <= text.size();) {
        // Cancel is checked once per line, and the matches found so far stay in `out`.
        if (cancel.load(std::memory_order_relaxed))
            return;
        const qsizetype end = LineEndAt(text, start);
        // The `piece == start` test gives an empty line one empty piece. A line of 150000
        // characters is searched as [0,65536), [65536,131072) and [131072,150000), so no match
        // spans a cut.
        for (qsizetype piece = start; piece < end || piece == start;) {
            const qsizetype pieceEnd = std::min(end, piece + RegexPiece);
            findInLine(text, piece, pieceEnd, out);
            if (pieceEnd >= end)
                break;
            piece = pieceEnd;
        }
        if (end >= text.size())
            return;
        // CR LF is stepped over as one line end, and a lone CR or LF as one character.
        start = end +
            (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
}

void SiteMatcher::findInLine(QStringView text, qsizetype from, qsizetype to,
                             QList<TextMatch>& out) const
{
    const QStringView piece = text.mid(from, to - from);
    // When wchar_t holds whole code points, a surrogate pair becomes one wide character. The wide
    // string is then shorter than the piece, and the utf16 table below is built; when the lengths
    // are equal the indices already agree and the table stays empty.
    const std::wstring wide = piece.toString().toStdWString();
    // Where each wide character starts in the piece's UTF-16 text (the end included).
    std::vector<qsizetype> utf16;
    if (qsizetype(wide.size()) != piece.size()) {
        utf16.reserve(wide.size() + 1);
        for (qsizetype i = 0; i < piece.size(); ++i) {
            // Every unit except the low half of a pair starts a wide character. For "a😀b" (4
            // units, 3 wide characters), the table is {0,1,3,4}, so wide index 2 ('b') maps to
            // unit 3.
            if (!piece[i].isLowSurrogate() || i == 0 || !piece[i - 1].isHighSurrogate())
                utf16.push_back(i);
        }
        utf16.push_back(piece.size());
    }
    const auto at = [&](size_t wideIndex) {
        return from + (utf16.empty() ? qsizetype(wideIndex) : utf16[wideIndex]);
    };
    namespace rc = std::regex_constants;
    // A piece cut inside a line must not let ^ or $ match at the cut, so the not_bol and not_eol
    // flags mark those edges.
    const bool lineStart = from == 0 || text[from - 1] == u'\n' || text[from - 1] == u'\r';
    const bool lineEnd = to == text.size() || text[to] == u'\n' || text[to] == u'\r';
    std::wsmatch m;
    for (size_t pos = 0; pos <= wide.size();) {
        auto flags = rc::match_default;
        // After the first search, match_prev_avail lets anchors and \b see the character before
        // pos.
        if (pos > 0)
            flags |= rc::match_prev_avail;
        else if (!lineStart)
            flags |= rc::match_not_bol;
        if (!lineEnd)
            flags |= rc::match_not_eol;
        if (!std::regex_search(wide.cbegin() + qsizetype(pos), wide.cend(), m, regex_->compiled,
                               flags))
            return;
        // m.position is relative to the search start, so pos is added to get the index in the wide
        // string.
        const size_t mStart = size_t(m.position(0)) + pos;
        const size_t mEnd = mStart + size_t(m.length(0));
        const qsizetype start = at(mStart);
        const qsizetype length = at(mEnd) - start;
        if (!options_.wholeWord || IsWholeWord(text, start, length)) {
            QString replacement = expanded_;
            if (!groups_.isEmpty()) {
                // Slots stay empty for groups the expression lacks or that did not take part in
                // the match.
                QStringList parts(10);
                for (const int g : groups_) {
                    if (size_t(g) < m.size() && m[size_t(g)].matched)
                        parts[g] = QString::fromStdWString(m[size_t(g)].str());
                }
                replacement = ExpandReplacement(replacement_, parts);
            }
            out.append({start, length, replacement});
            // An empty match moves on by one, which keeps the loop from repeating the same empty
            // match forever.
            pos = mEnd > mStart ? mEnd : mStart + 1;
        } else {
            // A match rejected as not a whole word moves on by one only, so a later overlapping
            // match can still be found.
            pos = mStart + 1;
        }
    }
}
