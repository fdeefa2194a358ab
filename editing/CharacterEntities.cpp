#include "editing/CharacterEntities.h"

namespace {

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
const char* vowelEntity(char16_t c)
{
    switch (c) {
    case u'à':
        return "&agrave;";
    case u'è':
        return "&egrave;";
    case u'é':
        return "&eacute;";
    case u'ì':
        return "&igrave;";
    case u'ò':
        return "&ograve;";
    case u'ù':
        return "&ugrave;";
    default:
        return nullptr;
    }
}

const char* ampQuotEntity(char16_t c)
{
    if (c == u'&')
        return "&amp;";
    if (c == u'"')
        return "&quot;";
    return nullptr;
}

// Each character for which `entityOf` gives an entity replaced by it, in one pass. The text
// comes back untouched (shared, no copy) when no character matches.
template <typename EntityOf> QString replaceCharacters(const QString& text, EntityOf entityOf)
{
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype first = 0;
    while (first < size && !entityOf(data[first]))
        ++first;
    if (first == size)
        return text;

    QString out;
    out.reserve(size + size / 16 + 16);
    qsizetype from = 0;
    for (qsizetype i = first; i < size; ++i) {
        const char* entity = entityOf(data[i]);
        if (!entity)
            continue;
        out.append(QStringView(text).mid(from, i - from));
        out.append(QLatin1StringView(entity));
        from = i + 1;
    }
    out.append(QStringView(text).mid(from));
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
    const char* names[24] = {"agrave", "egrave", "igrave", "ograve", "ugrave", "aacute",
                             "eacute", "iacute", "oacute", "uacute", "acirc",  "ecirc",
                             "icirc",  "ocirc",  "ucirc",  "auml",   "euml",   "iuml",
                             "ouml",   "uuml",   "aring",  "ccedil", "ntilde", "aelig"};
    for (int i = 0; i < 24; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        QString capital = name;
        capital[0] = capital[0].toUpper();
        if (name == u"aelig")
            capital = QStringLiteral("AElig");
        int row = 0;
        int column = 0;
        if (i < 20) {
            row = (i / 10) * 5 + i % 5;
            column = (i % 10) / 5;
        } else {
            row = 10 + (i - 20) / 2;
            column = (i - 20) % 2;
        }
        b.append({S(letters[i]), u'&' + name + u';', u'&' + capital + u';', row, column, 1});
    }
    auto same = [&b](const QString& caption, const QString& entity, int row, int column, int span) {
        b.append({caption, entity, entity, row, column, span});
    };
    same(QStringLiteral("<"), QStringLiteral("&lt;"), 12, 0, 1);
    same(QStringLiteral(">"), QStringLiteral("&gt;"), 12, 1, 1);
    same(QStringLiteral("&&"), QStringLiteral("&amp;"), 13, 0, 1);
    same(S(u"ß"), QStringLiteral("&szlig;"), 13, 1, 1);
    same(QStringLiteral("Spazio"), QStringLiteral("&nbsp;"), 16, 0, 2);
    same(QStringLiteral("(c)"), QStringLiteral("&copy;"), 14, 0, 2);
    same(QStringLiteral("tm"), QStringLiteral("&#153;"), 15, 0, 2);
    return b;
}

}  // namespace

QString TypedEntity(QChar typed)
{
    for (const TypedPair& p : TypedTable) {
        if (typed.unicode() == p.letter)
            return QString::fromLatin1(p.entity);
    }
    return {};
}

QString ConvertTyped(QStringView typed)
{
    QString out;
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
    static const QList<PaletteButton> buttons = buildPalette();
    return buttons;
}

QString PaletteEntity(int index, bool shiftAlone)
{
    const QList<PaletteButton>& buttons = PaletteButtons();
    if (index < 0 || index >= buttons.size())
        return {};
    return shiftAlone ? buttons[index].shiftEntity : buttons[index].entity;
}
