// The rivals hide their stashes on a new square when the old one is no longer safe.
#pragma once

#include "game/model/game.h"

namespace dm {

/// Each rival, living or not, moves its stash by a chance of one in four, after losing it this
/// month, in the first two months, or when it no longer holds the square alone. A moved stash is
/// hidden until it is found again.
void AImoveStash(Game& game);

}  // namespace dm
