#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What a document type definition says about elements, attributes and character entities: the
// part of SGML that the HTML DTDs use (parameter entities, internal and external; marked
// sections; element and attribute list declarations, also for groups of elements; comments),
// read far enough to list names and the values of enumerated attributes. Content models and
// defaults are passed over.

struct DtdAttribute {
    QString name;          // upper case
    QStringList values;    // an enumerated attribute's group, as declared; empty for CDATA, NAME...
    bool boolean = false;  // takes its own name as its one value ("checked (checked)")
};

struct Dtd {
    QStringList elements;                            // upper case, in the order declared
    QHash<QString, QList<DtdAttribute>> attributes;  // by element, in the order declared
    QList<DtdAttribute> globals;       // attributes every element takes (lists other than DTDs)
    QMap<QString, char32_t> entities;  // general entities that stand for one character
    QStringList errors;                // what could not be read
};

// The text of an entity and the folder it came from, for the system identifiers it names.
struct DtdSource {
    QString text;
    QString folder;
};

// Finds an external entity by its public identifier or its system identifier (relative to
// `folder`, the folder of the text that declared it); nullopt when there is none.
using DtdResolver = std::function<std::optional<DtdSource>(
    const QString& publicId, const QString& systemId, const QString& folder)>;

Dtd ReadDtd(const DtdSource& source, const DtdResolver& resolve);

// An SGML Open Catalog: the files its PUBLIC and SYSTEM entries name, as absolute paths.
struct SgmlCatalog {
    QHash<QString, QString> publicIds;
    QHash<QString, QString> systemIds;
};
SgmlCatalog ReadSgmlCatalog(const QString& text, const QString& folder);

// A file's text (Latin-1, as the DTDs are written) with its folder; nullopt when unreadable.
std::optional<DtdSource> ReadDtdFile(const QString& path);
// Looks an entity up in `catalog` by public, then system identifier, else takes the system
// identifier as a file relative to the folder of the text that declared it.
DtdResolver CatalogResolver(SgmlCatalog catalog);
