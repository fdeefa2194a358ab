/*
 * Checks and rewrites search patterns for find and replace. PatternProblem gives an Italian
 * message for a bad regular expression. It rejects over-long digit runs first, then compiles the
 * pattern with std::wregex, and sharpens the library's unbalanced-parentheses error with a scan of
 * its own. LiteralPattern and CaseFoldedPattern turn text or a pattern into one that matches the
 * same characters, the second spelling letters beyond ASCII as both-case classes. GroupsNamed and
 * ExpandReplacement handle \0 to \9 in a replacement, and PatternHistory keeps patterns with the
 * most recent first.
 */
#include "core/FindPattern.h"

#include <regex>

namespace {

// Codes without an entry of their own, such as error_complexity, error_stack and error_space, all
// get the last text.
QString regexErrorText(std::regex_constants::error_type code)
{
    namespace rc = std::regex_constants;
    switch (code) {
    case rc::error_collate:
    case rc::error_ctype:
        return QStringLiteral("nome sconosciuto fra [: :] o [. .]");
    case rc::error_escape:
        return QStringLiteral("barra rovesciata \\ non seguita da un carattere valido");
    case rc::error_backref:
        return QStringLiteral("riferimento a un gruppo che non esiste");
    case rc::error_brack:
        return QStringLiteral("parentesi quadra [ non chiusa");
    case rc::error_paren:
        return QStringLiteral("parentesi tonde ( ) non bilanciate");
    case rc::error_brace:
        return QStringLiteral("parentesi graffa { non chiusa");
    case rc::error_badbrace:
        return QStringLiteral("ripetizione {n,m} non valida");
    case rc::error_range:
        return QStringLiteral("intervallo di caratteri non valido (come z-a)");
    case rc::error_badrepeat:
        return QStringLiteral("*, +, ? o { senza nulla da ripetere");
    default:
        return QStringLiteral("espressione troppo complessa");
    }
}

// Inside brackets, a class such as "[:alpha:]", "[=e=]" or "[.a.]" at `at` ends at its own
// "]", not the brackets' one: the index after it, or -1 when none starts there.
qsizetype bracketClassEnd(const QString& pattern, qsizetype at)
{
    if (pattern[at] != u'[' || at + 1 >= pattern.size())
        return -1;
    const QChar kind = pattern[at + 1];
    if (kind != u':' && kind != u'=' && kind != u'.')
        return -1;
    const qsizetype close = pattern.indexOf(QString(kind) + u']', at + 2);
    // An unclosed class runs to the end of the pattern: "[[:alpha" gives its size, which ends the
    // caller's scan.
    return close < 0 ? pattern.size() : close + 2;
}

// What the regular expression library reports only as unbalanced parentheses: a repetition
// with nothing before it, and a group of a kind ECMAScript does not have.
std::optional<QString> misplacedSymbol(const QString& pattern)
{
    bool inBracket = false;
    QChar before = u'(';  // the start behaves as after an opening parenthesis
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // The escaped character is skipped and becomes `before`; a backslash at the very end
        // leaves `before` empty.
        if (c == u'\\') {
            ++i;
            before = i < pattern.size() ? pattern[i] : QChar();
            continue;
        }
        if (inBracket) {
            // A class such as [:alpha:] is skipped whole so that its "]" does not close the
            // brackets; symbols inside brackets are never checked.
            if (const qsizetype end = bracketClassEnd(pattern, i); end >= 0)
                i = end - 1;
            else
                inBracket = c != u']';
        } else if (c == u'[') {
            inBracket = true;
        } else if ((c == u'*' || c == u'+' || c == u'?') && (before == u'(' || before == u'|')) {
            // A "?" right after "(" opens a special group rather than repeating anything; at index
            // 0 no parenthesis precedes it. So "(?<x>a)" gives the unknown-group message, while
            // "(*a)", "|+" and a leading "?" give the repetition one.
            if (!(c == u'?' && before == u'(' && i > 0))
                return QStringLiteral("*, +, ? o { senza nulla da ripetere");
            const QChar kind = i + 1 < pattern.size() ? pattern[i + 1] : QChar();
            if (kind != u':' && kind != u'=' && kind != u'!')
                return QStringLiteral("gruppo (?...) sconosciuto: si possono usare (?:...), "
                                      "(?=...) e (?!...)");
        }
        before = c;
    }
    return std::nullopt;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The regular expression library reads a repetition count or a group number into a long
// without a check, so a long run of digits overflows before any limit of its own applies.
// Counts of more than six digits are above its limit of states and could never compile.
std::optional<QString> oversizedNumber(const QString& pattern)
{
    // Six digits allow counts up to 999999; seven or more, as in "a{1234567}" or "\1234567", are
    // refused before compiling.
    constexpr qsizetype MostDigits = 6;
    const auto digitsAt = [&pattern](qsizetype from) {
        qsizetype to = from;
        while (to < pattern.size() && isAsciiDigit(pattern[to]))
            ++to;
        return to - from;
    };
    bool inBracket = false;
    bool inBrace = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'\\') {
            // "\0" is the null character; the digits after it are plain digits.
            if (i + 1 < pattern.size() && pattern[i + 1] != u'0' && digitsAt(i + 1) > MostDigits)
                return QStringLiteral("riferimento a un gruppo che non esiste");
            ++i;
            continue;
        }
        // Inside braces each run of digits is measured and skipped whole, so "{12,3456789}" is
        // caught at its second count.
        if (inBrace) {
            if (c == u'}') {
                inBrace = false;
            } else if (isAsciiDigit(c)) {
                const qsizetype digits = digitsAt(i);
                if (digits > MostDigits)
                    return QStringLiteral("ripetizione {n,m} troppo grande");
                i += digits - 1;
            }
        } else if (inBracket) {
            if (const qsizetype end = bracketClassEnd(pattern, i); end >= 0)
                i = end - 1;
            else
                inBracket = c != u']';
        } else if (c == u'[') {
            inBracket = true;
        } else if (c == u'{') {
            inBrace = true;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> PatternProblem(const QString& pattern, const FindOptions& options)
{
    if (!options.regex || pattern.isEmpty())
        return std::nullopt;
    // This runs first so that such a pattern never reaches std::wregex.
    if (const std::optional<QString> number = oversizedNumber(pattern))
        return QStringLiteral("Espressione regolare non valida: ") + *number;
    auto flags = std::regex_constants::ECMAScript;
    if (!options.matchCase)
        flags |= std::regex_constants::icase;
    try {
        // The expression is built only to see whether it throws, and is then discarded.
        const std::wregex compiled(pattern.toStdWString(), flags);
        (void)compiled;
    } catch (const std::regex_error& e) {
        // Only an unbalanced-parentheses error is looked at again; when the scan finds nothing,
        // the library's own message stands.
        const std::optional<QString> symbol = e.code() == std::regex_constants::error_paren
            ? misplacedSymbol(pattern)
            : std::nullopt;
        return QStringLiteral("Espressione regolare non valida: ") +
            symbol.value_or(regexErrorText(e.code()));
    }
    return std::nullopt;
}

QString LiteralPattern(const QString& text, bool regex)
{
    if (!regex)
        return text;
    // Every ECMAScript metacharacter gets a backslash, so "a.b" becomes "a\.b" and the output is
    // at most twice as long.
    static const QString special = QStringLiteral("\\^$.|?*+()[]{}");
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (special.contains(c))
            out += u'\\';
        out += c;
    }
    return out;
}

namespace {

// Both cases of a letter as a class, or nothing for a character without two cases.
QString bothCases(QChar c)
{
    const QChar lower = c.toLower();
    const QChar upper = c.toUpper();
    // A surrogate half is left as it is, since its case cannot be taken one QChar at a time.
    if (lower == upper || c.isSurrogate())
        return {};
    QString cases = QStringLiteral("[") + lower + upper;
    // A title-case letter ("ǈ") is neither its lower nor its upper case.
    if (c != lower && c != upper)
        cases += c;
    return cases + u']';
}

}  // namespace

bool HasWideCasedLetter(const QString& pattern)
{
    for (const QChar c : pattern) {
        // ASCII letters do not count: "è" does, "e" does not.
        if (c.unicode() >= 0x80 && !bothCases(c).isEmpty())
            return true;
    }
    return false;
}

QString CaseFoldedPattern(const QString& pattern, bool regex)
{
    QString out;
    out.reserve(pattern.size() * 4);
    bool inBracket = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const QString cases = bothCases(c);
        // For plain text, each cased letter becomes its class and everything else is escaped, so
        // "A.è" gives "[aA]\.[èÈ]".
        if (!regex) {
            out += cases.isEmpty() ? LiteralPattern(QString(c), true) : cases;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            out += c;
            out += pattern[++i];
        } else if (const qsizetype end = inBracket ? bracketClassEnd(pattern, i) : -1; end >= 0) {
            out += QStringView(pattern).mid(i, end - i);
            i = end - 1;
        } else {
            // Letters inside brackets and ASCII letters stay as they are; only letters from U+0080
            // upward outside brackets get both cases, so "é+" gives "[éÉ]+".
            inBracket = inBracket ? c != u']' : c == u'[';
            out += !inBracket && c.unicode() >= 0x80 && !cases.isEmpty() ? cases : QString(c);
        }
    }
    return out;
}

