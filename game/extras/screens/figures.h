// The soldier figures these screens draw: the boss on the customisation, the last captains on
// the final standings.
#pragma once

#include "game/ui/stage.h"

namespace dm::extras {

/// Draws a figure with its origin, the body's top-left corner, at (x, y) of `parent`. Facing 1
/// mirrors it to face left, reaching left of that point; facing 2 faces right.
void drawFigure(ui::Stage& stage, eng::Group& parent, float x, float y, float scale, int facing, int club,
                const Look& look, Weapon weapon, int armor);

/// Takes every figure off the screen.
void removeFigures(ui::Stage& stage);

}  // namespace dm::extras
