// A losing soldier takes his hits: each hit's die decides whether he is expelled, shamed, has his
// feelings hurt or escapes; a raider or protector in the first round shrugs one hit off and may
// play on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"
#include "game/turn/rules/contest.h"

namespace dm {

inline constexpr std::string_view playsOn = "Plays on!";
inline constexpr std::string_view killed = "Killed";
/// What a row shows in place of "Killed".
inline constexpr std::string_view expelledLine = "Expelled from Dravik Club";

/// Months of recovery a shamed hit adds, and a hurt one before any shame.
inline constexpr int shamedMonthsFrom = 2, shamedMonthsTo = 3, hurtMonthsFrom = 1, hurtMonthsTo = 2;

/// Applies the hits to one loser on the square and returns his outcome: "Plays on!", "Killed", or
/// "Shamed", "Feelings hurt" or "Escaped" with ", N months of recovery". The shooting group is the
/// one that beat him; pos, his place in his own group from 1, stretches his shots in time.
std::string takeHits(Game& game, ChallengeEvents& events, Square square, int club, const FighterRef& loser,
                     int hits, bool isAttacker, int shooterClub, const std::vector<FighterRef>& shooters,
                     int pos);

}  // namespace dm
