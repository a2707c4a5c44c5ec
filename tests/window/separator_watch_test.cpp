#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTest>

#include "separator_watch.h"

namespace {

// org.freedesktop.locale1 as the watch sees it: the Locale property, which
// Properties.Get reads.
class FakeLocale1 : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.locale1")
    Q_PROPERTY(QStringList Locale MEMBER locale)

public:
    QStringList locale;
};

void setOrUnset(const char *name, const QByteArray &value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

class SeparatorWatchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void followsTheSystemLocale_data();
    void followsTheSystemLocale();

private:
    QProcess bus;
    QDBusConnection locale1{QString()};
    FakeLocale1 fake;
};

void SeparatorWatchTest::initTestCase()
{
    // a private bus stands in for the system bus, with the fake locale1 on it
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    QVERIFY2(bus.waitForStarted(), "dbus-daemon did not start");
    QTRY_VERIFY(bus.canReadLine());
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());

    locale1 = QDBusConnection::connectToBus(address, QStringLiteral("fake-locale1"));
    QVERIFY(locale1.isConnected());
    QVERIFY(locale1.registerObject(QStringLiteral("/org/freedesktop/locale1"), &fake,
                                   QDBusConnection::ExportAllProperties));
    QVERIFY(locale1.registerService(QStringLiteral("org.freedesktop.locale1")));
    qunsetenv("LC_NUMERIC");
}

void SeparatorWatchTest::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-locale1"));
    bus.kill();
    bus.waitForFinished();
}

void SeparatorWatchTest::followsTheSystemLocale_data()
{
    QTest::addColumn<QByteArray>("lcAll"); // the program's environment; empty is unset
    QTest::addColumn<QByteArray>("lcNumeric");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QStringList>("system"); // locale1's Locale property
    QTest::addColumn<bool>("invalidated");   // the signal names the property instead of carrying it
    QTest::addColumn<QByteArray>("separator");

    const QStringList hu{"LANG=hu_HU.UTF-8"};
    const QStringList c{"LANG=C.UTF-8"};
    QTest::newRow("the system's LANG replaces the inherited one")
        << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << hu << false << QByteArray(",");
    QTest::newRow("the system's LC_NUMERIC before its LANG")
        << QByteArray() << QByteArray() << QByteArray() << QStringList{"LANG=C.UTF-8", "LC_NUMERIC=hu_HU.UTF-8"}
        << false << QByteArray(",");
    QTest::newRow("LC_ALL=C wins over the system's hu_HU")
        << QByteArray("C") << QByteArray() << QByteArray() << hu << false << QByteArray(".");
    QTest::newRow("LC_ALL=hu_HU wins over the system's C")
        << QByteArray("hu_HU.UTF-8") << QByteArray() << QByteArray("hu_HU.UTF-8") << c << false << QByteArray(",");
    QTest::newRow("the program's LC_NUMERIC=C wins over the system's hu_HU")
        << QByteArray() << QByteArray("C") << QByteArray() << hu << false << QByteArray(".");
    QTest::newRow("the program's LC_NUMERIC=hu_HU wins over the system's C")
        << QByteArray() << QByteArray("hu_HU.UTF-8") << QByteArray() << c << false << QByteArray(",");
    QTest::newRow("invalidated, then Get: hu_HU")
        << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << hu << true << QByteArray(",");
    QTest::newRow("invalidated, then Get: C")
        << QByteArray() << QByteArray() << QByteArray("hu_HU.UTF-8") << c << true << QByteArray(".");
    QTest::newRow("invalidated, then Get: LC_ALL still wins")
        << QByteArray("C") << QByteArray() << QByteArray() << hu << true << QByteArray(".");
}

void SeparatorWatchTest::followsTheSystemLocale()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcNumeric);
    QFETCH(QByteArray, lang);
    QFETCH(QStringList, system);
    QFETCH(bool, invalidated);
    QFETCH(QByteArray, separator);

    // Each row starts from the other separator, so that a notice the watch
    // drops fails as surely as one it reads wrong.
    qputenv("LC_ALL", separator == "," ? "C" : "hu_HU.UTF-8");
    SeparatorWatch watch(nullptr);
    QVERIFY(watch.separator() != separator.toStdString());
    setOrUnset("LC_ALL", lcAll);
    setOrUnset("LC_NUMERIC", lcNumeric);
    setOrUnset("LANG", lang);
    watch.watchSystemBus();
    QVERIFY(watch.watchingSystemBus());

    fake.locale = system;
    QDBusMessage changed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/locale1"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("PropertiesChanged"));
    if (invalidated)
        changed << QStringLiteral("org.freedesktop.locale1") << QVariantMap{} << QStringList{"Locale"};
    else
        changed << QStringLiteral("org.freedesktop.locale1") << QVariantMap{{QStringLiteral("Locale"), system}}
                << QStringList{};
    QVERIFY(locale1.send(changed));
    QTRY_COMPARE(watch.separator(), separator.toStdString());
}

QTEST_GUILESS_MAIN(SeparatorWatchTest)
#include "separator_watch_test.moc"
