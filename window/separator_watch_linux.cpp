/*
 * Follows the system locale over D-Bus and passes its LC_NUMERIC and LANG to a callback.
 * followSystemLocale subscribes a Locale1Follower to the property changes of the locale service.
 * When a notice carries the new Locale value, it is parsed at once; when it merely marks Locale as
 * invalidated, fetch asks for the value and the reply takes the same path through
 * adoptSystemLocale.
 */
#include "separator_watch_platform.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <utility>

namespace {

constexpr auto localeService = "org.freedesktop.locale1";
constexpr auto localePath = "/org/freedesktop/locale1";
constexpr auto localeInterface = "org.freedesktop.locale1";
constexpr auto propertiesInterface = "org.freedesktop.DBus.Properties";

// The system locale's assignments ("LANG=hu_HU.UTF-8", ...) are the new
// defaults: their LC_NUMERIC and LANG.
void adoptSystemLocale(const QStringList &assignments, const std::function<void(std::string, std::string)> &adopt)
{
    std::string numeric, lang;
    // The offsets 11 and 5 are the lengths of "LC_NUMERIC=" and "LANG=", so "LANG=hu_HU.UTF-8"
    // yields "hu_HU.UTF-8". A variable that is not in the list stays empty, which the callback
    // must accept.
    for (const QString &assignment : assignments) {
        if (assignment.startsWith(QLatin1String("LC_NUMERIC=")))
            numeric = assignment.mid(11).toStdString();
        else if (assignment.startsWith(QLatin1String("LANG=")))
            lang = assignment.mid(5).toStdString();
    }
    adopt(std::move(numeric), std::move(lang));
}

class Locale1Follower : public QObject {
    Q_OBJECT

public:
    Locale1Follower(QObject *parent, std::function<void(std::string, std::string)> adopt)
        : QObject(parent)
        , adopt(std::move(adopt))
    {
    }

public slots:
    // a slot, not a lambda: QDBusConnection::connect takes its receiver by name
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated)
    {
        // The signal's first argument names the interface whose properties changed, so notices
        // about another one are dropped.
        if (interface != QLatin1String(localeInterface))
            return;
        if (const auto locale = changed.find(QStringLiteral("Locale")); locale != changed.end())
            adoptSystemLocale(locale->toStringList(), adopt);
        else if (invalidated.contains(QStringLiteral("Locale")))
            fetch();
    }

private:
    // An invalidated property carries no value: ask for it.
    void fetch()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(localeService, localePath, propertiesInterface, "Get");
        get << QString::fromLatin1(localeInterface) << QStringLiteral("Locale");
        // The call is asynchronous, so the event loop keeps running while the service answers; as
        // a child of the follower, the watcher goes with it.
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(get), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            // On an error the callback is not run, and the settings adopted earlier stay in force.
            if (!reply.isError())
                adoptSystemLocale(reply.value().variant().toStringList(), adopt);
            call->deleteLater();
        });
    }

    std::function<void(std::string, std::string)> adopt;
};

} // namespace

bool followSystemLocale(QObject *owner, std::function<void(std::string, std::string)> adopt)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    // The owner's destruction deletes the follower and with it the callback, so whatever the
    // callback captures must live as long as the owner.
    auto *follower = new Locale1Follower(owner, std::move(adopt));
    if (bus.connect(localeService, localePath, propertiesInterface, "PropertiesChanged", follower,
                    SLOT(propertiesChanged(QString, QVariantMap, QStringList))))
        return true;
    follower->deleteLater();
    return false;
}

#include "separator_watch_linux.moc"
