/*
 * Turns numbers into text and groups their digits; the double overload of insertCommas simply
 * chains the two steps.
 */
#include "game/model/format.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>

namespace dm {

std::string shortNumber(double value) {
    // Below 1e15 a double holds whole numbers exactly and the cast cannot overflow. Negative zero
    // comes out as "0".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{}", value);  // {fmt} writes the shortest form that reads back the same
}

std::string shortNumber(const Fraction& value) {
    if (value == value.floor()) return std::to_string(value.floor());
    return shortNumber(value.value());
}

std::string insertCommas(std::string_view text) {
    std::string s(text);
    const std::size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    if (start >= s.size() || !std::isdigit(static_cast<unsigned char>(s[start]))) return s;
    std::size_t end = start;
    while (end < s.size() && std::isdigit(static_cast<unsigned char>(s[end]))) ++end;
    // Works from right to left, so an insertion never moves the places still to come: "-1234567.5"
    // becomes "-1234,567.5", then "-1,234,567.5".
    for (std::ptrdiff_t pos = static_cast<std::ptrdiff_t>(end) - 3; pos > static_cast<std::ptrdiff_t>(start);
         pos -= 3)
        s.insert(static_cast<std::size_t>(pos), ",");
    return s;
}

std::string insertCommas(double value) {
    return insertCommas(shortNumber(value));
}

}  // namespace dm
