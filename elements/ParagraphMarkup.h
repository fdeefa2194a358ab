#pragma once

#include "core/TagTokens.h"

#include <QString>

// The P element of the paragraph dialog.

inline constexpr int ParagraphAlignCount = 4;  // A sinistra, Al centro, A destra, Giustificato

struct ParagraphAlignRow {
    QString caption;
    QString attribute;  // " ALIGN=LEFT"...; the value is not quoted
    int bitmap = 0;     // the sketch
};
// Indices outside the four give the left alignment the dialog opens with.
ParagraphAlignRow ParagraphAlignInfo(int index);

// <P ALIGN=CENTER>S</P>; the selection goes in unchanged, P tags and all.
QString ParagraphTag(int alignIndex, const QString& selection);

// The index of the alignment a paragraph's tag has (left when the dialog offers none of it), and
// the tag the dialog writes from it.
int ParagraphAlignFromTag(const TagTokens& tag);
QString RewrittenParagraphTag(const TagTokens& tag);
