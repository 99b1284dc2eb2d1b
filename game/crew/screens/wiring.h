// Connects the crew screens to the rest of the game through the stage's hooks.
#pragma once

#include "game/ui/stage.h"

namespace dm::crew {

/// Sets the hooks the crew screens provide: the region popup, the soldier card, the gear popup,
/// the crew list and its button, the info menu and the stash's placing mode.
void wire(ui::Stage& stage);

}  // namespace dm::crew
