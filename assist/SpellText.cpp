/*
 * Finds the words of an HTML page worth spell checking, then keeps those a dictionary callback
 * rejects. SpellWords walks the text and gives one WordScanner two kinds of input: each stretch
 * between tags, and each ALT or TITLE value that scanTag finds. The scanner decodes character
 * references, joins letters into words, splits elisions at the apostrophe and drops tokens that
 * touch code marks. Comments and the bodies of SCRIPT and STYLE are jumped over with skipPast.
 * SpellScanStart lets a caller begin partway through a page, and MisspeltWords filters the
 * collected words.
 */
#include "assist/SpellText.h"

#include "assist/HtmlEntities.h"
#include "assist/HtmlScan.h"

#include <utility>

namespace {

// How far SpellScanStart walks back looking for an open "<": with no "<" or ">" in the 4096
// characters before `from`, `from` is taken to be outside any tag.
constexpr qsizetype LookBack = 4096;

bool isApostrophe(QChar c)
{
    // Both forms are stored as "'" in the word text, so the dictionary only ever sees the ASCII
    // apostrophe.
    return c == u'\'' || c == QChar(0x2019);
}

// Characters that make a neighbouring letter run part of an address, a name or a code.
bool isCodeMark(QChar c)
{
    return c.isDigit() || c == u'@' || c == u'/' || c == u'\\' || c == u'_';
}

// Gathers words into `out` over several scan calls on the same text. Each scan ends by finishing
// any open word, so no word spans two ranges.
class WordScanner {
public:
    WordScanner(QStringView text, QList<SpellWord>& out)
        : text_(text)
        , out_(out)
    {
    }

    // Collects the words of [from, to).
    void scan(qsizetype from, qsizetype to)
    {
        // to_ bounds reference decoding and the look to the right in looksLikeCode, so nothing
        // past the current range is read as part of a word, such as the closing quote of an ALT
        // value.
        to_ = to;
        qsizetype i = from;
        while (i < to) {
            qsizetype len = 1;
            const QChar c = charAt(i, &len);
            // A combining mark only extends a word already begun; after a blank it starts nothing.
            if (c.isLetter() || (c.isMark() && !word_.text.isEmpty())) {
                if (word_.text.isEmpty())
                    word_.start = i;
                word_.text += c;
                i += len;
                continue;
            }
            // Example: "dell'arte" gives "dell'" (elided, start 0, length 5) and then "arte" from
            // 5; "po' " gives "po'", not elided.
            if (isApostrophe(c) && !word_.text.isEmpty()) {
                qsizetype nextLen = 1;
                // The next character is decoded too, so a reference such as "&egrave;" counts as
                // the letter that follows.
                const bool letterFollows = i + len < to && charAt(i + len, &nextLen).isLetter();
                word_.text += u'\'';
                word_.elided = letterFollows;
                i += len;
                finish(i, letterFollows);
                continue;
            }
            // Anything else ends the word and is skipped, including an "&" that does not start a
            // decodable reference.
            finish(i, false);
            i += len;
        }
        finish(to, false);
    }

private:
    QChar charAt(qsizetype i, qsizetype* len) const
    {
        *len = 1;
        if (text_[i] == u'&') {
            qsizetype refLen = 0;
            // The reference is decoded only within the range, and its whole source length is
            // stepped over, so SpellWord::length counts "&agrave;" as 8.
            const QChar c = HtmlEntities::decodeAt(text_.first(to_), i, &refLen);
            if (!c.isNull()) {
                *len = refLen;
                return c;
            }
        }
        return text_[i];
    }

    // A word is code when a code mark touches either side, or when a dot separates it from another
    // letter or digit. So "file.htm" drops both "file" and "htm", while "fine." at the end of a
    // sentence stays. The left-hand look may reach before the start of the current range.
    bool looksLikeCode(qsizetype start, qsizetype end) const
    {
        const auto innerDot = [this](qsizetype dot, qsizetype beyond) {
            return dot >= 0 && dot < to_ && text_[dot] == u'.' && beyond >= 0 && beyond < to_ &&
                text_[beyond].isLetterOrNumber();
        };
        if (start > 0 && (isCodeMark(text_[start - 1]) || innerDot(start - 1, start - 2)))
            return true;
        return end < to_ && (isCodeMark(text_[end]) || innerDot(end, end + 1));
    }

