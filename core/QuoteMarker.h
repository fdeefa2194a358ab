#pragma once

#include <QString>

// Stored templates and assembled tags cannot hold a double quote; a marker stands in its place
// until the tag is complete.
namespace QuoteMarker {
inline const QString Tag = QStringLiteral("%");      // most built tags, document template
inline const QString Site = QStringLiteral("^@");    // site page templates
inline const QString Rule = QStringLiteral("@");     // horizontal rule tag
inline const QString Message = QStringLiteral("%");  // line break in messages 9001 to 9003

// Every `marker` in `text` turned into a double quote.
QString Resolve(const QString& text, const QString& marker = Tag);

// Every "%" of a numbered message turned into a CR LF line break.
QString MessageText(const QString& text);
}  // namespace QuoteMarker
