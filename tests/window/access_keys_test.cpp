/*
 * Checks that captions in one menu level get distinct access keys, given as a character index or
 * -1 for none, and that such an index becomes an ampersand in the text.
 */
#include <QTest>

#include "access_keys.h"

class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void positions_data()
    {
        QTest::addColumn<QStringList>("captions"); // "-" is a separator
        QTest::addColumn<QList<qsizetype>>("expected");
        // The first caption takes E, so the second passes over its E, spaces and slash to the 2 at
        // index 5.
        QTest::newRow("taken letter falls through to a digit")
            << QStringList{"e   /2,5V/", "E   /25V/"} << QList<qsizetype>{0, 5};
        QTest::newRow("case is ignored") << QStringList{"abc", "ABD"} << QList<qsizetype>{0, 1};
        QTest::newRow("accented letters do not qualify") << QStringList{"Ü1", "ÉA"} << QList<qsizetype>{1, 1};
        QTest::newRow("separators take nothing") << QStringList{"Törlés", "-", "Kilépés"} << QList<qsizetype>{0, -1, 0};
        QTest::newRow("no key left") << QStringList{"1", "1", "/ /"} << QList<qsizetype>{0, -1, -1};
        QTest::newRow("digits") << QStringList{"1.karakter", "2.karakter"} << QList<qsizetype>{0, 0};
    }

    void positions()
    {
        QFETCH(QStringList, captions);
        QFETCH(QList<qsizetype>, expected);
        std::vector<MenuCaption> level;
        for (const QString &caption : captions)
            level.push_back({caption, caption == QLatin1String("-")});
        const std::vector<qsizetype> got = accessKeyPositions(level);
        QCOMPARE(QList<qsizetype>(got.begin(), got.end()), expected);
    }

    void mnemonicText()
    {
        QCOMPARE(withMnemonic("E   /25V/", 5), QStringLiteral("E   /&25V/"));
        // The index counts characters before escaping: the literal ampersand becomes two, and one
        // more marks B, at index 2.
        QCOMPARE(withMnemonic("A&B", 2), QStringLiteral("A&&&B"));
        // With -1 nothing is marked, yet the literal ampersand is still doubled.
        QCOMPARE(withMnemonic("A&B", -1), QStringLiteral("A&&B"));
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
