#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The texts and the placement of the about box.
namespace About {

constexpr int VersionMajor = 1;
constexpr int VersionMinor = 0;
constexpr int VersionRevision = 119;

// "Versione 1.0.119": each number in decimal without leading zeros.
QString VersionText();
// "Informazioni su " + the program's title.
QString Caption(const QString& programTitle);
// The description line: what the program is, and its release date.
QString DescriptionText();
// The author's credit line, a line break and "Telefono (area) number".
QString ContactText();
// The legal notice, its quote markers turned into double quotes.
QString DisclaimerText();

QString MailTooltip();
QString WebTooltip();
QString SysInfoUnavailableText();

// The three addresses the about box and the help menu open.
QString AuthorMailUrl();   // "mailto:" + the author's address
QString AuthorHomeUrl();   // the author's home page
QString ProgramPageUrl();  // the program's page on the author's site

// Where the about box goes: by the main window's outer size as if that window were centred on
// `screen`, a fifth of its height below and a quarter of its width right of its centred corner;
// the main window's real position plays no part. The box is then kept inside `screen`.
QPoint BoxPosition(const QRect& screen, const QSize& mainOuter, const QSize& boxOuter);

}  // namespace About
