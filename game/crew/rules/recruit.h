// A new soldier joining a club's roster.
#pragma once

#include <memory>

#include "game/model/game.h"

namespace dm {

/// Appends a soldier to the end of a club's roster, numbered accordingly. He keeps his square;
/// recruits arrive off the map.
Soldier& recruitSoldier(Game& game, int club, std::shared_ptr<Soldier> soldier);

}  // namespace dm
