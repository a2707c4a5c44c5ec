#pragma once

// What the window tests share: the window's object names, finding its parts,
// driving it through its menu items, and a private bus for the system bus.

#include <QDBusConnection>
#include <QLabel>
#include <QList>
#include <QMenu>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <string_view>

class QAction;
class MainWindow;

// The object names of model/object_names.h, as the toolkit holds them.
namespace names {

QString of(std::string_view name);

extern const QString window;
extern const QString menuBar;
extern const QString valueLine;
extern const QString badge;
extern const QString codeBox;
extern const QString chart;
extern const QString credit;
extern const QString mainMenu;
extern const QString clearItem;
extern const QString menuSeparator;
extern const QString exitItem;

// "ka1" to "ka4" for the character menus 1 to 4
QString characterMenu(int position);
// the item of character menu `position` (1 to 4) that gives `character`:
// the voltage row's item for a letter (in its own case), else the digit's
QString item(int position, QChar character);

} // namespace names

// The child of `window` named `name`; a missing one is a fault of the test
// itself and ends the program.
QObject *namedChild(const QObject &window, const QString &name, const QMetaObject &type);
template <typename T> T *child(const QObject &window, const QString &name)
{
    return static_cast<T *>(namedChild(window, name, T::staticMetaObject));
}

// What a screen reader is told the control is called (its accessible name).
QString spokenName(const QObject *control);

QLabel *codeBox(const MainWindow &window);
QLabel *valueLine(const MainWindow &window);
QMenu *characterMenu(const MainWindow &window, int position);

// "1" to "4" for each character menu enabled (its title and its popup); ""
// for none.
QString enabledMenus(const MainWindow &window);

// Triggers the item named `name`.
void trigger(const MainWindow &window, const QString &name);
// Picks the characters of `marking` (a marking or its start) from the menus'
// items, in order, as a person would.
void pick(const MainWindow &window, const QString &marking);

// The characters marked as access keys, in item order; "-" for an item
// without one; separators skipped.
QString accessKeys(const QList<QAction *> &actions);
// The captions as the toolkit holds them, access-key markers included, each
// followed by "|".
QString markedCaptions(const QList<QAction *> &actions);

// A private D-Bus daemon standing in for the system bus, so that a fake
// org.freedesktop.locale1 can speak on it: DBUS_SYSTEM_BUS_ADDRESS names it
// from start() on. Stopped when destroyed.
class PrivateSystemBus {
public:
    PrivateSystemBus() = default;
    PrivateSystemBus(const PrivateSystemBus &) = delete;
    PrivateSystemBus &operator=(const PrivateSystemBus &) = delete;
    ~PrivateSystemBus();

    // false when the daemon did not start or gave no address
    bool start();
    const QString &address() const { return busAddress; }

private:
    QProcess daemon;
    QString busAddress;
};

// org.freedesktop.locale1 as the locale watch sees it, on a private bus: the
// Locale property, which Properties.Get reads, and its PropertiesChanged.
class FakeLocale1 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.locale1")
    Q_PROPERTY(QStringList Locale MEMBER locale)

public:
    ~FakeLocale1() override;

    // Takes the service's name on the bus at `address`.
    bool serveOn(const QString &address);
    // The system's locale is `assignments` ("LANG=hu_HU.UTF-8", ...) now;
    // the signal carries them, or with `invalidated` only names the property.
    bool announce(const QStringList &assignments, bool invalidated = false);

    QStringList locale;

private:
    QDBusConnection connection{QString()};
};
