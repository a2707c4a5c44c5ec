/*
 * Finds the main window's parts by object name, works its menus through them, and runs a private
 * D-Bus daemon with a fake locale service on it. Widget and action lookups end in namedChild(),
 * which stops the program when nothing fits, so the helpers use the results unchecked. Picking a
 * marking turns each character and its position into an item's name and triggers that item. On the
 * bus side the order is start(), then serveOn() with the address it obtained, then announce().
 */
#include "window_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>

#include "main_window.h"
#include "marking_tables.h"
#include "object_names.h"

namespace names {

QString of(std::string_view name)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// These are filled in during static initialisation, whose order between source files is not fixed;
// use them from running tests, not from another file's static initialisers.
const QString window = of(objectNames::window);
const QString menuBar = of(objectNames::menuBar);
const QString valueLine = of(objectNames::valueLine);
const QString badge = of(objectNames::badge);
const QString codeBox = of(objectNames::codeBox);
const QString chart = of(objectNames::chart);
const QString credit = of(objectNames::credit);
const QString mainMenu = of(objectNames::mainMenu);
const QString clearItem = of(objectNames::clearItem);
const QString menuSeparator = of(objectNames::menuSeparator);
const QString exitItem = of(objectNames::exitItem);

QString characterMenu(int position)
{
    return of(objectNames::characterMenus.at(static_cast<std::size_t>(position - 1)));
}

// For "A475", A at position 1 is looked up in the voltage table, while 4, 7 and 5 at positions 2
// to 4 are appended to the prefixes of the first, second and exponent digits. The position must be
// 1 to 4.
QString item(int position, QChar character)
{
    if (position == 1) {
        // A character from 0x80 up would be cut to some other char by the cast, so it counts as
        // having no row and ends in the qFatal below.
        const TVoltageCode *row =
            character.unicode() < 0x80 ? findVoltageCode(static_cast<char>(character.unicode())) : nullptr;
        if (!row)
            qFatal("no voltage row for %s", qPrintable(QString(character)));
        return of(row->itemName);
    }
    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    return of(positions[position - 2]->itemPrefix) + character;
}

} // namespace names

QObject *namedChild(const QObject &window, const QString &name, const QMetaObject &type)
{
    // The search goes through all descendants, and a name may belong to objects of several
    // classes; the first one of the wanted type is taken. This check is what makes the static_cast
    // in child() valid.
    for (QObject *found : window.findChildren<QObject *>(name)) {
        if (type.cast(found))
            return found;
    }
    qFatal("no %s named %s", type.className(), qPrintable(name));
}

QString spokenName(const QObject *control)
{
    // Qt's query takes a non-const object, hence the cast. A control without an accessible
    // interface gives an empty name.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(const_cast<QObject *>(control));
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QLabel *codeBox(const MainWindow &window)
{
    return child<QLabel>(window, names::codeBox);
}

QLabel *valueLine(const MainWindow &window)
{
    return child<QLabel>(window, names::valueLine);
}

QMenu *characterMenu(const MainWindow &window, int position)
{
    return child<QMenu>(window, names::characterMenu(position));
}

QString enabledMenus(const MainWindow &window)
{
    QString enabled;
    for (int position = 1; position <= 4; ++position) {
        const QMenu *menu = characterMenu(window, position);
        if (menu->menuAction()->isEnabled() && menu->isEnabled())
            enabled += QString::number(position);
    }
    return enabled;
}

void trigger(const MainWindow &window, const QString &name)
{
    child<QAction>(window, name)->trigger();
}

void pick(const MainWindow &window, const QString &marking)
{
    // Index 0 is menu position 1, so a marking has at most four characters; an empty one triggers
    // nothing.
    for (qsizetype i = 0; i < marking.size(); ++i)
        trigger(window, names::item(static_cast<int>(i) + 1, marking[i]));
}

QString accessKeys(const QList<QAction *> &actions)
{
    QString keys;
    for (const QAction *action : actions) {
        if (action->isSeparator())
            continue;
        // The key is the character after the first ampersand: "&Abc" gives "A", "A&bc" gives "b".
        const qsizetype amp = action->text().indexOf(u'&');
        keys += amp >= 0 ? action->text().at(amp + 1) : u'-';
    }
    return keys;
}

QString markedCaptions(const QList<QAction *> &actions)
{
    QString captions;
    for (const QAction *action : actions)
        captions += action->text() + u'|';
    return captions;
}

PrivateSystemBus::~PrivateSystemBus()
{
    // asked first: a killed bus leaves its socket behind
    if (daemon.state() != QProcess::NotRunning) {
        daemon.terminate();
        if (!daemon.waitForFinished(3000)) {
            daemon.kill();
            daemon.waitForFinished();
        }
    }
}

// With --nofork the daemon stays this object's child process, so the destructor can stop it. The
// address is known only from the line it prints, and the environment variable is set after that
// line is read.
bool PrivateSystemBus::start()
{
    // in the test's temporary folder (TMPDIR), not /tmp
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address"),
                  QStringLiteral("--address=unix:tmpdir=") + QDir::tempPath()});
    if (!daemon.waitForStarted())
        return false;
    const QDeadlineTimer deadline(5000);
    // Output may come in pieces, so this loops until a whole line is there; the deadline limits
    // all the waits together to five seconds, not each one.
    while (!daemon.canReadLine() && !deadline.hasExpired())
        daemon.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    if (!daemon.canReadLine())
        return false;
    busAddress = QString::fromUtf8(daemon.readLine()).trimmed();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", busAddress.toUtf8());
    return !busAddress.isEmpty();
}

namespace {

const QString fakeConnection = QStringLiteral("fake-locale1");
const QString localeService = QStringLiteral("org.freedesktop.locale1");

} // namespace

FakeLocale1::~FakeLocale1()
{
    if (connection.isConnected()) {
        // The name is given up while the connection is still open; after disconnecting there would
        // be nothing to release it through.
        connection.unregisterService(localeService);
        QDBusConnection::disconnectFromBus(fakeConnection);
    }
}

bool FakeLocale1::serveOn(const QString &address)
{
    connection = QDBusConnection::connectToBus(address, fakeConnection);
    // The object is registered before the name is taken, so a client that sees the name finds the
    // object already there. The first step that fails ends the chain.
    return connection.isConnected() &&
           connection.registerObject(QStringLiteral("/org/freedesktop/locale1"), this,
                                     QDBusConnection::ExportAllProperties) &&
           connection.registerService(localeService);
}

bool FakeLocale1::announce(const QStringList &assignments, bool invalidated)
{
    // Stored before the signal is sent, so that a Get made in answer to the signal reads the new
    // value.
    locale = assignments;
    QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/locale1"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    // The signal's arguments are the interface name, the changed properties with their values, and
    // the names of the invalidated ones. The service and its interface share one name, so the
    // constant serves for both.
    if (invalidated)
        changed << localeService << QVariantMap{} << QStringList{QStringLiteral("Locale")};
    else
        changed << localeService << QVariantMap{{QStringLiteral("Locale"), assignments}} << QStringList{};
    // True means that the message was queued for sending, not that a listener has handled it; a
    // test still has to wait for the effect.
    return connection.send(changed);
}
