#include "name_change_platform.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <QWidget>

bool reportNameChange(QWidget *widget)
{
    if (!QAccessible::isActive())
        return false;
    // the connection the bridge opened to the accessibility bus, by the name it gave it
    QDBusConnection bridge(QStringLiteral("a11y"));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!bridge.isConnected() || !accessible)
        return false;
    // where the bridge puts each object: its unique id under the AT-SPI prefix
    const QString path =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage changed = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                      QStringLiteral("PropertyChange"));
    changed << QStringLiteral("accessible-name") << 0 << 0
            << QVariant::fromValue(QDBusVariant(accessible->text(QAccessible::Name))) << QVariantMap();
    return bridge.send(changed);
}
