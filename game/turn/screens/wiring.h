// Connects the end of the month's screens to the Turn panel and the rest of the game.
#pragma once

#include "game/ui/stage.h"

namespace dm::turn {

/// Fills the stage's hooks for the end of the month, the screenshot share and the rivals' plan.
void wire(ui::Stage& stage);

}  // namespace dm::turn
