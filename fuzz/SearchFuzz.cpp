// The find bar's pattern handling and search scan, the line target reader and the comment
// reader on any pattern and page: a pattern accepted is one the editor can compile quickly, a
// literal pattern finds exactly its text, a scan visits each match once in order whatever its
// slices, and every place found lies in the text.
#include "FuzzSupport.h"

#include "core/LineEnd.h"
#include "editing/CommentToggle.h"
#include "core/FindPattern.h"
#include "editing/FoldedText.h"
#include "editing/LineTarget.h"
#include "editing/SearchScan.h"

#include <regex>

namespace {

bool matchesWhole(const QString& pattern, const QString& text, bool matchCase)
{
    // Uses the same ECMAScript grammar and case flag as the editor's compile below, so a pattern
    // judged here is read the way the editor reads it.
    auto flags = std::regex_constants::ECMAScript;
    if (!matchCase)
        flags |= std::regex_constants::icase;
    // regex_match needs the whole text to match, not just some part of it, so a literal pattern
    // that also matched less or more than its text would fail.
    return std::regex_match(text.toStdWString(), std::wregex(pattern.toStdWString(), flags));
}

void patterns(const QString& pattern, const QString& text, const FindOptions& options)
{
    if (const std::optional<QString> problem = PatternProblem(pattern, options)) {
        // A problem may be reported only in regex mode, and it must come with a message.
        FUZZ_CHECK(options.regex && !problem->isEmpty());
    } else if (options.regex) {
        // Accepted: the editor compiles it as this does, quickly.
        auto flags = std::regex_constants::ECMAScript;
        if (!options.matchCase)
            flags |= std::regex_constants::icase;
        std::wregex compiled(pattern.toStdWString(), flags);
        (void)compiled;
    }
    // A literal pattern finds its text, and only it.
    const QString piece = text.left(64);
    // The piece is held to 64 characters to keep each compile and match small; the second argument
    // picks the regex form, and the check below shows that false gives the text back unchanged.
    const QString literal = LiteralPattern(piece, true);
    FUZZ_CHECK(!PatternProblem(literal, {true, false, true}));
    FUZZ_CHECK(matchesWhole(literal, piece, true));
    FUZZ_CHECK(LiteralPattern(piece, false) == piece);
    const QString folded = CaseFoldedPattern(piece, false);
    FUZZ_CHECK(!PatternProblem(folded, {true, false, true}));
    FUZZ_CHECK(matchesWhole(folded, piece, true));
    // Case folding a regex that was accepted must not make it unacceptable.
    if (options.regex && !PatternProblem(pattern, options))
        FUZZ_CHECK(!PatternProblem(CaseFoldedPattern(pattern, true), options));
    // The result is thrown away: this only has to return on any pattern.
    HasWideCasedLetter(pattern);

    const QList<int> groups = GroupsNamed(pattern);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // Group numbers stay within 0 to 9 and strictly increase, so none is listed twice.
        FUZZ_CHECK(groups[i] >= 0 && groups[i] <= 9);
        FUZZ_CHECK(i == 0 || groups[i - 1] < groups[i]);
    }
    const QString expanded = ExpandReplacement(pattern, {text, text.left(1)});
    // With no backslash there is nothing to expand, so the replacement comes out exactly as typed.
    if (!pattern.contains(u'\\'))
        FUZZ_CHECK(expanded == pattern);
}

void folding(const QByteArray& utf8, const QString& needle, quint32 raw)
{
    if (needle.isEmpty())
        return;
    const FoldedText folded(utf8);
    // The start runs from 0 to the byte count inclusive: for 10 bytes and raw 23 it is 23 % 11 =
    // 1.
    const qsizetype from = qsizetype(raw % quint32(utf8.size() + 1));
    const ByteMatch next = folded.next(needle, from);
    if (next.found()) {
        FUZZ_CHECK(from <= next.start && next.start <= next.end && next.end <= utf8.size());
        const QString found = QString::fromUtf8(utf8.mid(next.start, next.end - next.start));
        // The matched bytes, decoded, have the needle's UTF-16 length and equal it when case is
        // ignored.
        FUZZ_CHECK(found.size() == needle.size());
        FUZZ_CHECK(found.compare(needle, Qt::CaseInsensitive) == 0);
    }
    const ByteMatch previous = folded.previous(needle, from);
    if (previous.found())
        FUZZ_CHECK(previous.start < from && previous.end <= utf8.size());
}

