#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The help pages as data: the contents shown beside the page, and the page (with its anchor)
// that explains each command and each window. Pages live in the resource folder ":/help".

struct HelpEntry {
    int level;       // 0 for a chapter, 1 and 2 for the entries under it
    QString title;   // as the contents show it
    QString target;  // "page.html" or "page.html#anchor"
};

namespace Help {

inline const QString ResourceFolder = QStringLiteral(":/help/");
inline const QString StartPage = QStringLiteral("index.html");

// The contents, in reading order.
const QList<HelpEntry>& Contents();

// "menu-file.html#mnuFileApri": the page and anchor of a menu item, submenu or toolbar button
// by its command name ("EditMnu(8)", "Image2(5)"); "" for a name the help does not know.
QString TopicForCommand(const QString& command);

// Every command name the help has a topic for, in page order.
QStringList KnownCommands();

// The page of a window by its class name ("TabeFrm"); "" for an unknown one.
QString TopicForWindow(const QString& windowClass);

// The anchor name a command's entry carries in its page: "EditMnu(8)" gives "EditMnu-8".
QString AnchorOf(const QString& command);

// "page.html#anchor" split in two; the anchor is "" when there is none.
QString PageOf(const QString& target);
QString AnchorPartOf(const QString& target);

// The stored page text of a target, or "" when there is no such page. Only plain page names
// are looked up: a name with a folder part or a scheme is no page of ours.
QString PageText(const QString& target);

// The clear page shown in place of a page that does not exist.
QString MissingPage(const QString& target);

}  // namespace Help
