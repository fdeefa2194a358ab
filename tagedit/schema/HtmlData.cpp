/*
 * Turns the JSON HTML data file into the Dtd shape that ReadDtd gives, so it can be handled as one
 * more document type. ReadHtmlData collects the named value sets first, then reads the global
 * attributes and each tag's attributes through attributesOf, which looks each attribute's set up
 * by name. Bad names are recorded as errors and skipped.
 */
#include "tagedit/schema/HtmlData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// The value set of attributes written without a value.
const QString ValuelessSet = QStringLiteral("v");

bool isName(const QString& name)
{
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u':' || c == u'.';
    });
}

QList<DtdAttribute> attributesOf(const QJsonArray& list,
                                 const QHash<QString, QStringList>& valueSets, Dtd& data)
{
    QList<DtdAttribute> out;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        if (!isName(name)) {
            data.errors.append(QStringLiteral("attribute name: ") + name);
            continue;
        }
        DtdAttribute a;
        a.name = name.toUpper();
        const QString set = o.value(QStringLiteral("valueSet")).toString();
        // Set "v" makes the attribute boolean with no values; an unknown or missing set gives an
        // empty list, as for free text.
        a.boolean = set == ValuelessSet;
        if (!a.boolean)
            a.values = valueSets.value(set);
        out.append(a);
    }
    return out;
}

}  // namespace

Dtd ReadHtmlData(const QByteArray& json)
{
    Dtd data;
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(json, &error).object();
    // A parse error ends the read with no elements; valid JSON whose root is not an object gives
    // an empty root and ends with "no elements".
    if (error.error != QJsonParseError::NoError) {
        data.errors.append(error.errorString());
        return data;
    }
    QHash<QString, QStringList> valueSets;
    for (const QJsonValue& set : root.value(QStringLiteral("valueSets")).toArray()) {
        QStringList values;
        for (const QJsonValue& v : set.toObject().value(QStringLiteral("values")).toArray())
            values.append(v.toObject().value(QStringLiteral("name")).toString());
        // A later set of the same name replaces an earlier one.
        valueSets.insert(set.toObject().value(QStringLiteral("name")).toString(), values);
    }
    data.globals = attributesOf(root.value(QStringLiteral("globalAttributes")).toArray(), valueSets,
                                data);
    for (const QJsonValue& tag : root.value(QStringLiteral("tags")).toArray()) {
        const QJsonObject o = tag.toObject();
        const QString name = o.value(QStringLiteral("name")).toString();
        if (!isName(name)) {
            data.errors.append(QStringLiteral("element name: ") + name);
            continue;
        }
        const QString upper = name.toUpper();
        // A tag listed twice appears once, its attribute lists joined in order.
        if (!data.elements.contains(upper))
            data.elements.append(upper);
        data.attributes[upper] += attributesOf(o.value(QStringLiteral("attributes")).toArray(),
                                               valueSets, data);
    }
    if (data.elements.isEmpty())
        data.errors.append(QStringLiteral("no elements"));
    return data;
}
