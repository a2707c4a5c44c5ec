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

#include "decimal_separator.h"

namespace {

constexpr auto localeService = "org.freedesktop.locale1";
constexpr auto localePath = "/org/freedesktop/locale1";
constexpr auto localeInterface = "org.freedesktop.locale1";
constexpr auto propertiesInterface = "org.freedesktop.DBus.Properties";

// The system locale's assignments ("LANG=hu_HU.UTF-8", ...) are the new
// defaults; the environment's LC_ALL and LC_NUMERIC still override them.
std::string separatorOfSystemLocale(const QStringList &assignments)
{
    std::string numeric, lang;
    for (const QString &assignment : assignments) {
        if (assignment.startsWith(QLatin1String("LC_NUMERIC=")))
            numeric = assignment.mid(11).toStdString();
        else if (assignment.startsWith(QLatin1String("LANG=")))
            lang = assignment.mid(5).toStdString();
    }
    return systemDecimalSeparator(numeric, lang);
}

class Locale1Follower : public QObject {
    Q_OBJECT

public:
    Locale1Follower(QObject *parent, std::function<void(std::string)> adopt)
        : QObject(parent)
        , adopt(std::move(adopt))
    {
    }

public slots:
    // a slot, not a lambda: QDBusConnection::connect takes its receiver by name
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated)
    {
        if (interface != QLatin1String(localeInterface))
            return;
        if (const auto locale = changed.find(QStringLiteral("Locale")); locale != changed.end())
            adopt(separatorOfSystemLocale(locale->toStringList()));
        else if (invalidated.contains(QStringLiteral("Locale")))
            fetch();
    }

private:
    // An invalidated property carries no value: ask for it.
    void fetch()
    {
        QDBusMessage get = QDBusMessage::createMethodCall(localeService, localePath, propertiesInterface, "Get");
        get << QString::fromLatin1(localeInterface) << QStringLiteral("Locale");
        auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(get), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
            const QDBusPendingReply<QDBusVariant> reply = *call;
            if (!reply.isError())
                adopt(separatorOfSystemLocale(reply.value().variant().toStringList()));
            call->deleteLater();
        });
    }

    std::function<void(std::string)> adopt;
};

} // namespace

bool followSystemLocale(QObject *owner, std::function<void(std::string)> adopt)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    auto *follower = new Locale1Follower(owner, std::move(adopt));
    if (bus.connect(localeService, localePath, propertiesInterface, "PropertiesChanged", follower,
                    SLOT(propertiesChanged(QString, QVariantMap, QStringList))))
        return true;
    follower->deleteLater();
    return false;
}

#include "separator_watch_linux.moc"
