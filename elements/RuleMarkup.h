#pragma once

#include "core/TagTokens.h"

#include <QString>

// The HR tag of the rule dialog and the geometry of its preview bar.

enum class RuleAlign { Left, Center, Right };

struct RuleFields {
    RuleAlign align = RuleAlign::Center;
    QString thickness = QStringLiteral("1");  // as the thickness field shows it, "1" to "9"
    QString width = QStringLiteral("1%");     // as the width field shows it, "1%" to "100%"
    QString color{};                          // "" for none; typed or taken from the preset
};

// <HR  ALIGN=CENTER SIZE=1 WIDTH="1%">, with " COLOR=" and the trimmed colour before the ">"
// when there is one. Only the width gets quotes from the dialog; the colour is written as it
// stands (the preset colour carries its own quotes).
QString RuleTag(const RuleFields& fields);

// What the two read-only fields show for a scroll bar position: "3", "50%".
QString RuleThicknessText(int thickness);
QString RuleWidthText(int percent);

// The preview bar inside a box of `boxWidth` x `boxHeight` units: 6 units per step of
// thickness, centred vertically, `percent` of the box wide, placed by the alignment.
struct RuleBar {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};
RuleBar RulePreviewBar(int boxWidth, int boxHeight, int thickness, int percent, RuleAlign align);

// The bar right after opening, before any scroll bar or option is touched: one unit wide,
// 10 units high, its top at the middle of the box: a dot.
RuleBar RuleOpeningBar(int boxWidth, int boxHeight);

// A rule's tag read back into the dialog's fields (what the dialog cannot show stays out), and
// the tag the dialog writes from them unchanged.
RuleFields RuleFieldsFromTag(const TagTokens& tag);
QString RewrittenRuleTag(const TagTokens& tag);
