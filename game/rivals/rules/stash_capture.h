// The capture of stashes on a square, which the end of the month carries out; the bandits' raid
// uses it.
#pragma once

#include "game/model/game.h"

namespace dm {

/// Club `club` (or the bandits) takes every other club's shown stash on the square. True when at
/// least one was taken.
bool takeStash(Game& game, Square square, int club);

}  // namespace dm
