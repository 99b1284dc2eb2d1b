// The soldiers who left the game this month, expelled, disrespected or ratting in court, leave
// their squares, plans and rosters.
#pragma once

#include "game/model/game.h"

namespace dm {

/// Removes every soldier whose job is "dead" from clubs 1 to 4, renumbering the rest, and counts
/// each among the year's departures. Returns how many left.
int removeDeadSoldiers(Game& game);

}  // namespace dm
