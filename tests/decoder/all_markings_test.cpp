// Every marking the menus can form, checked against a model of the code in
// integer picofarads, which shares nothing with the decoder's decimal
// arithmetic but its tables' voltage texts.

#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "code_entry.h"
#include "marking_tables.h"
#include "value_line.h"

namespace {

// A zero or negative n skips the loop and gives 1, so the pF case (exponent 0) divides by 1.
std::uint64_t powerOfTen(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// picofarads / 10^unitExponent with two decimals, e.g. (4700000, 6) -> "4,70"
std::string modelFixed2(std::uint64_t picofarads, int unitExponent)
{
    const std::uint64_t cents = picofarads * 100 / powerOfTen(unitExponent);
    // The division drops whatever lies below a hundredth, so multiplying back must restore the
    // input: 4700000 pF in uF gives 470 and passes, 1234567 pF would give 123 and fail.
    EXPECT_EQ(cents * powerOfTen(unitExponent), picofarads * 100) << "not exact in two decimals";
    std::string fraction = std::to_string(cents % 100);
    // A remainder of 5 must print as ,05; without the padding it would read ,5.
    if (fraction.size() < 2)
        fraction.insert(0, "0");
    return std::to_string(cents / 100) + "," + fraction;
}

// capacitance in pF: m * 10^(4 - d) µF = m * 10^(10 - d) pF
std::uint64_t modelPicofarads(int mantissa, int exponentDigit)
{
    // 47 with digit 5 gives 47 * 10^5 = 4700000 pF. The digit must not exceed 10, since powerOfTen
    // answers 1 for a negative power.
    return static_cast<std::uint64_t>(mantissa) * powerOfTen(10 - exponentDigit);
}

std::string modelLine(int mantissa, int exponentDigit, std::string_view voltageText)
{
    const std::uint64_t pF = modelPicofarads(mantissa, exponentDigit);
    std::string body;
    // The largest unit is tried first, and from 1 mF up the value is shown twice: 47 with digit 2
    // reads 4,70 mF = 4700,00 uF.
    if (pF >= powerOfTen(9))
        body = modelFixed2(pF, 9) + " mF = " + modelFixed2(pF, 6) + " uF ";
    else if (pF >= powerOfTen(6))
        body = modelFixed2(pF, 6) + " uF ";
    else if (pF >= powerOfTen(3))
        body = modelFixed2(pF, 3) + " nF ";
    else
        body = modelFixed2(pF, 0) + " pF ";
    return "Érték: " + body + std::string(voltageText);
}

TEST(AllMarkings, EveryValueLineMatchesTheExactModel)
{
    // A set, so two entries that shared a marking would leave the count short.
    std::set<std::string> markings;
    std::size_t longest = 0;
    for (const TVoltageCode &row : VoltageCodes) {
        for (int first = FirstDigits.first; first <= FirstDigits.last; ++first) {
            for (int second = SecondDigits.first; second <= SecondDigits.last; ++second) {
                for (int d = ExponentDigits.first; d <= ExponentDigits.last; ++d) {
                    const TCodeEntry entry = enteredCode(row, first, second, d);
                    const std::string line = BuildValueLine(entry.Capacitance, entry.VoltageText, ",");
                    EXPECT_EQ(line, modelLine(first * 10 + second, d, row.voltageText)) << entry.CodeText;
                    EXPECT_EQ(entry.Mantissa, first * 10 + second) << entry.CodeText;
                    // Compares the stored value in whole picofarads, so an error that the
                    // two-decimal text would hide still shows.
                    EXPECT_EQ(exactDecimal(entry.Capacitance, 0),
                              std::to_string(modelPicofarads(first * 10 + second, d)))
                        << entry.CodeText;
                    markings.insert(entry.CodeText);
                    longest = std::max(longest, line.size());
                }
            }
        }
    }
    EXPECT_EQ(markings.size(), 8100u);
    // Both lengths count bytes, so accented letters weigh the same on either side.
    EXPECT_EQ(longest, std::string("Érték: 990,00 mF = 990000,00 uF  2,5V").size());
}

} // namespace
