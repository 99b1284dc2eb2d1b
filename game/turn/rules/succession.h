// A club's captain expelled in a challenge is succeeded at once; a club with nobody left to lead
// it is disbanded. Elimination is also how the monthly advance ends a club with nobody at work.
#pragma once

#include <string>

#include "game/model/game.h"

namespace dm {

struct Succession {
    std::string message;
    Soldier* successor = nullptr;  // null: the club was disbanded
};

/// Names the successor of the club's expelled captain: a random free lieutenant, else the oldest
/// soldier who is neither expelled nor recovering; with nobody, the club is disbanded.
Succession replaceCaptain(Game& game, int club, const Soldier& expelled);

/// Eliminates a club this turn. A rival's soldiers leave the map, its plan and its roster; records
/// still listed in a challenge stay valid through the fighters that hold them.
void killGang(Game& game, int club);

}  // namespace dm
