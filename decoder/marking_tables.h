#pragma once

#include <array>
#include <string_view>

#include "exact_capacitance.h"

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

// What the fourth character d does to the mantissa m (10 to 99): the
// capacitance in µF is m * 10^ExponentFactors[d], that is m * 10^(4 - d).
inline constexpr std::array<int, 10> ExponentFactors{4, 3, 2, 1, 0, -1, -2, -3, -4, -5};

// Row d of ExponentFactors applied to mantissa m, exactly; unit µF.
// Preconditions: m in 10..99, ExponentDigits.accepts(d).
ExactCapacitance applyExponent(int mantissa, int d);
