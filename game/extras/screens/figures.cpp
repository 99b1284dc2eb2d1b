#include "game/extras/screens/figures.h"

namespace dm::extras {

// The soldier figure is drawn here once the crew screens provide it.
void drawFigure(ui::Stage&, eng::Group&, float, float, float, int, const Look&, Weapon, int) {}

void removeFigures(ui::Stage&) {}

}  // namespace dm::extras
