#pragma once

#include "app/MenuTable.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

// Every command of the main window by name: the menu items of the menu table and the toolbar
// buttons. A command is enabled once a handler is installed for it, so a feature that is not
// there yet shows as a disabled item.
class Commands final : public QObject {
    Q_OBJECT
public:
    explicit Commands(QWidget* owner);

    // Builds the menu bar and the popup menus from the menu table.
    void buildMenus(QMenuBar* bar);

    // Installs the handler of a command; adds the command when the table does not list it
    // (toolbar buttons). The action becomes enabled.
    void setHandler(const QString& name, std::function<void()> handler);
    bool hasHandler(const QString& name) const;

    // Runs the command as its menu item or button would; false when it has no handler.
    bool trigger(const QString& name);

    QAction* action(const QString& name) const;
    // The command's action, added disabled when the command has no handler yet; a toolbar
    // button follows its enabled state.
    QAction* ensureAction(const QString& name);
    QMenu* menu(const QString& name) const;
    bool isChecked(const QString& name) const;
    void setChecked(const QString& name, bool checked);

private:
    QAction* addAction(const QString& name, const QString& caption);
    void fill(QMenu* menu, const QList<MenuItemSpec>& items);

    QWidget* owner_;
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
    QHash<QString, std::function<void()>> handlers_;
};
