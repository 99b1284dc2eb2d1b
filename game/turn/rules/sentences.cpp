#include "game/turn/rules/sentences.h"

#include <cmath>

namespace dm {
namespace {

/// Years by whole heat, from heat 1; heat beyond the table gets the last entry.
constexpr std::array<double, 30> yearsByHeat{0.5, 0.5, 0.5, 0.5, 1,  1,  1.5, 2,  3,  4,  5,  6,  8,  10, 12,
                                             14,  15,  18,  20,  30, 40, 40,  40, 40, 40, 40, 40, 40, 40, 50};

}  // namespace

double sentenceYears(double heat) {
    const double whole = std::floor(heat);
    const int h = whole < 1 ? 1 : whole > 30 ? 30 : static_cast<int>(whole);
    return yearsByHeat[static_cast<std::size_t>(h - 1)];
}

const Lawyer& lawyerOf(int code) {
    if (code < 1 || code > courtAppointed) return lawyers[courtAppointed];
    return lawyers[static_cast<std::size_t>(code)];
}

Verdict judge(const Lawyer& lawyer, const std::optional<Lawyer::Rat>& rat, int roll, double years,
              int cunning, double respect) {
    if (rat && roll > rat->ratAbove && roll < years * (cunning - respect + rat->ratBias))
        return Verdict::Rats;
    if (roll <= lawyer.notGuiltyUpTo) return Verdict::NotGuilty;
    if (roll <= lawyer.reducedUpTo) return Verdict::Reduced;
    return Verdict::Full;
}

}  // namespace dm
