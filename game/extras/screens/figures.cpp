/*
 * Passes drawing and removal on to the crew code, and moves the finished figure to the place these
 * screens ask for.
 */
#include "game/extras/screens/figures.h"

#include "game/crew/screens/figure.h"

namespace dm::extras {

void drawFigure(ui::Stage& stage, eng::Group& parent, float x, float y, float scale, int facing, int club,
                const Look& look, Weapon weapon, int armor) {
    const crew::Figure f = crew::drawSoldier(stage, parent, scale, facing, club, look, weapon, armor);
    f.group->at(x, y);
}

void removeFigures(ui::Stage& stage) {
    crew::removeSoldierFigures(stage, 0);
}

}  // namespace dm::extras
