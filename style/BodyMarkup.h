#pragma once

#include "core/ColorAnalysis.h"

#include <QString>
#include <array>

// The four page colours of the BODY tag, by index.
namespace BodyColor {
constexpr int Page = 0;     // BGCOLOR
constexpr int Text = 1;     // TEXT
constexpr int Link = 2;     // LINK
constexpr int Visited = 3;  // VLINK
constexpr int Count = 4;
}  // namespace BodyColor

// A colour of the BODY tag: the text written after its attribute name and its components.
struct BodyColorValue {
    QString text;
    ColorComponents components;
};

// The colour a document without that attribute starts from.
BodyColorValue DefaultBodyColor(int index);

// One colour as read from the document.
struct BodyColorRead {
    bool found = false;    // the attribute is there: its box gets ticked
    BodyColorValue value;  // the nine characters read, or the default
    int unreadable = 0;    // messages AnalyzeColor asks for
};

// The first "<BODY" up to its ">" that is a tag: a "<BODY" with another "<" before its ">", or
// none at all, is passed over. "" when there is none.
QString OldBodyTag(const QString& document);

// Reads BGCOLOR, TEXT, " LINK" and VLINK (nine characters after the key and its "=") from the
// document's BODY tag; colours the tag does not hold, or a missing tag, give the defaults.
std::array<BodyColorRead, BodyColor::Count> ReadBodyColors(const QString& document);

// What the dialog holds when it is confirmed.
struct BodyFields {
    std::array<bool, BodyColor::Count> write{true, false, false, false};
    std::array<QString, BodyColor::Count> colorText;  // attribute texts, written unchanged
    QString background;                               // image path as typed or chosen
    bool fullPath = false;                            // FullPathChk
    bool lowerCase = true;                            // LcaseChk
};

// The image path as the tag receives it: lower-cased when asked, reduced to the file name
// unless the full path is asked for.
QString BodyBackgroundPath(const BodyFields& fields);

// "<BODY" + the ticked colours + BACKGROUND + ">" followed by CR LF CR LF.
QString BodyTag(const BodyFields& fields);

struct BodyRewrite {
    QString document;
    bool oldTagFound = false;  // false: the caller shows message 9001
    bool headFound = false;    // false: the document is left as it was
};

// Removes the old BODY tag (every copy of its exact text) and every "</BODY>", then writes
// `newTag` after each "</HEAD>" and "</BODY>" + CR LF before each "</HTML>". Linear.
// A document without "</HEAD>" is left unchanged; without "</HTML>" its old "</BODY>" stays.
BodyRewrite RewriteBody(const QString& document, const QString& newTag);
