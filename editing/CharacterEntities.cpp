/*
 * Maps characters to HTML entity text in three ways. A seven-letter table serves keyboard typing
 * (TypedEntity, ConvertTyped). A two-pass template rewrites a whole text with a per-character
 * lookup (vowelEntity, ampQuotEntity). A palette button list is built once on first use, and
 * PaletteEntity indexes into it.
 */
#include "editing/CharacterEntities.h"

namespace {

// A letter and its entity, held as ASCII text.
struct TypedPair {
    char16_t letter;
    const char* entity;
};

// The seven lower-case letters of the Italian keyboard.
constexpr TypedPair TypedTable[] = {
    {u'à', "&agrave;"}, {u'è', "&egrave;"}, {u'é', "&eacute;"}, {u'ì', "&igrave;"},
    {u'ò', "&ograve;"}, {u'ù', "&ugrave;"}, {u'ç', "&ccedil;"},
};

// The whole-document command leaves "ç" alone.
QLatin1StringView vowelEntity(char16_t c)
{
    // Every other character gets an empty view, which replaceCharacters reads as "leave it".
    switch (c) {
    case u'à':
        return QLatin1StringView("&agrave;");
    case u'è':
        return QLatin1StringView("&egrave;");
    case u'é':
        return QLatin1StringView("&eacute;");
    case u'ì':
        return QLatin1StringView("&igrave;");
    case u'ò':
        return QLatin1StringView("&ograve;");
    case u'ù':
        return QLatin1StringView("&ugrave;");
    default:
        return {};
    }
}

// Both characters are looked up in the original text in one pass, so the "&" written inside
// "&quot;" is never seen again.
QLatin1StringView ampQuotEntity(char16_t c)
{
    if (c == u'&')
        return QLatin1StringView("&amp;");
    if (c == u'"')
        return QLatin1StringView("&quot;");
    return {};
}

// Each character for which `entityOf` gives an entity replaced by it. Two passes: the first
// measures the result, the second writes it into a buffer of exactly that size. The text
// comes back untouched (shared, no copy) when no character matches.
template <typename EntityOf> QString replaceCharacters(const QString& text, EntityOf entityOf)
{
    // The text is read as UTF-16 code units; the lookups only map single-unit characters.
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype grown = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QLatin1StringView entity = entityOf(data[i]);
        if (!entity.isEmpty())
            grown += entity.size() - 1;
    }
    if (grown == 0)
        return text;

    // The second pass writes exactly size + grown units, so the buffer needs no initial fill.
    QString out(size + grown, Qt::Uninitialized);
    char16_t* to = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < size; ++i) {
        const QLatin1StringView entity = entityOf(data[i]);
        if (entity.isEmpty()) {
            *to++ = data[i];
            continue;
        }
        // Entity bytes are ASCII, so each widens to one code unit; going through uchar keeps a
        // byte from being sign-extended.
        for (char ch : entity)
            *to++ = char16_t(uchar(ch));
    }
    return out;
}

QString S(const char16_t* s)
{
    return QString::fromUtf16(s);
}

QList<PaletteButton> buildPalette()
{
    QList<PaletteButton> b;
    // Two columns of letters: grave and acute, circumflex and diaeresis, then pairs.
    const char16_t* letters[24] = {u"à", u"è", u"ì", u"ò", u"ù", u"á", u"é", u"í",
                                   u"ó", u"ú", u"â", u"ê", u"î", u"ô", u"û", u"ä",
                                   u"ë", u"ï", u"ö", u"ü", u"å", u"ç", u"ñ", u"æ"};
    // Parallel to `letters`: index i of each array describes the same button.
    const char* names[24] = {"agrave", "egrave", "igrave", "ograve", "ugrave", "aacute",
                             "eacute", "iacute", "oacute", "uacute", "acirc",  "ecirc",
                             "icirc",  "ocirc",  "ucirc",  "auml",   "euml",   "iuml",
                             "ouml",   "uuml",   "aring",  "ccedil", "ntilde", "aelig"};
    for (int i = 0; i < 24; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        // The Shift entity capitalises the first letter ("egrave" gives "&Egrave;"), except
        // "aelig", whose capital form is "AElig".
        QString capital = name;
        capital[0] = capital[0].toUpper();
        if (name == u"aelig")
            capital = QStringLiteral("AElig");
        int row = 0;
        int column = 0;
        // The first 20 fill rows 0 to 9 in two columns, five letters per column block. For
        // example, i = 7 ("í") lands at row 2, column 1. The last four take rows 10 and 11 in
        // pairs.
        if (i < 20) {
            row = (i / 10) * 5 + i % 5;
            column = (i % 10) / 5;
        } else {
            row = 10 + (i - 20) / 2;
            column = (i - 20) % 2;
        }
        b.append({S(letters[i]), u'&' + name + u';', u'&' + capital + u';', row, column, 1});
    }
    // Buttons with no capital form insert the same entity with or without Shift.
    auto same = [&b](const QString& caption, const QString& entity, int row, int column, int span) {
        b.append({caption, entity, entity, row, column, span});
    };
    same(QStringLiteral("<"), QStringLiteral("&lt;"), 12, 0, 1);
    same(QStringLiteral(">"), QStringLiteral("&gt;"), 12, 1, 1);
    // In a QPushButton caption "&" marks a mnemonic, so "&&" shows a single "&".
    same(QStringLiteral("&&"), QStringLiteral("&amp;"), 13, 0, 1);
    same(S(u"ß"), QStringLiteral("&szlig;"), 13, 1, 1);
    // Spanning buttons are added out of row order: the list index follows the order of the append
    // calls, not the grid, and PaletteEntity uses that index.
    same(QStringLiteral("Spazio"), QStringLiteral("&nbsp;"), 16, 0, 2);
    same(QStringLiteral("(c)"), QStringLiteral("&copy;"), 14, 0, 2);
    same(QStringLiteral("tm"), QStringLiteral("&#153;"), 15, 0, 2);
    return b;
}

}  // namespace

QString TypedEntity(QChar typed)
{
    // A linear search of the seven entries.
    for (const TypedPair& p : TypedTable) {
        if (typed.unicode() == p.letter)
            return QString::fromLatin1(p.entity);
    }
    return {};
}

QString ConvertTyped(QStringView typed)
{
    QString out;
    // Entities are longer than their letters, so the string grows past this reservation whenever
    // one is written.
    out.reserve(typed.size());
    for (QChar c : typed) {
        const QString entity = TypedEntity(c);
        if (entity.isEmpty())
            out.append(c);
        else
            out.append(entity);
    }
    return out;
}

QString ReplaceAccentedVowels(const QString& text)
{
    return replaceCharacters(text, vowelEntity);
}

QString ReplaceAmpersandsAndQuotes(const QString& text)
{
    return replaceCharacters(text, ampQuotEntity);
}

const QList<PaletteButton>& PaletteButtons()
{
    // A function-local static, built on the first call only; C++ makes its initialisation happen
    // once even across threads.
    static const QList<PaletteButton> buttons = buildPalette();
    return buttons;
}

QString PaletteEntity(int index, bool shiftAlone)
{
    const QList<PaletteButton>& buttons = PaletteButtons();
    // An out-of-range index gives "".
    if (index < 0 || index >= buttons.size())
        return {};
    return shiftAlone ? buttons[index].shiftEntity : buttons[index].entity;
}
