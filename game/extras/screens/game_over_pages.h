// The game-over pages on the Turn panel: the score sheet with the final rank, then the final
// standings of the four clubs, which lead to the reset.
#pragma once

#include "game/ui/stage.h"

namespace dm::extras {

/// Tests whether the game has ended and, when it has, turns the Turn panel into the score sheet.
void checkGameOver(ui::Stage& stage);

}  // namespace dm::extras
