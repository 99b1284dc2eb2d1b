// The arrest roll at the start of every end of turn: heat brings soldiers on the map before the
// court. A rival's case is judged on the spot; the player's wait for the Arrests page.
#pragma once

#include <vector>

#include "game/model/game.h"
#include "game/turn/rules/sentences.h"

namespace dm {

/// Months of prison per year of a rival's sentence.
inline constexpr int rivalMonthsPerYear = 6;
/// A rival club hires a lawyer when years + edge + 2 x rank is above this.
inline constexpr int rivalWantsLawyerAbove = 8;

/// How a rival's case ended.
struct RivalCase {
    int club = 0;
    Soldier* soldier = nullptr;
    int lawyer = courtAppointed;
    Verdict verdict = Verdict::Full;
    Fraction years = 0;  // served, after any halving
};

struct ArrestRoll {
    std::vector<Soldier*> playerArrests;  // now in "court", off the map
    std::vector<RivalCase> rivalCases;
};

/// Rolls the arrests of clubs 1 to 4, judges the rivals' cases, moves the player's cases from last
/// month on to trial, and sets the month's arrests flag.
ArrestRoll rollArrests(Game& game);

/// Judges a rival soldier just arrested. A captain never rats: he serves the full term.
RivalCase judgeRivalCase(Game& game, int club, Soldier& soldier);

}  // namespace dm
