// What the screen does when the player takes a lieutenant's advice: the action itself is a rule;
// here the panel closes and the footer, the map and a message show what came of it.
#pragma once

#include "game/rivals/rules/advice_actions.h"
#include "game/ui/stage.h"

namespace dm::rivals {

/// Carries out the button's advice. When something happened, the reports panel closes, the
/// footer's cash and the changed square are redrawn and the outcome's message shows; when nothing
/// did (a bonus the club cannot pay), the panel stays as it is.
void takeAdvice(ui::Stage& stage, const ReportButton& button);

}  // namespace dm::rivals
