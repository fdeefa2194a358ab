#pragma once

#include <cstdint>

// The element, attribute and entity lists compiled into the program: written at build time by
// html_schema_gen (tagedit/schema/) from the HTML 4.01 DTDs and the HTML data file. Read them
// through HtmlSchema.h.
namespace HtmlSchemaTable {

// A run of Values.
struct ValueSet {
    std::uint32_t first;
    std::uint32_t count;
};

struct Attribute {
    const char* name;       // upper case
    std::int32_t valueSet;  // in ValueSets; -1 when the attribute is not enumerated
    bool boolean;           // written without a value
};

struct Element {
    const char* name;              // upper case
    std::uint32_t firstAttribute;  // a run of Attributes, sorted by name
    std::uint32_t attributeCount;
};

struct Doctype {
    std::uint32_t firstElement;  // a run of Elements, sorted by name
    std::uint32_t elementCount;
    std::uint32_t firstGlobal;  // a run of Attributes that every element takes
    std::uint32_t globalCount;
};

struct Entity {
    const char* name;
    char32_t character;
};

extern const char* const Values[];
extern const ValueSet ValueSets[];
extern const Attribute Attributes[];
extern const Element Elements[];
// HTML 4.01 Strict, Transitional and Frameset, then current HTML.
extern const Doctype Doctypes[4];
// Sorted by name.
extern const Entity Entities[];
extern const int EntityCount;

}  // namespace HtmlSchemaTable
