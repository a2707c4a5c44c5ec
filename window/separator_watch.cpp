#include "separator_watch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <cstdlib>

#include "decimal_separator.h"

namespace {

constexpr auto localeService = "org.freedesktop.locale1";
constexpr auto localePath = "/org/freedesktop/locale1";
constexpr auto localeInterface = "org.freedesktop.locale1";
constexpr auto propertiesInterface = "org.freedesktop.DBus.Properties";

} // namespace

SeparatorWatch::SeparatorWatch(QObject *parent)
    : QObject(parent)
    , current(environmentDecimalSeparator())
{
}

void SeparatorWatch::reread()
{
    current = environmentDecimalSeparator();
}

void SeparatorWatch::applySystemLocale(const QStringList &assignments)
{
    std::string numeric, lang;
    for (const QString &assignment : assignments) {
        if (assignment.startsWith(QLatin1String("LC_NUMERIC=")))
            numeric = assignment.mid(11).toStdString();
        else if (assignment.startsWith(QLatin1String("LANG=")))
            lang = assignment.mid(5).toStdString();
    }
    current = decimalSeparatorOf(numericLocaleName(std::getenv("LC_ALL"), numeric.c_str(), lang.c_str()));
}

void SeparatorWatch::watchSystemBus()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    watching = bus.connect(localeService, localePath, propertiesInterface, "PropertiesChanged", this,
                           SLOT(systemPropertiesChanged(QString, QVariantMap, QStringList)));
}

void SeparatorWatch::systemPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                             const QStringList &invalidated)
{
    if (interface != QLatin1String(localeInterface))
        return;
    if (const auto locale = changed.find(QStringLiteral("Locale")); locale != changed.end())
        applySystemLocale(locale->toStringList());
    else if (invalidated.contains(QStringLiteral("Locale")))
        fetchSystemLocale();
}

void SeparatorWatch::fetchSystemLocale()
{
    QDBusMessage get = QDBusMessage::createMethodCall(localeService, localePath, propertiesInterface, "Get");
    get << QString::fromLatin1(localeInterface) << QStringLiteral("Locale");
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (!reply.isError())
            applySystemLocale(reply.value().variant().toStringList());
        call->deleteLater();
    });
}
