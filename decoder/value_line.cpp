#include "value_line.h"

#include <array>
#include <charconv>

std::string FormatFixed2(long double x, std::string_view separator)
{
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, 2);
    // 64 characters hold every value below 1e60; a capacitance never comes near
    if (error != std::errc{})
        return "?";
    std::string text(buffer.data(), end);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

std::string BuildValueLine(float c, std::string_view v, std::string_view previous,
                           std::string_view separator)
{
    const long double value = static_cast<long double>(c);
    auto number = [separator](long double x) { return FormatFixed2(x, separator); };

    std::string body;
    if (value >= 0.000001L)
        body = number(value * static_cast<long double>(1000000.0f)) + " pF ";
    if (value >= 0.001L)
        body = number(value * static_cast<long double>(1000.0f)) + " nF ";
    if (value >= static_cast<long double>(1.0f))
        body = number(value) + " uF ";
    if (value >= static_cast<long double>(1000.0f))
        body = number(value / static_cast<long double>(1000.0f)) + " mF = " + number(value) + " uF ";

    if (body.empty())
        return std::string(previous);
    return "Érték: " + body + std::string(v);
}
