// "Customize Your Gang": a new game's style pack and boss, chosen before play begins.
#pragma once

#include "game/ui/stage.h"

namespace dm::extras {

/// Builds the panel from the game as it stands and shows it; every change builds it again.
void openCustomisation(ui::Stage& stage);

/// Hides the panel's name field, which the crown packs' panel covers.
void hideNameField(ui::Stage& stage);
/// Once the crown packs' panel has closed: the name field again, and the balance counted anew.
void returnFromCrownPacks(ui::Stage& stage);
/// The balance under a locked pack, counted anew after a purchase that came in late.
void recountCrowns(ui::Stage& stage);

}  // namespace dm::extras
