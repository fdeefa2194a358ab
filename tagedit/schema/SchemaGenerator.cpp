// html_schema_gen CATALOG HTML_DATA OUTPUT
//
// Reads the HTML 4.01 Strict, Transitional and Frameset DTDs (found through the SGML catalog
// CATALOG by their public identifiers) and the current HTML element list HTML_DATA, and writes
// OUTPUT: the C++ arrays HtmlSchemaTable.h declares. Any fault of the sources stops the build.
#include "tagedit/schema/DtdReader.h"
#include "tagedit/schema/HtmlData.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

const char* const PublicIds[] = {
    "-//W3C//DTD HTML 4.01//EN",
    "-//W3C//DTD HTML 4.01 Transitional//EN",
    "-//W3C//DTD HTML 4.01 Frameset//EN",
};

void fail(const QString& message)
{
    std::fprintf(stderr, "html_schema_gen: %s\n", qPrintable(message));
}

// A C string literal; what is not printable ASCII goes as octal escapes of its UTF-8 bytes.
QString cString(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const char byte : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(byte);
        if (b == '"' || b == '\\')
            out += u'\\' + QChar(b);
        else if (b >= 0x20 && b < 0x7F)
            out += QChar(b);
        else
            out += QStringLiteral("\\%1").arg(b, 3, 8, QChar(u'0'));
    }
    return out + u'"';
}

