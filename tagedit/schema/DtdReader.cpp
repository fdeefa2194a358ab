/*
 * Reads DTD text into a Dtd: element names, each element's attributes with the values of
 * enumerated ones, and the general entities that stand for one character. Faults are collected in
 * the Dtd's errors instead of stopping the read. ReadDtd hands the text to a DtdParser, whose read
 * walks the top level, skipping comments and ignored marked sections. A parameter entity reference
 * there is followed into its text, internal or fetched through the resolver, by calling read again
 * one level deeper. Each declaration's body is expanded (comments out, parameter references in),
 * then cut into Tokens for the entity, element or attribute list handler; the parser's entity
 * table, open-section count and expansion total are shared by every nested read.
 */
#include "tagedit/schema/DtdReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Entities that include each other deeper than this are taken for a loop.
constexpr int MaxDepth = 32;
// The most characters entities may put in place of their references in one definition: those
// of HTML 4.01 put at most about 100,000. Entities that refer to each other many times over would
// otherwise grow without bound, each level multiplying the one below.
constexpr qsizetype MaxExpansion = qsizetype(1) << 18;

bool startsAt(QStringView text, qsizetype at, QStringView what)
{
    return text.mid(at).startsWith(what);
}

bool isNameStart(QChar c)
{
    // '#' lets reserved names such as #PCDATA, #FIXED or #IMPLIED come out as one Name token.
    return c.isLetterOrNumber() || c == u'#' || c == u'_';
}

bool isNameChar(QChar c)
{
    // '#' is not here, so a name holds a '#' only as its first character, which name() takes
    // without testing it.
    return c.isLetterOrNumber() || c == u'.' || c == u'-' || c == u'_' || c == u':';
}

// One piece of a declaration: a name, a quoted literal, a group of names, or a character.
struct Token {
    // An Other token with empty text is what next() gives once the text is used up.
    enum Kind { Name, Literal, Group, Other } kind = Other;
    QString text;       // the name, the literal without its quotes, or the character
    QStringList names;  // a group's names, nested groups flattened
};

class Tokens {
public:
    explicit Tokens(QString text)
        : text_(std::move(text))
    {
    }
    // Blanks are skipped first, so trailing whitespace does not count as one more token.
    bool atEnd()
    {
        skipBlanks();
        return pos_ >= text_.size();
    }
    Token next();

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && text_[pos_].isSpace())
            ++pos_;
    }
    QString name()
    {
        // The first character is taken unchecked because callers have tested it with isNameStart,
        // and it may be '#', which isNameChar refuses.
        const qsizetype from = pos_++;
        while (pos_ < text_.size() && isNameChar(text_[pos_]))
            ++pos_;
        return text_.mid(from, pos_ - from);
    }

    QString text_;
    qsizetype pos_ = 0;
};

Token Tokens::next()
{
    skipBlanks();
    Token t;
    if (pos_ >= text_.size())
        return t;
    const QChar c = text_[pos_];
    if (c == u'"' || c == u'\'') {
        // An unclosed literal runs to the end of the text; pos_ then lands one past the end, which
        // atEnd still reads as the end since it compares with >=.
        qsizetype close = text_.indexOf(c, pos_ + 1);
        if (close < 0)
            close = text_.size();
        t = {Token::Literal, text_.mid(pos_ + 1, close - pos_ - 1), {}};
        pos_ = close + 1;
    } else if (c == u'(') {
        t.kind = Token::Group;
        int depth = 0;
        while (pos_ < text_.size()) {
            const QChar g = text_[pos_];
            if (g == u'(' || g == u')') {
                depth += g == u'(' ? 1 : -1;
                ++pos_;
                if (depth == 0)
                    break;
            } else if (isNameStart(g)) {
                t.names.append(name());
            } else {
                ++pos_;
            }
        }
    } else if (isNameStart(c)) {
        t = {Token::Name, name(), {}};
    } else {
        // Any other character is a token of its own; '%' comes out this way, which
        // entityDeclaration uses to tell a parameter entity.
        t = {Token::Other, QString(c), {}};
        ++pos_;
    }
    return t;
}

