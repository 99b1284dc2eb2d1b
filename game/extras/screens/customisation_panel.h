// "Customize Your Gang": a new game's style pack and boss, chosen before play begins.
#pragma once

#include "game/ui/stage.h"

namespace dm::extras {

/// Builds the panel from the game as it stands and shows it; every change builds it again.
void openCustomisation(ui::Stage& stage);

/// Hides or shows the panel's name field, which the crown packs' panel covers.
void showNameField(ui::Stage& stage, bool shown);

}  // namespace dm::extras
