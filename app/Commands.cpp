/*
 * Keeps the main window's commands by name. buildMenus creates a QAction for each item of the menu
 * table and a QMenu for each menu or submenu, while setHandler attaches the code that runs and
 * enables the action. Menu clicks, shortcuts and trigger() all end in the stored handler, so a
 * feature can be run by name whether or not it appears in a menu.
 */
#include "app/Commands.h"

#include "app/MenuTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

Commands::Commands(QWidget* owner)
    : QObject(owner)
    , owner_(owner)
{
}

QAction* Commands::addAction(const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, owner_);
    action->setObjectName(name);
    action->setEnabled(false);
    // Shortcuts work while any child of the main window has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    // Added to the window as well as to a menu, so its shortcut works even when the menu holding
    // it is not in the menu bar.
    owner_->addAction(action);
    // Ticks are set by the handlers themselves; undo the automatic toggle of a checkable item.
    connect(action, &QAction::triggered, this, [this, action, name] {
        // Qt has already flipped the tick when triggered fires; flipping it back lets the handler
        // see the tick as it was before the click and set it itself.
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        trigger(name);
    });
    actions_.insert(name, action);
    return action;
}

void Commands::fill(QMenu* menu, const QList<MenuItemSpec>& items)
{
    for (const MenuItemSpec& spec : items) {
        if (spec.isSeparator()) {
            menu->addSeparator();
        } else if (spec.isSubmenu()) {
            QMenu* sub = menu->addMenu(spec.caption);
            sub->setObjectName(spec.name);
            // Submenus are registered by name too, so menu() finds them at any depth.
            menus_.insert(spec.name, sub);
            fill(sub, spec.children);
        } else {
            QAction* action = addAction(spec.name, spec.caption);
            action->setCheckable(spec.checkable);
            if (!spec.shortcut.isEmpty())
                action->setShortcut(QKeySequence(spec.shortcut, QKeySequence::PortableText));
            menu->addAction(action);
        }
    }
}

void Commands::buildMenus(QMenuBar* bar)
{
    for (const MenuSpec& spec : MainMenuTable()) {
        auto* menu = new QMenu(spec.caption, owner_);
        menu->setObjectName(spec.name);
        menus_.insert(spec.name, menu);
        fill(menu, spec.items);
        // Menus left out of the bar are still built and registered, so menu() can return them.
        if (spec.inMenuBar)
            bar->addMenu(menu);
    }
}

void Commands::setHandler(const QString& name, std::function<void()> handler)
{
    QAction* action = actions_.value(name);
    if (!action)
        action = addAction(name, name);
    // A second call for the same name replaces the earlier handler.
    handlers_.insert(name, std::move(handler));
    action->setEnabled(true);
}

bool Commands::hasHandler(const QString& name) const
{
    return handlers_.contains(name);
}

bool Commands::trigger(const QString& name)
{
    const auto it = handlers_.constFind(name);
    if (it == handlers_.constEnd())
        return false;
    // Copy: the handler may replace itself.
    const std::function<void()> handler = it.value();
    handler();
    return true;
}

QAction* Commands::action(const QString& name) const
{
    return actions_.value(name);
}

QAction* Commands::ensureAction(const QString& name)
{
    QAction* existing = actions_.value(name);
    return existing ? existing : addAction(name, name);
}

QMenu* Commands::menu(const QString& name) const
{
    return menus_.value(name);
}

bool Commands::isChecked(const QString& name) const
{
    const QAction* a = action(name);
    return a && a->isChecked();
}

void Commands::setChecked(const QString& name, bool checked)
{
    if (QAction* a = action(name))
        a->setChecked(checked);
}
