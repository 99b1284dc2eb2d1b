// Capturing stashes: a club, or the bandits, takes every shown stash of another club on a square.
// A hidden stash is never captured.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/game.h"

namespace dm {

/// A stash is worth three months of its owner's last profit, and never less than this.
inline constexpr int stashMonths = 3;
inline constexpr Money stashFloor = 300;

struct StashCapture {
    int taker = 0;   // 1 to 4, or 5 for the bandits
    int victim = 0;  // 1 to 4
    Money value = 0;
    std::string title;  // "Stash taken in ..."
    std::string takerName, victimName;
    std::string worth;  // "Captured a stash worth $... from:"
};

struct StashRaid {
    std::vector<StashCapture> captures;  // in club order; empty when nothing was taken
    std::optional<std::string> tip;      // the first-time note on the respect it brings
};

/// The taker captures every shown stash of another club on the square: the money moves, the
/// taker's soldiers gain respect (the bandits' have none), and a victim left below nothing is
/// emptied and loses respect too.
StashRaid takeStash(Game& game, Square square, int taker);

}  // namespace dm
