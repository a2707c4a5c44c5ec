/*
 * Answers a screen reader's questions about menu items through an accessible object, made for an
 * action that has a spoken name and sits in a menu or bar. The words are kept as dynamic
 * properties, the name on the action, the title and the opening mark on the menu, and are read at
 * the moment of the question. As a menu opens, is walked through and closes, its signals move the
 * mark and drop the objects whose name may have changed, so that the next question builds a new
 * one.
 */
#include "menu_accessible.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace {

// Setting this at all is what makes menuItemFactory take the action; an empty name is answered
// with the caption.
const char spokenProperty[] = "pelvoraSpokenName";
const char titleProperty[] = "pelvoraSpokenTitle";
// the menu's item that says the menu, until another is heard
const char openingProperty[] = "pelvoraOpeningItem";
// the menu has opened and no item has been heard yet
const char justOpenedProperty[] = "pelvoraJustOpened";

// The bar or the menu that shows `action`.
QWidget *ownerOf(const QAction *action)
{
    for (QObject *object : action->associatedObjects()) {
        if (qobject_cast<QMenu *>(object) || qobject_cast<QMenuBar *>(object))
            return static_cast<QWidget *>(object);
    }
    return nullptr;
}

// Drops the object a screen reader knows for `action`, so that it asks for
// its name afresh (a reader caches names, and ours change without an event).
void forgetObject(QAction *action)
{
    // Asking for the object would create it if there were none, needless work while nobody
    // listens.
    if (!action || !QAccessible::isActive())
        return;
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(action))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QWidget *owner, QAction *action)
        : owner(owner)
        , action(action)
    {
    }

    bool isValid() const override { return owner && action; }
    QObject *object() const override { return action; }
    QWindow *window() const override
    {
        // An open menu is a window with a handle of its own; a bar without one answers with the
        // handle of the window it is in.
        return owner ? (owner->windowHandle() ? owner->windowHandle() : owner->window()->windowHandle()) : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(owner); }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 && action->menu() ? QAccessible::queryAccessibleInterface(action->menu()) : nullptr;
    }
    int childCount() const override { return action->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && action->menu() && child->object() == action->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QString();
        QString name = action->property(spokenProperty).toString();
        if (name.isEmpty())
            name = action->iconText(); // the caption without its '&'
        auto *menu = qobject_cast<QMenu *>(owner);
        // With the title "Menu 1" and the name "small e" the opening item is said as "Menu 1,
        // small e". A title on the bar gets its plain name, `menu` being null there.
        if (menu && menu->property(openingProperty).value<QObject *>() == action)
            return menu->property(titleProperty).toString() + QStringLiteral(", ") + name;
        return name;
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override
    {
        QRect r;
        if (auto *menu = qobject_cast<QMenu *>(owner))
            r = menu->actionGeometry(action);
        else if (auto *bar = qobject_cast<QMenuBar *>(owner))
            r = bar->actionGeometry(action);
        // A null geometry stays null; mapped, it would pass for a place at the owner's corner.
        return r.isNull() ? r : QRect(owner->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!owner->isVisible() || !action->isVisible())
            s.invisible = true;
        if (action->isSeparator() || !action->isEnabled())
            s.disabled = true;
        else
            s.focusable = true;
        // Keyboard focus is on the menu or bar as a whole, so the active action stands for the
        // focused item.
        const QAction *active = nullptr;
        if (auto *menu = qobject_cast<QMenu *>(owner))
            active = menu->activeAction();
        else if (auto *bar = qobject_cast<QMenuBar *>(owner))
            active = bar->activeAction();
        s.focused = active == action;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (action->isSeparator() || !action->isEnabled())
            return {};
        return {action->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        // The item may have been disabled since the reader fetched its action names.
        if (!action->isEnabled())
            return;
        if (name == pressAction()) {
            action->trigger();
        } else if (name == showMenuAction()) {
            if (auto *bar = qobject_cast<QMenuBar *>(owner))
                bar->setActiveAction(action);
        }
    }
    // Alt with the key on the bar, the key alone inside an open menu
    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (!actionNames().contains(name))
            return {};
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        if (key.isEmpty())
            return {};
        if (qobject_cast<QMenuBar *>(owner))
            return {key.toString(QKeySequence::NativeText)};
        // The mnemonic of "&Open" is Alt+O; taking the key without its modifiers leaves O.
        return {QKeySequence(key[0].key()).toString(QKeySequence::NativeText)};
    }

private:
    // Qt's accessibility cache keeps this object, which may outlast the menu; the guarded pointers
    // let isValid() notice.
    QPointer<QWidget> owner;
    QPointer<QAction> action;
};

QAccessibleInterface *menuItemFactory(const QString &, QObject *object)
{
    auto *action = qobject_cast<QAction *>(object);
    // Null leaves the object to Qt's other factories.
    if (!action || !action->property(spokenProperty).isValid())
        return nullptr;
    QWidget *owner = ownerOf(action);
    return owner ? new MenuItemAccessible(owner, action) : nullptr;
}

void installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(menuItemFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

// Sends no event and drops no object: a menu set up with sayMenuAsItOpens takes up the new name
// when it next opens.
void setSpokenItemName(QAction *action, const QString &spoken)
{
    installFactory();
    action->setProperty(spokenProperty, spoken);
}

void sayMenuAsItOpens(QMenu *menu, const QString &spokenTitle)
{
    installFactory();
    menu->setProperty(titleProperty, spokenTitle);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        // the item it opens on is not known yet: the first one heard
        menu->setProperty(openingProperty, QVariant::fromValue<QObject *>(nullptr));
        menu->setProperty(justOpenedProperty, true);
        // Dropping them all also takes up names set since the last opening.
        for (QAction *action : menu->actions())
            forgetObject(action);
    });
    QObject::connect(menu, &QMenu::hovered, menu, [menu](QAction *action) {
        QObject *saying = menu->property(openingProperty).value<QObject *>();
        if (menu->property(justOpenedProperty).toBool()) {
            menu->setProperty(justOpenedProperty, false);
            menu->setProperty(openingProperty, QVariant::fromValue<QObject *>(action));
            // The mark has to be in place before the object is dropped, so that the name asked for
            // next has the title in it.
            forgetObject(action);
            return;
        }
        // Hovering the opening item again keeps the mark. Another item takes it away, and the
        // first is dropped because the reader may hold its name with the title.
        if (saying && saying != action) {
            menu->setProperty(openingProperty, QVariant::fromValue<QObject *>(nullptr));
            forgetObject(static_cast<QAction *>(saying));
        }
    });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu] {
        // Closed on its opening item, the menu still has the mark, and the name with the title
        // would linger.
        if (auto *saying = menu->property(openingProperty).value<QObject *>()) {
            menu->setProperty(openingProperty, QVariant::fromValue<QObject *>(nullptr));
            forgetObject(static_cast<QAction *>(saying));
        }
    });
}
