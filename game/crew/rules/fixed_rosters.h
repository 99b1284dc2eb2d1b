// The third city's four clubs as they stood in 1925: their men, squares, stashes and home turf.
#pragma once

#include "game/model/game.h"

namespace dm {

/// The fixed rosters 1 to 4.
inline constexpr int fixedRosterCount = 4;

/// The size of a fixed roster.
int fixedRosterSize(int roster);

/// Gives club g (1 to 4) fixed roster 1 to 4: its name, its first five men re-armed and re-aged,
/// the rest made for the club, everyone placed and given his rank and job, its home turf and stash.
/// The player's captain keeps his own name; every rival's named men get their fixed names.
void applyFixedRoster(Game& game, int roster, int g);

/// Moves soldier `index` of club g to a square, keeping his job.
void moveSoldierTo(Game& game, int g, int index, Square square);

}  // namespace dm
