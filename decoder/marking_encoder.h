#pragma once

#include <optional>
#include <string>
#include <string_view>

struct TVoltageCode;

// A capacitance as the user wrote it, kept exact: significand * 10^exponent
// picofarads. `unitExponent` is the unit it was written in, as a power of ten
// of a picofarad: 0 pF, 3 nF, 6 µF, 9 mF, 12 F.
struct ExactCapacitance {
    std::string significand; // decimal digits without leading or trailing zeros; "" for zero
    int exponent = 0;
    int unitExponent = 6;
};

// What one --encode request asks for; voltage is null when any will do.
struct EncodeRequest {
    ExactCapacitance value;
    const TVoltageCode *voltage = nullptr;
};

// Parses "VALUE [VOLTAGE]" as people write it: "4.7uF", "4,7 µF", "4u7",
// "220u", "100 pF", "1mF", "0.0000047F"; a voltage "16V", "6,3 V", "2.5V" or
// the code letter itself. Returns the Hungarian reason when it cannot.
std::optional<std::string> parseEncodeRequest(std::string_view text, EncodeRequest &request);

// The three digits of a marking: two significant digits and the exponent digit.
struct MarkingDigits {
    int first = 0;
    int second = 0;
    int exponent = 0;

    std::string text() const;
    // the exact capacitance these digits decode to, in pF
    ExactCapacitance value() const;
};

// The digits whose code means exactly `value`, if there are such.
std::optional<MarkingDigits> digitsFor(const ExactCapacitance &value);

// The expressible capacitances next to `value` (strictly below and above).
struct NearestMarkings {
    std::optional<MarkingDigits> below;
    std::optional<MarkingDigits> above;
};
NearestMarkings nearestMarkings(const ExactCapacitance &value);

// Whether `marking`, entered through a TCodeEntry, decodes to `value` at two
// decimals in the value's own unit and in picofarads.
bool decodesTo(const TVoltageCode &row, const MarkingDigits &digits, const ExactCapacitance &value);

// `value` in its own unit, e.g. "4,7 uF", for messages.
std::string describe(const ExactCapacitance &value, std::string_view separator);