QList<int> GroupsNamed(const QString& replacement)
{
    // One flag per digit, so a group named twice is listed once, in ascending order: "\2-\1\2"
    // gives 1, 2.
    bool named[10] = {};
    for (qsizetype i = 0; i + 1 < replacement.size(); ++i) {
        if (replacement[i] != u'\\')
            continue;
        const QChar next = replacement[i + 1];
        if (next >= u'0' && next <= u'9')
            named[next.unicode() - u'0'] = true;
        ++i;  // "\\" is one backslash: the character after it is not a group
    }
    QList<int> groups;
    for (int g = 0; g < 10; ++g) {
        if (named[g])
            groups.append(g);
    }
    return groups;
}

QString ExpandReplacement(const QString& replacement, const QStringList& groups)
{
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        // A backslash at the very end is kept as it is.
        if (c != u'\\' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        if (next >= u'0' && next <= u'9') {
            // Only one digit is read, so "\12" is group 1 followed by "2"; a group number past the
            // end of `groups` expands to an empty string.
            out += groups.value(next.unicode() - u'0');
            ++i;
        } else if (next == u'\\') {
            out += u'\\';
            ++i;
        } else {
            // Any other escape keeps its backslash, and the next character is copied on the next
            // pass, so "\n" stays "\n".
            out += c;
        }
    }
    return out;
}

