// The player's lieutenants' monthly advice: the codes, the roll that deals them and the lookups
// that the reports, the actions and the bandits share.
#pragma once

#include "game/model/game.h"

namespace dm {

/// A lieutenant's advice code (kept as a whole number in `Soldier::advice` and the saved game).
namespace advice {
inline constexpr int promoted = -1;    // promoted this month: advice from next month
inline constexpr int none = 0;         // away at the roll, newly joined, or advice already used
inline constexpr int suspended = 100;  // the captain is in prison
// Drawn codes, by what the report speaks of.
inline constexpr int loyaltyFirst = 1, loyaltyLast = 3;
inline constexpr int quarrel = 4;
inline constexpr int stash = 5;
inline constexpr int mood = 6;
inline constexpr int leastLoyal = 7;
inline constexpr int rivalStash = 8;
inline constexpr int rivalWeakSpot = 9;
inline constexpr int rivalMainMoveFirst = 10, rivalMainMoveLast = 11;
inline constexpr int rivalBribe = 12;
inline constexpr int sideDeal = 13;
inline constexpr int intimidate = 14;
inline constexpr int crewBonus = 15;
inline constexpr int partyFirst = 16, partyLast = 18;
inline constexpr int juryFirst = 19, juryLast = 20;
inline constexpr int snitchFirst = 21, snitchLast = 24;
}  // namespace advice

/// Deals the month's codes to the player's lieutenants and clears every quarrel target and rival
/// drawn last month. Reads `totals.trials`, so a restored game must have read it back first.
void rollLieutenantAdvice(Game& game);

/// The club's lieutenant (rank 2, whatever his job) with the lowest respect, the earlier on a tie;
/// null when it has none.
Soldier* lowestRespectLieutenant(Game& game, int club);
/// The same among lieutenants whose case is pending (job "court").
Soldier* lowestRespectLieutenantOnTrial(Game& game, int club);
/// The club's first soldier of that rank (the captain for `Rank::Captain`), or null.
Soldier* findSoldierByRank(Game& game, int club, Rank rank);
const Soldier* lowestRespectLieutenant(const Game& game, int club);
const Soldier* lowestRespectLieutenantOnTrial(const Game& game, int club);
const Soldier* findSoldierByRank(const Game& game, int club, Rank rank);

/// Months since the player last moved his stash: 1 to 9, 10 when no move is on record, and 5 in a
/// month with a move.
int monthsSinceStashMove(const Game& game);

}  // namespace dm