// The order HtmlSchema searches the table in.
bool nameLess(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

bool byName(const DtdAttribute& a, const DtdAttribute& b)
{
    return nameLess(a.name, b.name);
}

// The arrays, with equal value sets and equal attribute lists written once.
class TableWriter {
public:
    void addDoctype(const Dtd& dtd);
    QString source(const QMap<QString, char32_t>& entities) const;

private:
    struct ElementRow {
        QString name;
        int first;
        int count;
    };
    struct DoctypeRow {
        int firstElement, elementCount, firstGlobal, globalCount;
    };

    int valueSet(const QStringList& values);
    // The first index of `list` (sorted by name) in the attribute array.
    int attributeRun(QList<DtdAttribute> list);

    QStringList values_;
    QList<std::pair<int, int>> valueSets_;
    QHash<QString, int> valueSetIndex_;
    QList<std::tuple<QString, int, bool>> attributes_;
    QHash<QString, int> runIndex_;
    QList<ElementRow> elements_;
    QList<DoctypeRow> doctypes_;
};

int TableWriter::valueSet(const QStringList& values)
{
    if (values.isEmpty())
        return -1;
    const QString key = values.join(u'|');
    if (const auto found = valueSetIndex_.constFind(key); found != valueSetIndex_.constEnd())
        return *found;
    valueSets_.append({int(values_.size()), int(values.size())});
    values_ += values;
    valueSetIndex_.insert(key, int(valueSets_.size() - 1));
    return int(valueSets_.size() - 1);
}

int TableWriter::attributeRun(QList<DtdAttribute> list)
{
    std::sort(list.begin(), list.end(), byName);
    QStringList rows;
    for (const DtdAttribute& a : list)
        rows.append(a.name + u':' + QString::number(valueSet(a.values)) + u':' +
                    QString::number(a.boolean));
    const QString key = rows.join(u' ');
    if (const auto found = runIndex_.constFind(key); found != runIndex_.constEnd())
        return *found;
    const int first = int(attributes_.size());
    for (const DtdAttribute& a : list)
        attributes_.append({a.name, valueSet(a.values), a.boolean});
    runIndex_.insert(key, first);
    return first;
}

void TableWriter::addDoctype(const Dtd& dtd)
{
    QStringList names = dtd.elements;
    std::sort(names.begin(), names.end(), nameLess);
    DoctypeRow row{int(elements_.size()), int(names.size()), 0, int(dtd.globals.size())};
    for (const QString& name : names) {
        const QList<DtdAttribute> list = dtd.attributes.value(name);
        elements_.append({name, attributeRun(list), int(list.size())});
    }
    row.firstGlobal = attributeRun(dtd.globals);
    doctypes_.append(row);
}

QString TableWriter::source(const QMap<QString, char32_t>& entities) const
{
    QString out;
    QTextStream s(&out);
    s << "// Written by html_schema_gen at build time from the HTML 4.01 DTDs and the HTML data\n"
         "// file; do not edit.\n"
         "#include \"tagedit/HtmlSchemaTable.h\"\n\n"
         "namespace HtmlSchemaTable {\n\n";
    s << "const char* const Values[] = {\n";
    for (const QString& v : values_)
        s << "    " << cString(v) << ",\n";
    s << "};\n\nconst ValueSet ValueSets[] = {\n";
    for (const auto& [first, count] : valueSets_)
        s << "    {" << first << ", " << count << "},\n";
    s << "};\n\nconst Attribute Attributes[] = {\n";
    for (const auto& [name, set, boolean] : attributes_)
        s << "    {" << cString(name) << ", " << set << ", " << (boolean ? "true" : "false")
          << "},\n";
    s << "};\n\nconst Element Elements[] = {\n";
    for (const ElementRow& e : elements_)
        s << "    {" << cString(e.name) << ", " << e.first << ", " << e.count << "},\n";
    s << "};\n\nconst Doctype Doctypes[4] = {\n";
    for (const DoctypeRow& d : doctypes_)
        s << "    {" << d.firstElement << ", " << d.elementCount << ", " << d.firstGlobal << ", "
          << d.globalCount << "},\n";
    // Sorted without regard to case, so that "Agrave" and "agrave" stand together.
    QStringList names = entities.keys();
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    s << "};\n\nconst Entity Entities[] = {\n";
    for (const QString& name : names)
        s << "    {" << cString(name) << ", 0x" << QString::number(entities.value(name), 16)
          << "},\n";
    s << "};\n\nconst int EntityCount = " << names.size()
      << ";\n\n}  // namespace HtmlSchemaTable\n";
    return out;
}

bool checked(const Dtd& dtd, const QString& what)
{
    for (const QString& e : dtd.errors)
        fail(what + QStringLiteral(": ") + e);
    if (dtd.elements.isEmpty())
        fail(what + QStringLiteral(": no elements"));
    return dtd.errors.isEmpty() && !dtd.elements.isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        fail(QStringLiteral("usage: html_schema_gen CATALOG HTML_DATA OUTPUT"));
        return 2;
    }
    const QString catalogPath = QString::fromLocal8Bit(argv[1]);
    const std::optional<DtdSource> catalogText = ReadDtdFile(catalogPath);
    if (!catalogText) {
        fail(QStringLiteral("cannot read ") + catalogPath);
        return 1;
    }
    const SgmlCatalog catalog = ReadSgmlCatalog(catalogText->text, catalogText->folder);
    const DtdResolver resolve = CatalogResolver(catalog);
    TableWriter writer;
    QMap<QString, char32_t> entities;
    for (const char* id : PublicIds) {
        const QString publicId = QString::fromLatin1(id);
        const std::optional<DtdSource> source = resolve(publicId, {}, {});
        if (!source) {
            fail(QStringLiteral("no DTD for ") + publicId);
            return 1;
        }
        const Dtd dtd = ReadDtd(*source, resolve);
        if (!checked(dtd, publicId))
            return 1;
        writer.addDoctype(dtd);
        entities.insert(dtd.entities);
    }
    QFile data(QString::fromLocal8Bit(argv[2]));
    if (!data.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read ") + data.fileName());
        return 1;
    }
    const Dtd html = ReadHtmlData(data.readAll());
    if (!checked(html, data.fileName()))
        return 1;
    writer.addDoctype(html);
    if (entities.isEmpty()) {
        fail(QStringLiteral("no character entities"));
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(writer.source(entities).toUtf8()) < 0 ||
        !out.commit()) {
        fail(QStringLiteral("cannot write ") + out.fileName());
        return 1;
    }
    return 0;
}
