#pragma once

#include <QList>
#include <QString>

class QDateTime;

// The text side of the HTML toolbar, its popup menus and the Edit menu.

// A command that wraps the selection: its name and the tag kind it hands to WrapSelection.
struct WrapCommand {
    QString command;
    QString kind;
};
// Every wrapping command of the HTML toolbar, its popup menus and the Edit menu.
const QList<WrapCommand>& WrapCommands();

// "<P>" + the selection with "<BR>" before each CR LF + "</P>".
QString FormatParagraph(const QString& selection);

// "dd/mm/yyyy hh:mm " (24-hour clock, trailing blank).
QString DateTimeText(const QDateTime& when);

// The script skeleton of JavaScript menu item 0, 1 or 2 (CR LF line ends); "" for another index.
QString JavaScriptSkeleton(int index);

// The e-mail address prompt.
QString EmailPromptText();
QString EmailPromptTitle();
