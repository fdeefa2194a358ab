#pragma once

#include <QString>

// The files of a site as the panel shows them, and what one becomes when it is dropped into the
// page.

enum class SiteFileKind { Folder, Page, StyleSheet, Script, Picture, Text, Other };

// The kind by the name's extension (any letter case); `isFolder` for a folder.
SiteFileKind SiteFileKindOf(const QString& name, bool isFolder = false);

// The kind as the panel's "Tipo" column names it; "" for a file of no kind of ours.
QString SiteFileKindName(SiteFileKind kind);

// Opened in the editor as a document: pages, style sheets, scripts and plain text.
bool OpensAsDocument(SiteFileKind kind);

// The page that relative paths start from: the open page, or for a page never saved a page
// that would sit in the site's folder; "" when there is neither.
QString DropBase(const QString& pageFile, const QString& siteFolder);

// <IMG SRC="img/foto.gif" WIDTH="120" HEIGHT="80" BORDER="0" ALT="foto.gif">: the picture at
// `path` seen from the page `pageFile` (DropBase). The size is left out when it is not known
// (a width or height of 0 or less). The path is written as it is on disk, letter case kept.
QString DroppedPictureTag(const QString& path, const QString& pageFile, int width, int height);

// <A HREF="altre/storia.htm">storia</A>: a link to the page at `path`, named after its file.
QString DroppedPageLink(const QString& path, const QString& pageFile);