    // Ends the current word at `end`; `continues`: an elided piece, the next word follows.
    void finish(qsizetype end, bool continues)
    {
        if (word_.text.isEmpty())
            return;
        word_.length = end - word_.start;
        // An elided piece is judged by its left side only, since its right side is the apostrophe.
        // A word that follows an elided piece judged as code is treated as code too.
        const bool code = looksLikeCode(word_.start, continues ? word_.start : end) ||
            (!continues && codeChain_);
        if (!code && !codeChain_)
            out_.append(word_);
        // Set only when a dropped elided piece continues into the next word, so that word is
        // dropped as well.
        codeChain_ = continues && code;
        word_ = {};
    }

    QStringView text_;
    QList<SpellWord>& out_;
    qsizetype to_ = 0;
    SpellWord word_;
    bool codeChain_ = false;
};

qsizetype skipPast(QStringView text, qsizetype from, QStringView marker)
{
    // The search ignores case, so "</SCRIPT" matches; with no marker, the rest of the text is
    // skipped.
    const qsizetype at = text.indexOf(marker, from, Qt::CaseInsensitive);
    return at < 0 ? text.size() : at + marker.size();
}

// Reads the tag at `lt`; collects ALT and TITLE words. Returns the position after it and
// sets `name` to the lower-case element name ("/p" for an end tag).
qsizetype scanTag(QStringView text, qsizetype lt, WordScanner& words, QString& name)
{
    HtmlTag tag;
    const qsizetype after = ReadHtmlTag(text, lt, tag);
    for (const HtmlAttribute& a : std::as_const(tag.attributes)) {
        // Each value is scanned on its own, with its end as the scan limit.
        if (a.name == u"alt" || a.name == u"title")
            words.scan(a.valueStart, a.valueStart + a.valueLength);
    }
    name = std::move(tag.name);
    return after;
}

}  // namespace

QList<SpellWord> SpellWords(QStringView text)
{
    QList<SpellWord> out;
    WordScanner words(text, out);
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype lt = text.indexOf(u'<', i);
        const qsizetype textEnd = lt < 0 ? n : lt;
        words.scan(i, textEnd);
        if (lt < 0)
            break;
        // A comment is jumped over before scanTag could read it, so no words inside it are
        // collected.
        if (text.mid(lt, 4) == u"<!--") {
            i = skipPast(text, lt + 4, u"-->");
            continue;
        }
        QString name;
        i = scanTag(text, lt, words, name);
        // The content is skipped to just past the start of the end tag; a page with no end tag
        // loses the rest of its words.
        if (name == u"script")
            i = skipPast(text, i, u"</script");
        else if (name == u"style")
            i = skipPast(text, i, u"</style");
    }
    return out;
}

qsizetype SpellScanStart(QStringView text, qsizetype from)
{
    // Example: in "<A HREF=x>" with `from` 5, the walk meets "<" at 0 and returns 0; with `from`
    // after the ">", it meets ">" first and returns `from`.
    const qsizetype floor = qMax<qsizetype>(0, from - LookBack);
    for (qsizetype i = qMin(from, text.size()) - 1; i >= floor; --i) {
        if (text[i] == u'>')
            return from;
        if (text[i] == u'<')
            return i;
    }
    return from;
}

QList<SpellWord> MisspeltWords(const QList<SpellWord>& words,
                               const std::function<bool(const QString&)>& isCorrect)
{
    // Words that may follow any elided article or preposition.
    static const QStringList Followers{QStringLiteral("arte"), QStringLiteral("anno"),
                                       QStringLiteral("uomo"), QStringLiteral("era"),
                                       QStringLiteral("è"),    QStringLiteral("altro")};
    QList<SpellWord> out;
    for (const SpellWord& w : words) {
        bool ok = false;
        if (w.elided) {
            // Each follower is appended in turn, so "dell'" is tried as "dell'arte" and so on; the
            // || stops calling isCorrect after the first success.
            for (const QString& f : Followers)
                ok = ok || isCorrect(w.text + f);
        } else {
            ok = isCorrect(w.text);
            // The form without the final apostrophe is tried only after the full form fails, so
            // "po'" passes if the dictionary knows either form.
            if (!ok && w.text.endsWith(u'\'') && w.text.size() > 1)
                ok = isCorrect(w.text.chopped(1));
        }
        if (!ok)
            out.append(w);
    }
    return out;
}

QString SpellReplacement(const QString& suggestion, bool entities)
{
    return entities ? HtmlEntities::encodeAccents(suggestion) : suggestion;
}
