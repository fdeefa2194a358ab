/*
 * Builds the menus and one action per command from the menu and toolbar tables, then routes each
 * action to a handler by name. Names pass through aliases_ first: a toolbar array name or a menu
 * item with a runs target maps to the command it reaches. Actions start disabled, and setHandler
 * enables a command's action together with those of the menu items that reach it. Options bound
 * with bindOption hold the tick state ahead of the actions.
 */
#include "kit/Commands.h"

#include "core/Settings.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <stdexcept>

namespace {

// A key the editor answers itself is named after a tab in the caption, in portable words;
// the menu shows it as it shows the shortcuts, in the platform's words ("Maiusc+Tab").
QString shownCaption(const QString& caption)
{
    // "Indent\tShift+Tab" keeps "Indent\t" and shows Shift+Tab in the platform's words; a caption
    // without a tab is returned unchanged.
    const qsizetype tab = caption.indexOf(u'\t');
    if (tab < 0)
        return caption;
    const QKeySequence key(caption.mid(tab + 1), QKeySequence::PortableText);
    return caption.left(tab + 1) + key.toString(QKeySequence::NativeText);
}

}  // namespace

Commands::Commands(QWidget* owner)
    : QObject(owner)
    , owner_(owner)
{
    // Menus come first, so a toolbar command that has a menu item reuses its action; one without
    // gets an action captioned with its bare name.
    for (const MenuSpec& spec : MainMenuTable()) {
        auto* menu = new QMenu(spec.caption, owner_);
        menu->setObjectName(spec.name);
        menus_.insert(spec.name, menu);
        fill(menu, spec.items);
        if (spec.inMenuBar)
            barMenus_.append(menu);
    }
    for (const ToolbarSpec& bar : ToolbarTable()) {
        // Only odd indices below bar.images are visited: 1, 3, 5 and so on.
        for (int i = 1; i < bar.images; i += 2) {
            const QString command = ToolbarCommand(bar.array, i);
            if (!actions_.contains(command))
                addAction(command, command);
            const QString alias = ArrayName(bar.array, i);
            if (alias != command)
                aliases_.insert(alias, command);
        }
    }
}

QAction* Commands::addAction(const QString& name, const QString& caption)
{
    auto* action = new QAction(caption, owner_);
    action->setObjectName(name);
    action->setEnabled(false);
    // Shortcuts work while any child of the main window has the focus.
    action->setShortcutContext(Qt::WindowShortcut);
    owner_->addAction(action);
    // Ticks are set by the handlers themselves; undo the automatic toggle of a checkable item.
    connect(action, &QAction::triggered, this, [this, action, name] {
        // QAction flips a checkable action before triggered is emitted; flipping it back leaves
        // the tick unchanged until a handler calls setChecked.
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
            menus_.insert(spec.name, sub);
            fill(sub, spec.children);
        } else {
            QAction* action = addAction(spec.name, shownCaption(spec.caption));
            action->setCheckable(spec.checkable);
            // The item keeps its own action, caption and shortcut, while triggering it runs the
            // other command's handler.
            if (!spec.runs.isEmpty())
                aliases_.insert(spec.name, spec.runs);
            if (!spec.shortcut.isEmpty())
                action->setShortcuts(
                    QKeySequence::listFromString(spec.shortcut, QKeySequence::PortableText));
            menu->addAction(action);
        }
    }
}

void Commands::buildMenus(QMenuBar* bar)
{
    for (QMenu* menu : std::as_const(barMenus_))
        bar->addMenu(menu);
}

QString Commands::resolve(const QString& name) const
{
    // One step only: a name with no alias is its own command.
    return aliases_.value(name, name);
}

bool Commands::isKnown(const QString& name) const
{
    return actions_.contains(resolve(name));
}

void Commands::setHandler(const QString& name, std::function<void()> handler)
{
    const QString command = resolve(name);
    QAction* action = actions_.value(command);
    // Throwing here makes a handler for an unknown name fail when it is installed; a second call
    // for the same command replaces the first handler.
    if (!action)
        throw std::logic_error("unknown command: " + name.toStdString());
    handlers_.insert(command, std::move(handler));
    action->setEnabled(true);
    // Menu items that reach the same command.
    for (auto it = aliases_.cbegin(); it != aliases_.cend(); ++it) {
        if (it.value() == command && actions_.contains(it.key()))
            actions_.value(it.key())->setEnabled(true);
    }
}

bool Commands::hasHandler(const QString& name) const
{
    return handlers_.contains(resolve(name));
}

bool Commands::trigger(const QString& name)
{
    const auto it = handlers_.constFind(resolve(name));
    if (it == handlers_.constEnd())
        return false;
    // Copy: the handler may replace itself.
    const std::function<void()> handler = it.value();
    handler();
    return true;
}

QAction* Commands::action(const QString& name) const
{
    // A menu item that reaches another command is an item of its own; a toolbar button
    // name is its command's item.
    if (QAction* own = actions_.value(name))
        return own;
    return actions_.value(resolve(name));
}

QMenu* Commands::menu(const QString& name) const
{
    return menus_.value(name);
}

QStringList Commands::names() const
{
    return actions_.keys();
}

void Commands::bindOption(const QString& name, OptionFlag& option)
{
    // Only a pointer is kept, so the option must outlive this object; the action's tick is set
    // from it at once.
    options_.insert(name, &option);
    if (QAction* a = action(name))
        a->setChecked(option.isOn());
}

bool Commands::isChecked(const QString& name) const
{
    // A bound option answers ahead of the action's tick, and setChecked below updates both.
    const auto bound = options_.constFind(name);
    if (bound != options_.constEnd())
        return (*bound)->isOn();
    const QAction* a = action(name);
    return a && a->isChecked();
}

void Commands::setChecked(const QString& name, bool checked)
{
    const auto bound = options_.constFind(name);
    if (bound != options_.constEnd())
        (*bound)->set(checked);
    if (QAction* a = action(name))
        a->setChecked(checked);
}
