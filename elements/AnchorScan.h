#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The anchor names a document already holds, found by exact, case-sensitive search.

// `<A NAME="`: the only spelling the scan recognises.
inline const QString AnchorMarker = QStringLiteral("<A NAME=\"");

// A name longer than this is a quote left open, not a name.
inline constexpr qsizetype MaxAnchorNameLength = 256;

// Every anchor name of `text`, in document order, duplicates kept. The name after each
// `marker` is its quoted value: from the marker's double quote to the next one, so
// `<A NAME="x" TITLE="y">` gives "x". A value that is not closed before the next "<" or the end
// of its line, is empty or is longer than MaxAnchorNameLength is no name and adds nothing: a
// page of `<A NAME="` without end offers nothing. One pass over the text, which is left as it
// is; no name is longer than the cap, so the list never outgrows the text. A marker of fewer
// than two characters finds nothing.
QStringList ListAnchors(QStringView text, QStringView marker = AnchorMarker);

// The names in the order of a sorted list box: alphabetical by the user's locale, case left
// aside; equal names keep their document order.
QStringList SortedAnchorNames(QStringList names);
