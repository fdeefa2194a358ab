#pragma once

#include <QList>
#include <QString>

// The main menu as data: every menu, item, caption, shortcut and tick box of the main window.
// Windows build their menus from it; nothing else lists the commands.

struct MenuItemSpec {
    QString name;      // command name, "" for a separator
    QString caption;   // "&" marks the access key, "&&" is a literal "&"
    QString shortcut;  // portable key text, "Ctrl+O"; more than one: "Ctrl++; Ctrl+="
    bool checkable = false;
    QList<MenuItemSpec> children;  // a submenu when not empty
    QString runs;  // another command (a toolbar button) that this item reaches, or ""

    bool isSeparator() const { return name.isEmpty(); }
    bool isSubmenu() const { return !children.isEmpty(); }
};

struct MenuSpec {
    QString name;
    QString caption;
    bool inMenuBar = true;  // false: shown only as a popup beside a toolbar button
    QList<MenuItemSpec> items;
};

const QList<MenuSpec>& MainMenuTable();

// The item spec of a command name, or nullptr.
const MenuItemSpec* FindMenuItem(const QString& name);

// "EditMnu(8)": the name of element `index` of a control array.
QString ArrayName(const QString& array, int index);

// The three toolbar picture arrays. Image i of an array shows bitmap firstBitmap + i; the odd
// images are the raised buttons and carry tooltip string firstString + i.
struct ToolbarSpec {
    QString array;   // "Image1", "Image2", "Image3"
    int images = 0;  // image indices 0 .. images - 1
    int firstBitmap = 0;
    int firstString = 0;
};
const QList<ToolbarSpec>& ToolbarTable();

// The command a toolbar button runs: a menu item for most editor-toolbar buttons, otherwise
// the button's own name ("Image2(5)").
QString ToolbarCommand(const QString& array, int index);
