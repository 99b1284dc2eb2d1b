// Who fights whom at the end of a turn: on each square the raiding club with the most soldiers
// attacks the other club with the most dealers and raiders, and the two sides are paired off.
// Also a soldier's power in one contest.
#pragma once

#include <vector>

#include "game/model/game.h"

namespace dm {

/// Weapon bonus to power is the weapon's grade; a roll of 1 to 5 is added in a contest.
inline constexpr int powerRollMax = 5;

/// Finds every square's attacker and defender and pairs the first round where both exist. Spotted
/// snoops become raiders, and every raider's heat is rolled.
void listRaids(Game& game);

/// Writes the matchups of one round from position `start` of the square's list: one-on-one
/// pairings, then the larger side's surplus dealt onto them in turn.
void pairRaidGroups(Game& game, Square square, int start, const std::vector<FighterRef>& attackers,
                    const std::vector<FighterRef>& defenders);

/// A soldier's power in one contest: grit, whole edge, a roll of 1 to 5 and his weapon's bonus.
int getPower(Dice& dice, const Soldier& soldier);

/// The squares beside this one (not diagonal, on the map) that the club controls.
int countControlledNeighbors(const Game& game, Square square, int club);

/// A fighter of a club by his soldier record, as listed now.
FighterRef fighterOf(const Game& game, int club, Soldier& soldier);

}  // namespace dm
