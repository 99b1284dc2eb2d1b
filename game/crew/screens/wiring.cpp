/*
 * Creates one CrewScreens for the stage, builds its region frame and points the stage's hooks at
 * it. Each hook's lambda holds its own shared_ptr copy, so the screens outlast this call and are
 * destroyed when the last lambda is released or replaced.
 */
#include "game/crew/screens/wiring.h"

#include <memory>

#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/figure.h"

namespace dm::crew {

void wire(ui::Stage& stage) {
    // The hooks share the one set of screens; they live as long as the stage does.
    auto screens = std::make_shared<CrewScreens>(stage);
    figures(stage);
    screens->buildRegionFrame();
    ui::Hooks& h = stage.hooks;
    h.activateRegion = [screens](Square s) { screens->activateRegion(s); };
    h.openSoldier = [screens](int club, Soldier& s, bool clear) { screens->openSoldier(club, s, clear); };
    h.chooseGun = [screens](int club, Soldier& s, bool clear) { screens->chooseGun(club, s, clear); };
    h.openCrew = [screens] { screens->openCrewList(); };
    h.openCrewButton = [screens] { screens->crewButton(); };
    h.openInfo = [screens] { screens->openInfo(); };
    h.startMovingStash = [screens] { screens->startMovingStash(); };
    h.endStashMove = [screens] { screens->endStashMove(); };
}

}  // namespace dm::crew
