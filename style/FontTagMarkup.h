#pragma once

#include "core/TagTokens.h"

#include <QString>
#include <QStringList>

// The FONT element of the font dialog and the dialog's rule for the program-wide font choice.

struct FontTagFields {
    QString fonts;              // the font list as typed, "" for none
    QString size;               // "1" to "9", "" for none
    bool relativeSize = false;  // the size is added to the surrounding one (SIZE=+n)
    QString color;              // the colour with its double quotes, "" for none
};

// The opening tag: FACE, SIZE and COLOR in this order, each part ending in a blank, every "%"
// turned into a double quote: <FONT FACE="Arial, Verdana"  SIZE="3"  COLOR="#FF0000" >.
QString FontOpeningTag(const FontTagFields& fields);

// The selection wrapped in the FONT element.
QString FontTag(const FontTagFields& fields, const QString& selection);

// The font list the dialog offers: the names joined by ", ".
QString OfferedFonts(const QStringList& webFonts);

// The program-wide font choice after OK. Unchanged when two or more names were offered and the
// list still reads `offered`, or when the list was emptied; otherwise the typed list cut at each
// comma (", " counts as one comma), every piece kept as typed.
QStringList UpdatedWebFonts(const QStringList& webFonts, const QString& offered,
                            const QString& typed);

// A FONT tag read back into the dialog's fields (what the dialog cannot show stays out), and the
// start tag the dialog writes from them unchanged.
FontTagFields FontFieldsFromTag(const TagTokens& tag);
QString RewrittenFontTag(const TagTokens& tag);
