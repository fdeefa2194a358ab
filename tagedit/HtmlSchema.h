#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Which HTML a page is written in, and what each kind has: its elements, their attributes,
// the values of the enumerated ones, and the named character entities. The lists come from
// the W3C DTDs and the HTML data file through a table written at build time; every look-up is a
// search of that table, never of the page.

enum class HtmlDoctype { Strict, Transitional, Frameset, Html5 };

// How far into the page its doctype is looked for.
inline constexpr qsizetype DoctypeReach = 1024;

// The doctype `top` (the page's first characters) declares: HTML 4.01 (or 4.0) Strict,
// Transitional or Frameset by the public identifier, HTML5 for "<!DOCTYPE html>" with no
// public identifier; Transitional for none and for any other, as the program's own pages are.
HtmlDoctype DoctypeOfPage(QStringView top);

namespace HtmlSchema {

// The element names, upper case, in alphabetical order.
QStringList elements(HtmlDoctype doctype);
bool hasElement(HtmlDoctype doctype, QStringView element);

// The attributes `element` (any case) takes, upper case, in alphabetical order. An element
// the doctype does not have takes none, except in HTML5, where it takes the global ones.
QStringList attributes(HtmlDoctype doctype, QStringView element);

// The values of an enumerated attribute as listed; empty for one that is not enumerated.
QStringList values(HtmlDoctype doctype, QStringView element, QStringView attribute);
// An attribute written without a value ("CHECKED", "NOWRAP").
bool isBoolean(HtmlDoctype doctype, QStringView element, QStringView attribute);
// HTML 4 values are names whose case does not count, written in the page's case; HTML5 ones
// are written as listed.
inline bool valuesKeepCase(HtmlDoctype doctype)
{
    return doctype == HtmlDoctype::Html5;
}

struct Entity {
    QString name;
    char32_t character;
};
// Every named character entity, in alphabetical order without regard to case.
const QList<Entity>& entities();
std::optional<char32_t> entity(QStringView name);

}  // namespace HtmlSchema