class DtdParser {
public:
    explicit DtdParser(const DtdResolver& resolve)
        : resolve_(resolve)
    {
    }
    void read(const QString& text, const QString& folder, int depth);
    Dtd dtd;

private:
    struct Entity {
        QString text;  // an internal entity's replacement text
        bool external = false;
        QString publicId;
        QString systemId;
        // The folder an external entity's system identifier is resolved against.
        QString folder;  // where it was declared
    };

    qsizetype markedSection(const QString& text, qsizetype at, int depth);
    void include(const QString& name, const QString& folder, int depth);
    void declaration(const QString& text, const QString& folder, int depth);
    void entityDeclaration(Tokens& tokens, const QString& folder);
    void elementDeclaration(Tokens& tokens);
    void attributeListDeclaration(Tokens& tokens);
    QString expand(QStringView text, int depth);
    void error(const QString& message) { dtd.errors.append(message); }
    // Counts `characters` more put in place of references; false once there are too many.
    bool expanding(qsizetype characters);

    const DtdResolver& resolve_;
    QHash<QString, Entity> parameters_;
    // Included sections whose "]]>" has not been met yet, counted across all nested reads.
    int openSections_ = 0;
    // Characters put in place of references so far in the whole DTD, external files counted at
    // their full size.
    qsizetype expanded_ = 0;
};

// The error is recorded once, when the total first passes the limit; later calls fail without
// adding. At 262,000, adding 200 gives 262,200, past 262,144, so the error is recorded and false
// returned.
bool DtdParser::expanding(qsizetype characters)
{
    if (expanded_ > MaxExpansion)
        return false;
    expanded_ += characters;
    if (expanded_ <= MaxExpansion)
        return true;
    error(QStringLiteral("entities expand to too much text"));
    return false;
}

// Where the declaration that starts at `from` (after "<!") ends: at its ">", past literals and
// comments.
qsizetype declarationEnd(const QString& text, qsizetype from)
{
    // Literals and comments are stepped over whole so a '>' inside them does not end the
    // declaration; one left open runs to the end and gives -1.
    qsizetype i = from;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'"' || c == u'\'') {
            const qsizetype close = text.indexOf(c, i + 1);
            i = close < 0 ? text.size() : close + 1;
        } else if (c == u'-' && startsAt(text, i, u"--")) {
            const qsizetype close = text.indexOf(QStringLiteral("--"), i + 2);
            i = close < 0 ? text.size() : close + 2;
        } else if (c == u'>') {
            return i;
        } else {
            ++i;
        }
    }
    return -1;
}

