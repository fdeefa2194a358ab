#pragma once

#include "core/MenuTable.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class OptionFlag;
class QMenu;
class QMenuBar;
class QWidget;

// Every command of the main window by name: the menu items of the menu table and the toolbar
// buttons, all known from the start. A command is enabled once a handler is installed for it,
// so a feature that is not there yet shows as a disabled item. A toolbar button's own name
// ("Image1(3)") runs the command the button runs, and so does a menu item that names the
// command it reaches (MenuItemSpec::runs). Installing a handler for a name that neither
// the menu table nor the toolbars know is a programming error and throws std::logic_error.
class Commands final : public QObject {
    Q_OBJECT
public:
    // Creates the menus and actions of every command; `owner` carries their shortcuts.
    explicit Commands(QWidget* owner);

    // Puts the menus of the menu table into the menu bar.
    void buildMenus(QMenuBar* bar);

    void setHandler(const QString& name, std::function<void()> handler);
    bool hasHandler(const QString& name) const;
    // True when the name is a command of the menu table or a toolbar button.
    bool isKnown(const QString& name) const;

    // Runs the command as its menu item or button would; false when it has no handler.
    bool trigger(const QString& name);

    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // Every command name, toolbar aliases excluded.
    QStringList names() const;

    // A tick of the menus that shows `option`, one of the settings: the option is the one
    // source of truth, the tick follows it. The option outlives the registry.
    void bindOption(const QString& name, OptionFlag& option);
    bool isChecked(const QString& name) const;
    // Sets the tick (and the bound option).
    void setChecked(const QString& name, bool checked);

private:
    QAction* addAction(const QString& name, const QString& caption);
    void fill(QMenu* menu, const QList<MenuItemSpec>& items);
    QString resolve(const QString& name) const;

    QWidget* owner_;
    QList<QMenu*> barMenus_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, QString> aliases_;  // toolbar button name -> command
    QHash<QString, std::function<void()>> handlers_;
    QHash<QString, OptionFlag*> options_;
};
