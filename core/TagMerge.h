#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// A start tag edited through the dialog that builds it. The dialog only writes its own tags, in
// its own spelling, so the change it made is what differs between the tag it builds from the
// fields as read (`before`) and the tag it built after OK (`after`). Only that change goes into
// the `original` tag: an attribute the author did not touch keeps its spelling, its quoting and
// its place, attributes the dialog does not know stay as they are, a new one goes at the end, one
// the dialog no longer writes goes away. When nothing changed the result is `original` itself.
// Attributes named in `ignored` are left as they are in any case.
QString MergeTag(QStringView original, QStringView before, QStringView after,
                 const QStringList& ignored = {});

// The first start tag of `text` (a dialog's result: a whole element, the tag first), "" if none.
QString FirstStartTag(QStringView text);

// The text between the first tag of a dialog's element and its last one ("" when it has no
// end tag): the content the dialog wrote.
QString ElementContent(QStringView element);
