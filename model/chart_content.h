#pragma once

#include <array>
#include <string>
#include <string_view>

// The reference chart's content, once: the picture draws these lines
// (tools/chart_generator.cpp) and a screen reader hears them
// (chartDescription). The voltage row is the decoder's VoltageCodes.

// One line of the units: left "=" right, the "=" signs one under another.
struct ChartUnit {
    std::string_view left;
    std::string_view right;
};

// A worked example: the badge with the code, the code spelled out times ten
// to a power (the power printed raised after it), and the value.
struct ChartExample {
    std::string_view code;    // "A475"
    std::string_view product; // "A-4-7-5 = 47* -10", as drawn
    std::string_view power;   // "5", raised
    std::string_view value;   // "0,0000047 = 4,7uF 10V"
};

struct ChartContent {
    std::string_view title;
    std::array<ChartUnit, 5> units;
    std::string_view voltageRowLabel; // before the voltage letters, "1. digit"
    std::array<ChartExample, 3> examples;
};

inline constexpr ChartContent Chart{
    "Pelvora kód",
    {{{"1", "1F = Farad"}, {"0,001", "1mF"}, {"0,000001", "1uF"}, {"0,000000001", "1nF"}, {"0,000000000001", "1pF"}}},
    "1. digit",
    {{{"A475", "A-4-7-5 = 47* -10", "5", "0,0000047 = 4,7uF 10V"},
      {"C223", "C-2-2-3 = 22*-10", "3", "0,00022 = 220uF 16V"},
      {"D108", "D-1-0-8 = 10*-10", "8", "0,000000001 = 1nF 20V"}}},
};

// The chart in words, for a screen reader: title, units, the voltage letters
// with their voltages and the three examples, in the picture's order.
std::string chartDescription();
