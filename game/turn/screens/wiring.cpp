#include "game/turn/screens/wiring.h"

#include <memory>

#include "game/rivals/rules/planning.h"
#include "game/turn/rules/share.h"
#include "game/turn/screens/month_end.h"
#include "game/turn/screens/share_screenshot.h"

namespace dm::turn {

void wire(ui::Stage& stage) {
    ui::Hooks& h = stage.hooks;
    // The hooks hold the one sequence of this game scene; it goes with them.
    auto monthEnd = std::make_shared<MonthEnd>(stage);
    h.nextEndOfTurnStep = [monthEnd] { monthEnd->next(); };
    h.shareScreenshot = [&stage] { shareScreenshot(stage, shareService, combatShareMessage); };
    // The frame may have wired the rivals' plan already; without it they plan here.
    if (!h.planRivals) h.planRivals = [&stage] { AIplace(stage.game); };
}

}  // namespace dm::turn
