// The one-time tips shown when the last popup closes, the goal text first.
#pragma once

#include "game/ui/stage.h"

namespace dm::frame {

/// Shows at most one pending tip, the first whose turn has come.
void showPendingTip(ui::Stage& stage);

}  // namespace dm::frame
