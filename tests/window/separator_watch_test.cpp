/*
 * Runs the locale watch against a private D-Bus daemon on which a fake locale service speaks, and
 * checks which decimal separator the watch settles on. The daemon has to be up before the fake
 * connects to it, and both are shared by all rows. Each row builds its own watch, then puts the
 * row's environment in place, subscribes, and lets the fake announce the system's settings. The
 * expected separator must arrive by the signal and still hold after a reread.
 */
#include <QTest>

#include "separator_watch.h"
#include "window_fixture.h"

namespace {

// Changes the environment of the whole process, so a row has to pass all three variables through
// here, the empty ones too; otherwise a value set by the row before would still be in force.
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
    void followsTheSystemLocale_data();
    void followsTheSystemLocale();

private:
    // Declared before locale1, so destroyed after it: the fake can give up its name and disconnect
    // while the daemon still runs.
    PrivateSystemBus bus;
    FakeLocale1 locale1;
};

void SeparatorWatchTest::initTestCase()
{
    // start() also points DBUS_SYSTEM_BUS_ADDRESS at the private daemon, so it comes before
    // anything here that uses the system bus.
    QVERIFY2(bus.start(), "dbus-daemon did not start");
    QVERIFY(locale1.serveOn(bus.address()));
    qunsetenv("LC_NUMERIC");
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
    // Traced: the expected "," makes the watch start under LC_ALL=C with "."; then LC_ALL and
    // LC_NUMERIC are unset, and the announced LANG=hu_HU.UTF-8 has to beat the inherited
    // LANG=C.UTF-8.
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

    QVERIFY(locale1.announce(system, invalidated));
    // The signal comes through the daemon and is handled in the event loop, so the result is
    // polled; a plain comparison would run before delivery.
    QTRY_COMPARE(watch.separator(), separator.toStdString());
    // a later locale change event keeps the system's settings
    watch.reread();
    QCOMPARE(watch.separator(), separator.toStdString());
}

QTEST_GUILESS_MAIN(SeparatorWatchTest)
#include "separator_watch_test.moc"
