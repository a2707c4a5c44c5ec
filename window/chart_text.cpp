/*
 * Puts the chart into one Hungarian string, with fixed wording around a voltage list built from
 * VoltageCodes, so a changed table row changes the spoken list but not the worked examples.
 */
#include "chart_text.h"

#include <QStringList>

#include "marking_tables.h"

QString chartText()
{
    QStringList letters;
    for (const TVoltageCode &row : VoltageCodes) {
        // The view's size is passed along because a string_view need not end in a null. Trimming
        // leaves exactly one space between letter and voltage.
        const QString voltage = QString::fromUtf8(row.voltageText.data(), row.voltageText.size()).trimmed();
        // the two e rows differ only in case, which is not heard
        const QString letter = row.letter == 'e'   ? QStringLiteral("kis e")
                               : row.letter == 'E' ? QStringLiteral("nagy E")
                                                   : QString(QLatin1Char(row.letter));
        letters << letter + u' ' + voltage;
    }
    // the exponent is printed raised after "-10"
    return QStringLiteral(
               "Pelvora kód. "
               "Mértékegységek: 1 = 1F = Farad; 0,001 = 1mF; 0,000001 = 1uF; "
               "0,000000001 = 1nF; 0,000000000001 = 1pF. "
               "Az 1. karakter a feszültség betűje: ") +
           letters.join(QStringLiteral(", ")) +
           QStringLiteral(
               ". Példák: "
               "A475: A-4-7-5 = 47*-10 az 5. hatványon, 0,0000047 = 4,7uF 10V. "
               "C223: C-2-2-3 = 22*-10 a 3. hatványon, 0,00022 = 220uF 16V. "
               "D108: D-1-0-8 = 10*-10 a 8. hatványon, 0,000000001 = 1nF 20V.");
}
