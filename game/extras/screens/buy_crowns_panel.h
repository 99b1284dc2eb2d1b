// The "Buy Crowns" panel: the four crown packs sold through the device's store, and the free crown
// for sharing the game.
#pragma once

#include "game/ui/stage.h"

namespace dm::extras {

/// Opens the panel over whatever is open. Closing it updates the market's balance beneath, or
/// brings back the customisation's name field.
void openBuyCrowns(ui::Stage& stage);

}  // namespace dm::extras
