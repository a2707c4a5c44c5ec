/*
 * Checks typed and pasted characters against the marking tables; a pasted digit passes the same
 * test as a typed one, then its position's own.
 */
#include "key_entry.h"

#include "marking_tables.h"

const TVoltageCode *voltageForTyped(QChar typed)
{
    // Past ASCII the cast to char below would lose bits and could name a wrong row.
    if (typed.unicode() > 0x7f)
        return nullptr;
    const char c = static_cast<char>(typed.unicode());
    if (const TVoltageCode *exact = findVoltageCode(c))
        return exact;
    const QChar other = typed.isUpper() ? typed.toLower() : typed.toUpper();
    if (other == typed)
        return nullptr;
    return findVoltageCode(static_cast<char>(other.unicode()));
}

int digitForTyped(QChar typed)
{
    return typed >= u'0' && typed <= u'9' ? typed.unicode() - u'0' : -1;
}

std::optional<QString> pastedMarking(const QString &text)
{
    const QString marking = text.trimmed();
    if (marking.isEmpty() || marking.size() > 4 || marking[0].unicode() > 0x7f ||
        !findVoltageCode(static_cast<char>(marking[0].unicode())))
        return std::nullopt;
    // The letter is at 0, so digit i uses positions[i - 1]: in "A475" the 5 meets ExponentDigits.
    // The size limit of 4 keeps the index in range.
    const DigitPosition *positions[] = {&FirstDigits, &SecondDigits, &ExponentDigits};
    for (qsizetype i = 1; i < marking.size(); ++i) {
        const int d = digitForTyped(marking[i]);
        if (d < 0 || !positions[i - 1]->accepts(d))
            return std::nullopt;
    }
    return marking;
}

QString copiedLine(const QString &code, const QString &valueLine)
{
    return code + u'\t' + valueLine;
}
