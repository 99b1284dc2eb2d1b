// The player's crew in its working order: free soldiers first, then those at work, then those
// kept away by wounds, the court and prison.
#pragma once

#include "game/model/game.h"

namespace dm {

/// True when soldier a stands before soldier b: by job class, then row (off the map first), then
/// hustle (higher first), then column.
bool soldierOrder(const Soldier& a, const Soldier& b);

/// Puts the player's roster in that order and renumbers it.
void sortSoldiers(Game& game);

}  // namespace dm
