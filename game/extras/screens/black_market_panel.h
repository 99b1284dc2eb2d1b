// The black market: the month's street batch for dollars and the premium offers for crowns.
#pragma once

#include "game/ui/stage.h"

namespace dm::extras {

/// Where the market was opened from: the gear popup passes the soldier being equipped.
struct MarketOpening {
    int club = playerClub;
    Soldier* soldier = nullptr;
    bool clear = false;  // the soldier card's mode, handed back to the gear popup
};

/// Opens the market over whatever is open, built from the current state.
void openBlackMarket(ui::Stage& stage, MarketOpening opening);

/// Rewrites the open market's crown balance.
void showMarketCrowns(ui::Stage& stage);

}  // namespace dm::extras
