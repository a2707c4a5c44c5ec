#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "marking_encoder.h"

struct TVoltageCode;

// A capacitance request as people write it ("4,7 µF 16V"), read and answered
// with the markings that stand for it, or why none does, in Hungarian.

// What one request asks for; voltage is null when any will do.
struct EncodeRequest {
    ExactCapacitance value;
    const TVoltageCode *voltage = nullptr;
};

// How the locale writes numbers: its decimal separator ("," "." "٫") and its
// grouping character ("." "," "'" U+00A0 …, or "" when it has none).
struct NumberFormat {
    std::string decimal = ".";
    std::string grouping;
};

// Parses "VALUE [VOLTAGE]" as people write it: "4.7uF", "4,7 µF", "4u7",
// "220u", "100 pF", "1mF", "0.0000047F"; a voltage "16V", "6,3 V", "2.5V",
// "6V3" or the code letter itself. `text` is valid UTF-8; blanks of any kind
// separate. A number's decimal separator is ".", "," or the locale's own; its
// whole part may be grouped in threes by spaces or, before at most a decimal
// separator, by the locale's grouping character ("2.200,5" under de_DE). A
// lone "." or "," that may be either ("2,200") is refused with both readings.
// Leading zeros and a fraction's trailing zeros do not count towards the
// 40 digits a number may have. Returns the Hungarian reason when it cannot,
// echoing any part of `text` only through quotedText().
std::optional<std::string> parseEncodeRequest(std::string_view text, const NumberFormat &format,
                                              EncodeRequest &request);

// `value` exactly, in the unit it was written in, e.g. "4,7 uF", "0,0000047 F".
std::string describe(const ExactCapacitance &value, std::string_view separator);

// One request answered, in the words --encode prints.
struct EncodeAnswer {
    // the markings that stand for exactly the value asked for: the one of
    // the voltage asked for, or all nine in menu order when none was ("A475")
    std::vector<std::string> markings;
    // when there are none: why, as --encode words it after the quoted request
    // ("4,8 uF nem írható fel jelöléssel (…); a legközelebbiek: A475 (4,7 uF) és A565 (5,6 uF)")
    std::string reason;
    // with such a reason for a readable value: the nearest markings below and
    // above it, as the reason names them: a whole marking when a voltage was
    // asked for ("A475"), else "…475"
    std::vector<std::string> nearest;
};

// Answers `request` (any bytes) under `format`; the reason's numbers use
// its decimal separator.
EncodeAnswer answerEncodeRequest(std::string_view request, const NumberFormat &format);
