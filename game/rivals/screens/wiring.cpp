/*
 * Installs a hook that keeps the stage's address, so the stage must outlive it.
 */
#include "game/rivals/screens/wiring.h"

#include "game/rivals/screens/intelligence_panel.h"

namespace dm::rivals {

void wire(ui::Stage& stage) {
    ui::Stage* s = &stage;
    stage.hooks.openIntelligence = [s] { showLieutenantReports(*s); };
}

}  // namespace dm::rivals
