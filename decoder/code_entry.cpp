/*
 * Builds a marking one character at a time: a step asserts its stage, stores its part, extends
 * CodeText and moves the stage on. The two significant digits build up Mantissa, which the last
 * step turns into Capacitance. enteredCode runs the four steps on a fresh entry, so it meets their
 * order by construction.
 */
#include "code_entry.h"

#include <cassert>

#include "marking_tables.h"

namespace {

char digitChar(int d)
{
    return static_cast<char>('0' + d);
}

} // namespace

void TCodeEntry::ChooseVoltage(const TVoltageCode &row)
{
    assert(Stage == TDecodeStage::dsVoltage);
    VoltageText = row.voltageText;
    // Replaces the text instead of appending, so the code starts with this letter.
    CodeText.assign(1, row.letter);
    Stage = TDecodeStage::dsFirstDigit;
}

void TCodeEntry::ChooseFirstDigit(int d)
{
    assert(Stage == TDecodeStage::dsFirstDigit && FirstDigits.accepts(d));
    Mantissa = 10 * d;
    CodeText += digitChar(d);
    Stage = TDecodeStage::dsSecondDigit;
}

void TCodeEntry::ChooseSecondDigit(int d)
{
    assert(Stage == TDecodeStage::dsSecondDigit && SecondDigits.accepts(d));
    Mantissa += d;
    CodeText += digitChar(d);
    Stage = TDecodeStage::dsExponent;
}

void TCodeEntry::ChooseExponent(int d)
{
    assert(Stage == TDecodeStage::dsExponent && ExponentDigits.accepts(d));
    // Mantissa 47 and d = 5 give 47 * 10^-1 = 4.7 µF.
    Capacitance = applyExponent(Mantissa, d);
    CodeText += digitChar(d);
    Stage = TDecodeStage::dsDone;
}

void TCodeEntry::Clear()
{
    Mantissa = 0;
    Capacitance = {};
    CodeText.clear();
    Stage = TDecodeStage::dsVoltage;
}

TCodeEntry enteredCode(const TVoltageCode &row, int first, int second, int exponent)
{
    TCodeEntry entry;
    entry.ChooseVoltage(row);
    entry.ChooseFirstDigit(first);
    entry.ChooseSecondDigit(second);
    entry.ChooseExponent(exponent);
    return entry;
}
