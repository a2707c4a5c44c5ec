#include "marking_encoder.h"

#include "marking_tables.h"

std::string MarkingDigits::text() const
{
    return {static_cast<char>('0' + first), static_cast<char>('0' + second), static_cast<char>('0' + exponent)};
}

ExactCapacitance MarkingDigits::value() const
{
    return applyExponent(first * 10 + second, exponent);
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
    const int k = value.magnitude() - 1;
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
