// The store's answers: a bought crown pack is credited, saved, and closes the panel on top.
#pragma once

#include "engine/services.h"
#include "game/ui/stage.h"

namespace dm::extras {

/// The purchase service's listener.
void storeTransaction(ui::Stage& stage, const eng::Transaction& transaction);

/// Hands the store its listener and, where the store needs it, the products.
void connectStore(ui::Stage& stage);

}  // namespace dm::extras
