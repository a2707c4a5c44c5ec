#include "value_line.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The locale-free exact formatter: the reference, and the answer near a tie.
std::string exactFixed2(long double x)
{
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 2);
    // 64 characters hold every value below 1e60; a capacitance never comes near
    if (error != std::errc{})
        return "?";
    return std::string(buffer.data(), end);
}

} // namespace

std::string FormatFixed2(long double x, std::string_view separator)
{
    std::string text;
    // Below 1e9 the product x * 100 is off by less than 1e-8, so away from a
    // tie its rounding is certain; that spares the exact formatter, which is
    // slow, for nearly every value.
    const long double scaled = x * 100.0L;
    const long double whole = std::floor(scaled);
    const long double fraction = scaled - whole;
    if (x >= 0.0L && x < 1e9L && std::fabs(fraction - 0.5L) > 1e-6L) {
        const auto cents = static_cast<std::uint64_t>(whole) + (fraction > 0.5L ? 1u : 0u);
        text = std::to_string(cents / 100);
        text += '.';
        text += static_cast<char>('0' + cents % 100 / 10);
        text += static_cast<char>('0' + cents % 10);
    } else {
        text = exactFixed2(x);
    }
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

std::string BuildValueLine(float c, std::string_view v, std::string_view previous,
                           std::string_view separator)
{
    const long double value = static_cast<long double>(c);
    auto number = [separator](long double x) { return FormatFixed2(x, separator); };

    // the last test that holds decides, so only its line is built
    std::string body;
    if (value >= static_cast<long double>(1000.0f))
        body = number(value / static_cast<long double>(1000.0f)) + " mF = " + number(value) + " uF ";
    else if (value >= static_cast<long double>(1.0f))
        body = number(value) + " uF ";
    else if (value >= 0.001L)
        body = number(value * static_cast<long double>(1000.0f)) + " nF ";
    else if (value >= 0.000001L)
        body = number(value * static_cast<long double>(1000000.0f)) + " pF ";

    if (body.empty())
        return std::string(previous);
    return "Érték: " + body + std::string(v);
}