QString MatchCountText(qint64 count, bool inSelection)
{
    QString text = count == 0 ? QStringLiteral("Nessuna corrispondenza")
        : count == 1          ? QStringLiteral("1 corrispondenza")
                              : QString::number(count) + QStringLiteral(" corrispondenze");
    if (inSelection)
        text += QStringLiteral(" nella selezione");
    return text;
}

QString ReplacedCountText(qint64 count)
{
    if (count == 0)
        return QStringLiteral("Nessuna corrispondenza da sostituire");
    if (count == 1)
        return QStringLiteral("Sostituita 1 corrispondenza");
    return QStringLiteral("Sostituite ") + QString::number(count) +
        QStringLiteral(" corrispondenze");
}

QString CountingText(int percent)
{
    return QStringLiteral("Conteggio... %1%").arg(percent);
}

QString SearchingText(int percent)
{
    return QStringLiteral("Ricerca... %1% (Esc per fermare)").arg(percent);
}

// Empty patterns are not kept. A pattern used again moves to the front instead of appearing twice,
// and the oldest ones drop off beyond limit_.
void PatternHistory::remember(const QString& pattern)
{
    if (pattern.isEmpty())
        return;
    patterns_.removeAll(pattern);
    patterns_.prepend(pattern);
    while (patterns_.size() > limit_)
        patterns_.removeLast();
}
