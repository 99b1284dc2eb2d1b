/*
 * Fills the stage's hooks with small lambdas that each keep a plain pointer to the stage, so a
 * hook must not be called once the stage is gone.
 */
#include "game/extras/screens/wiring.h"

#include "game/extras/screens/black_market_panel.h"
#include "game/extras/screens/buy_crowns_panel.h"
#include "game/extras/screens/customisation_panel.h"
#include "game/extras/screens/game_over_pages.h"
#include "game/extras/screens/store.h"

namespace dm::extras {

void wire(ui::Stage& stage) {
    ui::Hooks& h = stage.hooks;
    ui::Stage* s = &stage;
    h.customAvatar = [s] { openCustomisation(*s); };
    h.openBlackMarket = [s](int club, Soldier* soldier, bool clear) {
        openBlackMarket(*s, {club, soldier, clear});
    };
    h.openBuyCrowns = [s] { openBuyCrowns(*s); };
    h.checkGameOver = [s] { checkGameOver(*s); };
    // The map layer must exist by now: connectStore() takes its lifetime.
    connectStore(stage);
}

}  // namespace dm::extras
