// Heat, the police's interest in a soldier, and the head count of a club's paid crew.
#pragma once

#include "game/model/game.h"

namespace dm {

/// Heat a soldier gains for dealing, raiding and expelling an opponent.
inline constexpr int dealingHeat = 1, youngDealerHeat = 2, raidingHeat = 1, killHeat = 5;
/// Dealers younger than this many months draw the young dealer's heat.
inline constexpr int adultAge = 216;

/// Rolls 1 to 10: at or above the threshold (callers pass the soldier's cunning) the heat rises
/// by the step, else it stays.
Fraction raiseHeat(Dice& dice, const Fraction& heat, int threshold, int step);

/// The club's soldiers who draw pay: all but those in court or in prison.
int countActive(const Game& game, int club);

}  // namespace dm
