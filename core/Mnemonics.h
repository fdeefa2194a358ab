#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Access keys of a window's captions: "&" before a letter marks it, "&&" is a literal "&".
namespace Mnemonics {

// The access key of a caption in lower case, or a null character when it has none.
QChar keyOf(const QString& caption);

// Gives every caption without an access key one that no other caption of the list has:
// an "&" goes before the first free letter, word starts first, then any letter, then a
// digit; the visible text stays the same. Captions that already have a key keep it; captions
// with fewer characters to choose from choose first. A caption whose characters are all taken
// shares its first choice with another caption (the key then moves between the two); one
// without a letter or digit gets no key.
QStringList assign(const QStringList& captions);

// A plain text as a caption: its ampersands doubled.
QString escaped(const QString& text);

}  // namespace Mnemonics
