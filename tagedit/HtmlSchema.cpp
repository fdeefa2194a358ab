/*
 * Answers schema questions for a doctype from the static HtmlSchemaTable arrays. Each doctype owns
 * a slice of Elements and a slice of global Attributes, and each element owns a slice of its own
 * attributes. An attribute may point at a ValueSet in Values. Lookups by name binary-search these
 * slices in case-insensitive order, trying the element's own attributes before the globals.
 * DoctypeOfPage reads the doctype from the top of a page, and the entity list is built once, on
 * first use.
 */
#include "tagedit/HtmlSchema.h"

#include "tagedit/HtmlSchemaTable.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace {

using namespace HtmlSchemaTable;

const Doctype& table(HtmlDoctype doctype)
{
    // The enum value indexes Doctypes directly, so the enum's order must follow the table's.
    return Doctypes[static_cast<int>(doctype)];
}

// Compares a table name with `name` in any case, the order the table is sorted in.
int compareName(const char* stored, QStringView name)
{
    // Negated because the comparison runs from `name`'s side; the result has the sign of stored
    // against name, as the lower_bound predicates need.
    return -name.compare(QLatin1StringView(stored), Qt::CaseInsensitive);
}

const Element* findElement(HtmlDoctype doctype, QStringView name)
{
    const Doctype& d = table(doctype);
    const Element* first = Elements + d.firstElement;
    const Element* last = first + d.elementCount;
    // lower_bound only finds a name when the slice is sorted in this case-insensitive order.
    const Element* e = std::lower_bound(first, last, name, [](const Element& x, QStringView n) {
        return compareName(x.name, n) < 0;
    });
    return e != last && compareName(e->name, name) == 0 ? e : nullptr;
}

const Attribute* findIn(std::uint32_t first, std::uint32_t count, QStringView name)
{
    const Attribute* begin = Attributes + first;
    const Attribute* end = begin + count;
    const Attribute* a = std::lower_bound(begin, end, name, [](const Attribute& x, QStringView n) {
        return compareName(x.name, n) < 0;
    });
    return a != end && compareName(a->name, name) == 0 ? a : nullptr;
}

const Attribute* findAttribute(HtmlDoctype doctype, QStringView element, QStringView name)
{
    // An element's own attribute comes before a global one of the same name, so its value set and
    // boolean flag are the ones used.
    if (const Element* e = findElement(doctype, element)) {
        if (const Attribute* a = findIn(e->firstAttribute, e->attributeCount, name))
            return a;
    }
    const Doctype& d = table(doctype);
    return findIn(d.firstGlobal, d.globalCount, name);
}

}  // namespace

HtmlDoctype DoctypeOfPage(QStringView top)
{
    static const QRegularExpression doctype(QStringLiteral("<!DOCTYPE\\s+HTML\\b([^>]*)>"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Only the first DoctypeReach characters are searched.
    const QRegularExpressionMatch m = doctype.match(top.left(DoctypeReach).toString());
    // A page without a doctype is taken as Transitional.
    if (!m.hasMatch())
        return HtmlDoctype::Transitional;
    const QString rest = m.captured(1).simplified();
    // A doctype with no public id, or with only a SYSTEM id, counts as HTML5.
    if (rest.isEmpty() || rest.startsWith(QStringLiteral("SYSTEM"), Qt::CaseInsensitive))
        return HtmlDoctype::Html5;
    // Frameset is checked before Transitional, so an id naming Frameset is Frameset whatever else
    // it says.
    if (rest.contains(QStringLiteral("Frameset"), Qt::CaseInsensitive))
        return HtmlDoctype::Frameset;
    if (rest.contains(QStringLiteral("Transitional"), Qt::CaseInsensitive))
        return HtmlDoctype::Transitional;
    static const QRegularExpression strict(QStringLiteral("//DTD HTML 4\\.0?1?//|Strict"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Any other id is Strict when it names Strict or matches the HTML 4 DTD pattern, else
    // Transitional.
    return rest.contains(strict) ? HtmlDoctype::Strict : HtmlDoctype::Transitional;
}

namespace HtmlSchema {

QStringList elements(HtmlDoctype doctype)
{
    const Doctype& d = table(doctype);
    QStringList names;
    names.reserve(d.elementCount);
    for (std::uint32_t i = 0; i < d.elementCount; ++i)
        names.append(QLatin1StringView(Elements[d.firstElement + i].name));
    return names;
}

bool hasElement(HtmlDoctype doctype, QStringView element)
{
    return findElement(doctype, element) != nullptr;
}

QStringList attributes(HtmlDoctype doctype, QStringView element)
{
    QStringList names;
    const auto add = [&names](std::uint32_t first, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i)
            names.append(QLatin1StringView(Attributes[first + i].name));
    };
    const Doctype& d = table(doctype);
    const Element* e = findElement(doctype, element);
    // An unknown element still gets the globals; only when the doctype has none is the answer
    // empty.
    if (!e && d.globalCount == 0)
        return {};
    if (e)
        add(e->firstAttribute, e->attributeCount);
    add(d.firstGlobal, d.globalCount);
    // Sorted and deduplicated so that a name in both the element's list and the globals appears
    // once; this sort is case-sensitive, unlike the table's order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QStringList values(HtmlDoctype doctype, QStringView element, QStringView attribute)
{
    const Attribute* a = findAttribute(doctype, element, attribute);
    // A negative valueSet marks an attribute without enumerated values.
    if (!a || a->valueSet < 0)
        return {};
    const ValueSet& set = ValueSets[a->valueSet];
    QStringList out;
    for (std::uint32_t i = 0; i < set.count; ++i)
        out.append(QString::fromUtf8(Values[set.first + i]));
    return out;
}

bool isBoolean(HtmlDoctype doctype, QStringView element, QStringView attribute)
{
    const Attribute* a = findAttribute(doctype, element, attribute);
    return a && a->boolean;
}

const QList<Entity>& entities()
{
    // Built on the first call and kept afterwards; a function-local static is initialised only
    // once.
    static const QList<Entity> list = [] {
        QList<Entity> l;
        l.reserve(EntityCount);
        for (int i = 0; i < EntityCount; ++i)
            l.append({QLatin1StringView(HtmlSchemaTable::Entities[i].name),
                      HtmlSchemaTable::Entities[i].character});
        return l;
    }();
    return list;
}

std::optional<char32_t> entity(QStringView name)
{
    // A linear, case-sensitive scan in which the first entry with the name wins.
    for (int i = 0; i < EntityCount; ++i) {
        if (name == QLatin1StringView(HtmlSchemaTable::Entities[i].name))
            return HtmlSchemaTable::Entities[i].character;
    }
    return std::nullopt;
}

}  // namespace HtmlSchema
