// Connects the lieutenants' screens to the rest of the game through the stage's hooks.
#pragma once

#include "game/ui/stage.h"

namespace dm::rivals {

/// Sets the hooks the lieutenants' screens provide: the reports panel behind "Intelligence".
void wire(ui::Stage& stage);

}  // namespace dm::rivals
