#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The copy of the page that the preview's browser engine is given. Every start tag of it
// carries, as attributes that exist only in this copy, the byte offset of its "<" in the
// author's text and, where the text closes the element, the offset just after that end tag.
// They let a click in the preview find its place in the source and a place in the source find
// its element in the preview, without a byte of the author's text changing.
namespace PreviewMarkup {

inline constexpr char PositionAttribute[] = "data-zenfo-pos";
inline constexpr char EndAttribute[] = "data-zenfo-end";

// `utf8` with the two attributes added right after the name of each start tag. Comments,
// declarations, end tags and what SCRIPT, STYLE, TEXTAREA, TITLE and the other elements of
// raw text hold are copied as they are. An element left open ends where an enclosing one is
// closed; one never closed gets no end. One pass over the text and one over its tags.
QByteArray Mark(QByteArrayView utf8);

}  // namespace PreviewMarkup
