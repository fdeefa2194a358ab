#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The anchor names a document already holds, found by exact, case-sensitive search.

// `<A NAME="`: the only spelling the scan recognises.
inline const QString AnchorMarker = QStringLiteral("<A NAME=\"");

// Every anchor name of `text`, in document order, duplicates kept. For each `marker` the run
// from the marker's double quote to the first ">" after it (or to the end of the text) gives
// the name without its first character and its last two: `<A NAME="top">` gives "top",
// `<A NAME="x" TITLE="y">` gives `x" TITLE="y`. A run that leaves no name (`<A NAME="">`,
// `<A NAME=">`) adds nothing. One pass over the text; the text is left as it is.
// A marker of fewer than two characters finds nothing.
QStringList ListAnchors(QStringView text, QStringView marker = AnchorMarker);

// The names in the order of a sorted list box: alphabetical by the user's locale, case left
// aside; equal names keep their document order.
QStringList SortedAnchorNames(QStringList names);
