#pragma once

#include <array>
#include <string_view>

// One row of the voltage-letter table. The letter is case-sensitive:
// "e" (2,5V) and "E" (25V) are different rows.
struct TVoltageCode {
    std::string_view itemName;    // name of the menu item offering the row
    std::string_view caption;     // text shown in the first character menu
    char letter;                  // the code letter, in its own case
    std::string_view voltageText; // appended to the value line; leading space
};

// The nine rows in menu order.
inline constexpr std::array<TVoltageCode, 9> VoltageCodes{{
    {"k1ke", "e   /2,5V/", 'e', " 2,5V"},
    {"k1G", "G   /4V/", 'G', " 4V"},
    {"k1J", "J   /6,3V/", 'J', " 6,3V"},
    {"k1A", "A   /10V/", 'A', " 10V"},
    {"k1C", "C   /16V/", 'C', " 16V"},
    {"k1D", "D   /20V/", 'D', " 20V"},
    {"k1E", "E   /25V/", 'E', " 25V"},
    {"k1V", "V   /35V/", 'V', " 35V"},
    {"k1H", "H   /50V/", 'H', " 50V"},
}};

// The row whose letter is `letter` (no case folding), or nullptr.
const TVoltageCode *findVoltageCode(char letter);

// The row a letter people type or write names: its own; where the table has
// the letter in one case only, either case (a and A are the 10V row), while
// e (2,5V) and E (25V) stay the two rows they are. nullptr for any other
// character. The one rule for the window's typing and paste, the command
// line's decoding and --encode.
const TVoltageCode *readVoltageLetter(char32_t letter);

// A digit position of the marking: its menu items are named
// itemPrefix + digit, with the digit itself as caption.
struct DigitPosition {
    std::string_view itemPrefix;
    int first;
    int last;

    constexpr bool accepts(int digit) const { return digit >= first && digit <= last; }
};

inline constexpr DigitPosition FirstDigits{"k2", 1, 9}; // no 0: it would drop a digit
inline constexpr DigitPosition SecondDigits{"k3", 0, 9};
inline constexpr DigitPosition ExponentDigits{"k4", 0, 9};

enum class FactorOperation { multiply, copy, divide };

struct ExponentFactor {
    FactorOperation operation;
    float factor;
};

// What the fourth character d does to the mantissa: capacitance in µF is
// mantissa * 10^(4 - d).
inline constexpr std::array<ExponentFactor, 10> ExponentFactors{{
    {FactorOperation::multiply, 10000.0f},
    {FactorOperation::multiply, 1000.0f},
    {FactorOperation::multiply, 100.0f},
    {FactorOperation::multiply, 10.0f},
    {FactorOperation::copy, 1.0f},
    {FactorOperation::divide, 10.0f},
    {FactorOperation::divide, 100.0f},
    {FactorOperation::divide, 1000.0f},
    {FactorOperation::divide, 10000.0f},
    {FactorOperation::divide, 100000.0f},
}};

// Row d of ExponentFactors applied to the mantissa at extended precision,
// rounded once to single. Precondition: ExponentDigits.accepts(d).
//
// long double is the x87 format on amd64 and i386 (and with MinGW), binary128
// on arm64 and s390x, a pair of doubles on ppc64el and a plain double on armhf
// (and with MSVC). The single is the same in each: 53 bits are more than
// 2 x 24 + 2, so rounding to double and then to float gives the one rounding.
float applyExponent(float mantissa, int d);
