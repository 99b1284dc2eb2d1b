/*
 * Turns heat into years and a lawyer's odds into a verdict.
 */
#include "game/turn/rules/sentences.h"

#include <algorithm>

namespace dm {
namespace {

/// Half-years by whole heat, from heat 1; heat beyond the table gets the last entry.
constexpr std::array<int, 30> halfYearsByHeat{1,  1,  1,  1,  2,  2,  3,  4,  6,  8,  10, 12, 16, 20, 24,
                                              28, 30, 36, 40, 60, 80, 80, 80, 80, 80, 80, 80, 80, 80, 100};

}  // namespace

Fraction sentenceYears(const Fraction& heat) {
    // Heat 7.9 is read as 7, whose entry of 3 half-years makes 1.5 years; heat 45 uses entry 30,
    // 50 years.
    const std::int64_t h = std::clamp<std::int64_t>(heat.floor(), 1, halfYearsByHeat.size());
    return Fraction::ratio(halfYearsByHeat[static_cast<std::size_t>(h - 1)], 2);
}

const Lawyer& lawyerOf(int code) {
    if (code < 1 || code > courtAppointed) return lawyers[courtAppointed];
    return lawyers[static_cast<std::size_t>(code)];
}

Verdict judge(const Lawyer& lawyer, const std::optional<Lawyer::Rat>& rat, int roll, const Fraction& years,
              int cunning, const Fraction& respect) {
    // Tested first, but ratAbove equals reducedUpTo in the rows that have one, so ratting only
    // replaces a full sentence. With 2 years, cunning 6, respect 4 and bias 5, rolls below 14 rat.
    if (rat && roll > rat->ratAbove && roll < years * (cunning - respect + rat->ratBias))
        return Verdict::Rats;
    if (roll <= lawyer.notGuiltyUpTo) return Verdict::NotGuilty;
    if (roll <= lawyer.reducedUpTo) return Verdict::Reduced;
    return Verdict::Full;
}

}  // namespace dm
