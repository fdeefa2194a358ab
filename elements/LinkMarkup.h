#pragma once

#include "core/FileNames.h"
#include "core/TagTokens.h"

#include <QString>
#include <QStringList>
#include <array>

// The A elements of the link and anchor dialogs.

// The five kinds of link, in the order of the dialog's options.
enum class LinkKind { Http = 0, Ftp = 1, Anchor = 2, LocalDocument = 3, JavaScript = 4 };
inline constexpr int LinkKindCount = 5;

// Where the link opens, in the order of the dialog's options.
enum class LinkTarget { Default = 0, MainWindow = 1, Named = 2 };
inline constexpr int LinkTargetCount = 3;

// Which field a kind gives the focus to.
enum class LinkFocus { Unchanged, Link, Function };

// What choosing a kind does to the dialog.
struct LinkKindRow {
    QString caption;     // the option's caption
    QString docCaption;  // caption of the frame around the link field
    bool linkEnabled = false;
    bool anchorsEnabled = false;  // the anchor box, filled from the document
    bool browseEnabled = false;   // the browse button and the full-path box
    bool functionEnabled = false;
    LinkFocus focus = LinkFocus::Unchanged;
};
LinkKindRow LinkKindInfo(LinkKind kind);

struct LinkTargetRow {
    QString caption;
    bool frameEditable = false;  // false: the frame name is emptied and made read-only
};
LinkTargetRow LinkTargetInfo(LinkTarget target);

// What the link dialog holds when it is confirmed.
struct LinkFields {
    LinkKind kind = LinkKind::Http;
    QString link;      // address without its scheme, document name, or the function's argument
    QString anchor;    // anchor name, for the anchor kind
    QString function;  // JavaScript function name
    LinkTarget target = LinkTarget::Default;
    QString frame;  // target frame name
};

// The selection wrapped in the link: <A HREF="http://L" TARGET="T">S</A>. Typed texts are
// written as typed; only the two JavaScript fields lose their surrounding blanks.
QString LinkTag(const LinkFields& fields, const QString& selection);

// The anchor box of the link dialog after the anchor kind was chosen.
struct AnchorChoice {
    bool setText = false;  // false: the box keeps the text it shows
    QString text;          // the first name
    QStringList entries;   // the list of the box, replacing what it held
};
// A document without names offers nothing and leaves the box's text alone.
AnchorChoice AnchorChoiceFor(const QStringList& names);

// The empty named anchor <A NAME="N"></A>; "" when no name was typed.
QString AnchorTag(const QString& name);

// The file types offered when browsing for a linked document, and its proposed name.
FileFilters LinkBrowseFilters();
inline const QString LinkBrowseDefaultName = QStringLiteral("documento.htm");
inline const QString LinkBrowseDefaultExtension = QStringLiteral("*.htm");

// A link's start tag read back into the dialog's fields, and the start tag the dialog writes
// from them unchanged. Only what the dialog can show is read: a value it cannot show stays out
// of the fields, so the dialog's tag lacks it too and the attribute is kept as it is.
LinkFields LinkFieldsFromTag(const TagTokens& tag);
QString RewrittenLinkTag(const TagTokens& tag);
// An A with NAME and no HREF is an anchor, edited in the anchor dialog.
bool IsAnchorTag(const TagTokens& tag);
QString RewrittenAnchorTag(const TagTokens& tag);
