// The sensible player: from the menu he sets up the game he was given, then month by month sends
// his crew out to deal, expand, snoop, protect and raid, arms them from the market, hires lawyers,
// recruits, and plays to the game-over "Done". He reads the game to decide, and acts only by taps.
#pragma once

#include <random>

#include "tools/soak/plan.h"
#include "tools/soak/playthrough.h"

namespace dm::soak {

GameResult playSensibly(Playthrough& playthrough, const GamePlan& plan, std::mt19937_64& rng);

}  // namespace dm::soak
