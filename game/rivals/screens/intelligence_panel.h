// The "Lieutenant Reports" panel that the Turn panel's "Intelligence" opens: one box per
// lieutenant with his name, what he says this month and the buttons that take his advice.
#pragma once

#include "game/ui/stage.h"

namespace dm::rivals {

/// Opens the panel over the Turn panel as the "intelligence" popup. It is built anew at every
/// opening from the month's advice; the overlay or a taken piece of advice closes it.
void showLieutenantReports(ui::Stage& stage);

}  // namespace dm::rivals