// A scan over the occurrences of one character, in slices of any size, finds them all in order.
void scanning(const QString& text, QChar wanted, bool backward, quint32 raw)
{
    const qint64 size = text.size();
    SearchScan::Source source;
    source.find = [&](qint64 from, qint64 to) -> ByteMatch {
        if (to >= from) {
            for (qint64 i = from; i < to && i < size; ++i) {
                if (text[i] == wanted)
                    return {i, i + 1};
            }
        } else {
            // Backward, the search begins one below the smaller of from and the text size, so it
            // never indexes past the end.
            for (qint64 i = std::min(from, size) - 1; i >= to; --i) {
                if (text[i] == wanted)
                    return {i, i + 1};
            }
        }
        return {};
    };
    source.sliceEnd = [&](qint64 pos, qint64 bytes, bool back) {
        // Slices vary with both the slice request and raw, and are never empty: bytes 10 and raw 3
        // give 3 + 3 = 6.
        const qint64 step = std::max<qint64>(1, bytes % 7 + qint64(raw % 5));
        return back ? std::max<qint64>(0, pos - step) : std::min(size, pos + step);
    };
    // Positions here are UTF-16 indices, one unit per step.
    source.nextChar = [](qint64 pos) { return pos + 1; };
    QList<qint64> seen;
    SearchScan scan(source, backward ? size : 0, backward ? 0 : size, [&](const ByteMatch& m) {
        seen.append(m.start);
        return true;
    });
    qint64 now = 0;
    // Each clock reading moves the fake time on by 3, so the scan's time slicing does not depend
    // on the machine's speed.
    scan.setClock([&now] { return now += 3; });
    // run returns true once the scan is done; the run limit makes a scan that never ends fail
    // instead of looping.
    for (int runs = 0; !scan.run(1); ++runs)
        FUZZ_CHECK(runs < 100000 && scan.percent() >= 0 && scan.percent() <= 100);
    QList<qint64> expected;
    for (qint64 i = 0; i < size; ++i) {
        if (text[i] == wanted)
            expected.append(i);
    }
    if (backward)
        std::reverse(expected.begin(), expected.end());
    // The scan must report exactly the brute-force positions, in scan order, and count each one
    // once.
    FUZZ_CHECK(seen == expected && scan.visited() == expected.size());
}

void lines(const QString& typed, quint32 raw)
{
    const std::optional<LineTarget> target = ParseLineTarget(typed);
    if (!target)
        return;
    FUZZ_CHECK(target->line >= 0 && target->column >= 0);
    const int lineCount = int(raw % 50) + 1;
    const LinePlace place = PlaceLineTarget(
        *target, lineCount, [raw](int line) { return qint64((raw >> 8) % 20 + line); });
    FUZZ_CHECK(place.line >= 1 && place.line <= lineCount);
    // A column may be one past the line's last character, the place after it.
    FUZZ_CHECK(place.column >= 1 && place.column <= qint64((raw >> 8) % 20 + place.line) + 1);
}

void comments(const QByteArray& utf8, quint32 raw)
{
    // As with folding, the position may be the very end of the text.
    const qsizetype position = qsizetype(raw % quint32(utf8.size() + 1));
    const CommentScan scan = ScanCommentContext(utf8, position);
    if (scan.openComment >= 0) {
        FUZZ_CHECK(scan.openComment < position);
        const QByteArray marker = scan.context == CommentContext::Html ? "<!--" : "/*";
        // The opening found must begin with the comment marker of the context it reports.
        FUZZ_CHECK(utf8.mid(scan.openComment).startsWith(marker));
        const qsizetype end = CommentEnd(utf8, scan.openComment, scan.context);
        FUZZ_CHECK(end < 0 || (end > scan.openComment && end <= utf8.size()));
        if (end >= 0) {
            for (const TextEdit& e : RemoveComment(utf8, scan.openComment, end, scan.context))
                FUZZ_CHECK(e.at >= 0 && e.removed >= 0 && e.at + e.removed <= utf8.size());
        }
    }
    for (const CommentContext context :
         {CommentContext::Html, CommentContext::Style, CommentContext::Script}) {
        qsizetype last = 0;
        for (const TextEdit& e : ToggleLineComments(utf8, context)) {
            // Edits have to come in order without overlapping, each one starting at or after the
            // end of the one before it.
            FUZZ_CHECK(e.at >= last && e.removed >= 0 && e.at + e.removed <= utf8.size());
            last = e.at + e.removed;
        }
        // Range comments are checked only for the Html and Style contexts.
        if (context != CommentContext::Script) {
            last = 0;
            for (const TextEdit& e : ToggleRangeComment(utf8, context)) {
                FUZZ_CHECK(e.at >= last && e.removed >= 0 && e.at + e.removed <= utf8.size());
                last = e.at + e.removed;
            }
        }
    }
    // Like HasWideCasedLetter, this only has to return.
    DominantLineEnd(utf8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    // The one raw number drives the folding start, the slice sizes, the line layout and the
    // comment position.
    const quint32 raw = provider.ConsumeIntegral<quint32>();
    FindOptions options;
    options.matchCase = provider.ConsumeBool();
    options.regex = provider.ConsumeBool();
    const bool backward = provider.ConsumeBool();
    const QString pattern = takeText(provider);
    const std::string bytes = provider.ConsumeRemainingBytesAsString();
    const QByteArray utf8(bytes.data(), qsizetype(bytes.size()));
    const QString text = QString::fromUtf8(utf8);
    patterns(pattern, text, options);
    folding(utf8, pattern.left(16), raw);
    // The scan looks for the pattern's first character, or for 'a' when the pattern is empty.
    scanning(text, pattern.isEmpty() ? QChar(u'a') : pattern[0], backward, raw);
    // The pattern also serves as the typed line target.
    lines(pattern, raw);
    comments(utf8, raw);
    return 0;
}
