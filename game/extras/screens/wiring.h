// Connects the crown screens, the market, the customisation and game over to the rest of the game.
#pragma once

#include "game/ui/stage.h"

namespace dm::extras {

/// Sets the hooks these screens provide and hands the store its listener.
void wire(ui::Stage& stage);

}  // namespace dm::extras
