#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The reference chart's content, once: the picture draws these lines
// (tools/chart_generator.cpp) and a screen reader hears them (chartLines).
// The voltage row is the decoder's VoltageCodes.

// One line of the units: left "=" right, the "=" signs one under another.
struct ChartUnit {
    std::string_view left;
    std::string_view right;
    std::string_view unitName; // as it is said: "millifarad" for "1mF"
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

inline constexpr ChartContent referenceChart{
    "Pelvora kód",
    {{{"1", "1F = Farad", "farad"},
      {"0,001", "1mF", "millifarad"},
      {"0,000001", "1uF", "mikrofarad"},
      {"0,000000001", "1nF", "nanofarad"},
      {"0,000000000001", "1pF", "pikofarad"}}},
    "1. digit",
    {{{"A475", "A-4-7-5 = 47* -10", "5", "0,0000047 = 4,7uF 10V"},
      {"C223", "C-2-2-3 = 22*-10", "3", "0,00022 = 220uF 16V"},
      {"D108", "D-1-0-8 = 10*-10", "8", "0,000000001 = 1nF 20V"}}},
};

// The chart in words, one line a screen reader moves to at a time: the
// title, each unit, the voltage letters' heading and each letter with its
// voltage, each example; in the picture's order, units and codes as they are
// said, with commas and full stops only.
std::vector<std::string> chartLines();
