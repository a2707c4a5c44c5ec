#include "marking_encoder.h"

#include <algorithm>

#include "marking_tables.h"

namespace {

// Leading-digit exponent: the power of ten of the value's first digit.
int magnitude(const ExactCapacitance &v)
{
    return static_cast<int>(v.significand.size()) - 1 + v.exponent;
}

} // namespace

ExactCapacitance exactCapacitance(std::string digits, int exponent, int unitExponent)
{
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {"", 0, unitExponent};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return {digits, exponent, unitExponent};
}

int compareCapacitance(const ExactCapacitance &a, const ExactCapacitance &b)
{
    if (a.significand.empty() || b.significand.empty())
        return a.significand.empty() == b.significand.empty() ? 0 : (a.significand.empty() ? -1 : 1);
    if (magnitude(a) != magnitude(b))
        return magnitude(a) < magnitude(b) ? -1 : 1;
    const std::size_t length = std::max(a.significand.size(), b.significand.size());
    std::string x = a.significand, y = b.significand;
    x.resize(length, '0');
    y.resize(length, '0');
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::string exactDecimal(const ExactCapacitance &value, int unitExponent)
{
    if (value.significand.empty())
        return "0";
    std::string digits = value.significand;
    const int shift = value.exponent - unitExponent;
    if (shift >= 0)
        return digits.append(static_cast<std::size_t>(shift), '0');
    const std::size_t decimals = static_cast<std::size_t>(-shift);
    if (digits.size() <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');
    digits.insert(digits.size() - decimals, 1, '.');
    return digits;
}

std::string MarkingDigits::text() const
{
    return {static_cast<char>('0' + first), static_cast<char>('0' + second), static_cast<char>('0' + exponent)};
}

ExactCapacitance MarkingDigits::value() const
{
    // m * 10^(4 - d) µF = m * 10^(10 - d) pF
    return exactCapacitance(std::string{static_cast<char>('0' + first), static_cast<char>('0' + second)}, 10 - exponent,
                            6);
}

std::optional<MarkingDigits> digitsFor(const ExactCapacitance &value)
{
    if (value.significand.empty() || value.significand.size() > 2)
        return std::nullopt;
    // as m * 10^j with m of two digits
    const int first = value.significand[0] - '0';
    const int second = value.significand.size() > 1 ? value.significand[1] - '0' : 0;
    const int j = value.exponent - (value.significand.size() > 1 ? 0 : 1);
    const int d = 10 - j;
    if (!FirstDigits.accepts(first) || !ExponentDigits.accepts(d))
        return std::nullopt;
    return MarkingDigits{first, second, d};
}

namespace {

// A marking's value as m * 10^k pF, m of two digits: k is 10 - d.
struct Step {
    int m;
    int k;
};

constexpr int lowestM = FirstDigits.first * 10 + SecondDigits.first;
constexpr int highestM = FirstDigits.last * 10 + SecondDigits.last;
constexpr int lowestK = 10 - ExponentDigits.last;
constexpr int highestK = 10 - ExponentDigits.first;

// one mantissa past either end of a decade is the next decade's end
Step normalised(int m, int k)
{
    if (m < lowestM)
        return {highestM, k - 1};
    if (m > highestM)
        return {lowestM, k + 1};
    return {m, k};
}

MarkingDigits digitsOf(Step step)
{
    return {step.m / 10, step.m % 10, 10 - step.k};
}

} // namespace

NearestMarkings nearestMarkings(const ExactCapacitance &value)
{
    NearestMarkings nearest;
    if (value.significand.empty()) {
        nearest.above = digitsOf({lowestM, lowestK});
        return nearest;
    }
    // value = t.rest * 10^k pF with t its first two digits, so the markings
    // next to it are t (unless that is the value itself) and t + 1
    const int k = magnitude(value) - 1;
    const int t = (value.significand[0] - '0') * 10 + (value.significand.size() > 1 ? value.significand[1] - '0' : 0);
    const bool exact = value.significand.size() <= 2;
    const Step below = normalised(exact ? t - 1 : t, k);
    const Step above = normalised(t + 1, k);
    if (below.k > highestK)
        nearest.below = digitsOf({highestM, highestK});
    else if (below.k >= lowestK)
        nearest.below = digitsOf(below);
    if (above.k < lowestK)
        nearest.above = digitsOf({lowestM, lowestK});
    else if (above.k <= highestK)
        nearest.above = digitsOf(above);
    return nearest;
}