// Past the "]]>" that ends an ignored marked section whose content starts at `from`; sections
// inside it are ignored with it.
qsizetype ignoredSectionEnd(const QString& text, qsizetype from)
{
    // Each "<![" opened inside raises the depth, so an inner section's "]]>" does not end the
    // outer one; without a matching "]]>" everything to the end is ignored.
    int depth = 1;
    qsizetype i = from;
    while (i < text.size()) {
        if (startsAt(text, i, u"<![")) {
            ++depth;
            i += 3;
        } else if (startsAt(text, i, u"]]>")) {
            i += 3;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return text.size();
}

void DtdParser::read(const QString& text, const QString& folder, int depth)
{
    // Stops parameter entities that refer to themselves, directly or through others, once depth
    // passes MaxDepth.
    if (depth > MaxDepth) {
        error(QStringLiteral("entities nested too deep"));
        return;
    }
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (startsAt(text, i, u"<!--")) {
            const qsizetype close = text.indexOf(QStringLiteral("-->"), i + 4);
            i = close < 0 ? text.size() : close + 3;
        } else if (startsAt(text, i, u"<![")) {
            i = markedSection(text, i, depth);
        } else if (startsAt(text, i, u"]]>") && openSections_ > 0) {
            --openSections_;
            i += 3;
        } else if (startsAt(text, i, u"<!") || startsAt(text, i, u"<?")) {
            const qsizetype end = declarationEnd(text, i + 2);
            if (end < 0) {
                error(QStringLiteral("unterminated declaration: ") + text.mid(i, 40));
                return;
            }
            if (text[i + 1] == u'!')
                declaration(text.mid(i + 2, end - i - 2), folder, depth);
            i = end + 1;
        } else if (c == u'%' && i + 1 < text.size() && isNameStart(text[i + 1])) {
            qsizetype end = i + 1;
            while (end < text.size() && isNameChar(text[end]))
                ++end;
            include(text.mid(i + 1, end - i - 1), folder, depth);
            i = end < text.size() && text[end] == u';' ? end + 1 : end;
        } else {
            // Only one character is passed per error, so stray text yields an error for each
            // character until something is recognized.
            error(QStringLiteral("unexpected text: ") + text.mid(i, 40));
            ++i;
        }
    }
}

qsizetype DtdParser::markedSection(const QString& text, qsizetype at, int depth)
{
    const qsizetype open = text.indexOf(u'[', at + 3);
    if (open < 0) {
        error(QStringLiteral("unterminated marked section"));
        return text.size();
    }
    // The keywords are expanded because they are often parameter references: "<![ %x; [" with x
    // declared as "IGNORE" gives the keyword IGNORE.
    const QStringList keywords = expand(QStringView(text).mid(at + 3, open - at - 3), depth)
                                     .split(QRegularExpression(QStringLiteral("\\s+")),
                                            Qt::SkipEmptyParts);
    // IGNORE wins over INCLUDE; CDATA and RCDATA content holds no declarations either.
    for (const QString& k : keywords) {
        const QString upper = k.toUpper();
        if (upper == u"IGNORE" || upper == u"CDATA" || upper == u"RCDATA")
            return ignoredSectionEnd(text, open + 1);
    }
    // INCLUDE, an unknown keyword or none reads the content in place: reading goes on after '['
    // and read takes the matching "]]>" through openSections_.
    ++openSections_;
    return open + 1;
}

void DtdParser::include(const QString& name, const QString& folder, int depth)
{
    const auto found = parameters_.constFind(name);
    if (found == parameters_.constEnd()) {
        error(QStringLiteral("unknown parameter entity %") + name);
        return;
    }
    const Entity& e = *found;
    // An internal entity is read with the folder of the text referring to it.
    if (!e.external) {
        if (expanding(e.text.size()))
            read(e.text, folder, depth + 1);
        return;
    }
    // An external entity resolves against the folder it was declared in and is read with the
    // folder of the file found, so identifiers inside it are relative to that file.
    const std::optional<DtdSource> source = resolve_(e.publicId, e.systemId, e.folder);
    if (!source) {
        error(QStringLiteral("external entity not found: ") + e.publicId + u' ' + e.systemId);
        return;
    }
    if (expanding(source->text.size()))
        read(source->text, source->folder, depth + 1);
}

// The text of a declaration with its comments taken out and the parameter entities it refers
// to put in their place; literals stay as they are.
QString DtdParser::expand(QStringView text, int depth)
{
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        // Literals are copied quotes and all and not expanded, so references inside entity values
        // stay as written; an unclosed one is copied to the end.
        if (c == u'"' || c == u'\'') {
            qsizetype close = text.indexOf(c, i + 1);
            if (close < 0)
                close = text.size() - 1;
            out += text.mid(i, close - i + 1);
            i = close + 1;
        } else if (c == u'-' && startsAt(text, i, u"--")) {
            const qsizetype close = text.indexOf(u"--", i + 2);
            i = close < 0 ? text.size() : close + 2;
            out += u' ';
        } else if (c == u'%' && i + 1 < text.size() && isNameStart(text[i + 1])) {
            qsizetype end = i + 1;
            while (end < text.size() && isNameChar(text[end]))
                ++end;
            const QString name = text.mid(i + 1, end - i - 1).toString();
            // i moves past the reference before the lookup, so a reference that cannot be expanded
            // is simply dropped from the output.
            i = end < text.size() && text[end] == u';' ? end + 1 : end;
            const auto found = parameters_.constFind(name);
            // External parameter entities are not brought into declarations; they, unknown names
            // and nesting past MaxDepth leave an error and nothing in the reference's place.
            if (found == parameters_.constEnd() || found->external || depth > MaxDepth) {
                error(QStringLiteral("cannot expand %") + name);
                continue;
            }
            if (!expanding(found->text.size()))
                continue;
            // The replacement is expanded in turn and padded with spaces so it cannot join the
            // text around it: "(%a;|B)" with a = "I" gives "( I |B)".
            out += u' ' + expand(found->text, depth + 1) + u' ';
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

void DtdParser::declaration(const QString& text, const QString& folder, int depth)
{
    qsizetype k = 0;
    // The keyword is the run of letters right after "<!"; declarations other than the three below
    // are expanded and then passed over.
    while (k < text.size() && text[k].isLetter())
        ++k;
    const QString keyword = text.left(k).toUpper();
    Tokens tokens(expand(QStringView(text).mid(k), depth));
    if (keyword == u"ENTITY")
        entityDeclaration(tokens, folder);
    else if (keyword == u"ELEMENT")
        elementDeclaration(tokens);
    else if (keyword == u"ATTLIST")
        attributeListDeclaration(tokens);
}

void DtdParser::entityDeclaration(Tokens& tokens, const QString& folder)
{
    Token t = tokens.next();
    // A '%' before the name marks a parameter entity.
    const bool parameter = t.kind == Token::Other && t.text == u"%";
    if (parameter)
        t = tokens.next();
    if (t.kind != Token::Name) {
        error(QStringLiteral("entity without a name"));
        return;
    }
    const QString name = t.text;
    Entity e;
    e.folder = folder;
    t = tokens.next();
    // PUBLIC takes the next token as public identifier and a system identifier only if a token
    // follows; SYSTEM takes the token after it; another keyword such as CDATA or SDATA is followed
    // by the literal; with no keyword the token itself, usually a literal, is the text.
    if (t.kind == Token::Name) {
        const QString type = t.text.toUpper();
        if (type == u"PUBLIC" || type == u"SYSTEM") {
            e.external = true;
            if (type == u"PUBLIC")
                e.publicId = tokens.next().text;
            if (!tokens.atEnd())
                e.systemId = tokens.next().text;
        } else {
            // CDATA, SDATA, PI...: the literal follows.
            e.text = tokens.next().text;
        }
    } else {
        e.text = t.text;
    }
    if (parameter) {
        // The first declaration of an entity is the one that counts.
        if (!parameters_.contains(name))
            parameters_.insert(name, e);
        return;
    }
    // Only a general entity whose whole text is one character reference is kept, decimal or with x
    // hexadecimal, ';' optional: "&#160;" and "&#xA0;" both give 160. The first declaration of a
    // name wins.
    static const QRegularExpression reference(QStringLiteral("^&#(x?)([0-9A-Fa-f]+);?$"));
    const QRegularExpressionMatch m = reference.match(e.text);
    if (m.hasMatch() && !dtd.entities.contains(name))
        dtd.entities.insert(
            name, char32_t(m.captured(2).toUInt(nullptr, m.captured(1).isEmpty() ? 10 : 16)));
}

void DtdParser::elementDeclaration(Tokens& tokens)
{
    const Token t = tokens.next();
    // One name, or a group naming several elements that share the declaration: (SUB|SUP) gives SUB
    // and SUP. The content model after it is not read; empty names, as from a declaration with no
    // tokens, are skipped.
    const QStringList names = t.kind == Token::Group ? t.names : QStringList{t.text};
    for (const QString& n : names) {
        const QString upper = n.toUpper();
        if (!upper.isEmpty() && !dtd.elements.contains(upper))
            dtd.elements.append(upper);
    }
}

void DtdParser::attributeListDeclaration(Tokens& tokens)
{
    const Token owner = tokens.next();
    const QStringList elements = owner.kind == Token::Group ? owner.names : QStringList{owner.text};
    QList<DtdAttribute> list;
    // Each round takes three tokens (name, declared value, default), with one more for the literal
    // after #FIXED.
    while (!tokens.atEnd()) {
        const Token name = tokens.next();
        // A token that cannot start an attribute means the list was not understood, and none of
        // its attributes is recorded.
        if (name.kind != Token::Name) {
            error(QStringLiteral("attribute without a name in the list of ") + elements.join(u'|'));
            return;
        }
        DtdAttribute a;
        a.name = name.text.toUpper();
        Token declared = tokens.next();
        if (declared.kind == Token::Name && declared.text.toUpper() == u"NOTATION")
            declared = tokens.next();
        if (declared.kind == Token::Group) {
            a.values = declared.names;
            // "checked (checked) #IMPLIED" gives name CHECKED, values [checked], boolean true;
            // values keep their declared case.
            a.boolean = a.values.size() == 1 && a.values[0].toUpper() == a.name;
        }
        const Token fallback = tokens.next();
        if (fallback.kind == Token::Name && fallback.text.toUpper() == u"#FIXED")
            tokens.next();
        list.append(a);
    }
    // For each element, in upper case, attributes it already has by name keep their first
    // declaration and new ones are appended, so lists declared in several places add up; the
    // element gets an entry even for an empty list.
    for (const QString& e : elements) {
        QList<DtdAttribute>& own = dtd.attributes[e.toUpper()];
        for (const DtdAttribute& a : list) {
            const bool known = std::any_of(
                own.begin(), own.end(), [&a](const DtdAttribute& b) { return b.name == a.name; });
            if (!known)
                own.append(a);
        }
    }
}

// The catalog's words and literals, its comments left out.
QStringList catalogTokens(const QString& text)
{
    QStringList tokens;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
        } else if (startsAt(text, i, u"--")) {
            const qsizetype close = text.indexOf(QStringLiteral("--"), i + 2);
            i = close < 0 ? text.size() : close + 2;
        } else if (c == u'"' || c == u'\'') {
            qsizetype close = text.indexOf(c, i + 1);
            if (close < 0)
                close = text.size();
            tokens.append(text.mid(i + 1, close - i - 1));
            i = close + 1;
        } else {
            // Anything else runs to the next blank, so keywords, unquoted identifiers and file
            // names each make one token.
            const qsizetype from = i;
            while (i < text.size() && !text[i].isSpace())
                ++i;
            tokens.append(text.mid(from, i - from));
        }
    }
    return tokens;
}

}  // namespace

