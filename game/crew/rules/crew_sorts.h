// The orders the player picks for his crew list and soldier chooser. The fifth, the availability
// order, belongs to the rivals' side of the game, which also orders by it.
#pragma once

#include "game/model/game.h"

namespace dm {

/// The crew order codes of Game::crewSort.
enum class CrewSort { Hustle = 1, Aim = 2, Snoop = 3, GunType = 4, Available = 5 };

/// Highest hustle first.
void sortSoldiersHustle(Game& game);
/// Highest aim first.
void sortSoldiersPower(Game& game);
/// Highest snoop first.
void sortSoldiersSnoop(Game& game);
/// Knives first, then small, large and heavy arms, and last whoever is in court or prison; within
/// one group the larger aim without the gun first.
void sortSoldiersWeapons(Game& game);

/// Orders the player's roster by one of the four codes above and renumbers it. False, touching
/// nothing, for any other code: the caller then uses the availability order.
bool sortCrew(Game& game, int crewSort);

}  // namespace dm
