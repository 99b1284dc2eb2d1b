/*
 * Applies the advice first and lets its outcome steer the screen, so an action that was not done
 * returns before any popup, footer, marker or message changes.
 */
#include "game/rivals/screens/take_advice.h"

#include "game/ui/messages.h"

namespace dm::rivals {

void takeAdvice(ui::Stage& stage, const ReportButton& button) {
    const AdviceOutcome outcome = carryOut(stage.game, button);
    if (!outcome.done) return;
    if (stage.popups.topIs(ui::PopupKind::Intelligence)) stage.popups.dismiss();
    if (outcome.cashChanged) stage.showCash();
    if (outcome.redraw && stage.hooks.refreshMarkers) stage.hooks.refreshMarkers(*outcome.redraw);
    if (!outcome.message.empty()) ui::displayMessage(stage, outcome.message);
}

}  // namespace dm::rivals