Dtd ReadDtd(const DtdSource& source, const DtdResolver& resolve)
{
    DtdParser parser(resolve);
    parser.read(source.text, source.folder, 0);
    return parser.dtd;
}

SgmlCatalog ReadSgmlCatalog(const QString& text, const QString& folder)
{
    SgmlCatalog catalog;
    const QStringList tokens = catalogTokens(text);
    const QDir dir(folder);
    // Only PUBLIC and SYSTEM, in upper case, are read, each with the identifier and file after it,
    // the scan then going past both; other words are passed one at a time. An entry missing its
    // file at the end is ignored; the first entry for an identifier wins.
    for (qsizetype i = 0; i + 2 < tokens.size(); ++i) {
        QHash<QString, QString>* map = tokens[i] == u"PUBLIC" ? &catalog.publicIds
            : tokens[i] == u"SYSTEM"                          ? &catalog.systemIds
                                                              : nullptr;
        if (!map)
            continue;
        if (!map->contains(tokens[i + 1]))
            map->insert(tokens[i + 1], QDir::cleanPath(dir.absoluteFilePath(tokens[i + 2])));
        i += 2;
    }
    return catalog;
}

std::optional<DtdSource> ReadDtdFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Latin-1 maps every byte to one character, so no byte fails to decode.
    return DtdSource{QString::fromLatin1(file.readAll()), QFileInfo(path).absolutePath()};
}

DtdResolver CatalogResolver(SgmlCatalog catalog)
{
    return [catalog = std::move(catalog)](const QString& publicId, const QString& systemId,
                                          const QString& folder) -> std::optional<DtdSource> {
        // Public identifier first, then the catalog's system identifiers, then the system
        // identifier as a path, which QDir::absoluteFilePath keeps as it is when already absolute;
        // nothing found, or a file that cannot be read, gives nullopt.
        QString path = catalog.publicIds.value(publicId);
        if (path.isEmpty())
            path = catalog.systemIds.value(systemId);
        if (path.isEmpty() && !systemId.isEmpty())
            path = QDir(folder).absoluteFilePath(systemId);
        if (path.isEmpty())
            return std::nullopt;
        return ReadDtdFile(path);
    };
}
