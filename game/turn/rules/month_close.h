// The close of a month: the leavers go, every club ages a month, the rivals recruit, arm, plan,
// the game is saved and tested for its end, and last a rating prompt or a news item may show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/crew/rules/stash.h"
#include "game/model/game.h"

namespace dm {

/// The steps of the close that other parts of the game carry out, in the order they run. Any hook
/// left empty is skipped.
struct MonthCloseHooks {
    std::function<void(Game&)> recruitRivals;   // the rivals recruit and promote
    std::function<void(Game&)> armRivals;       // then arm themselves and buy guns
    std::function<void(Game&)> save;            // the settings file and the store
    std::function<void(Game&)> closeTurnPanel;  // may leave a one-time tip up as a message
    std::function<void(Game&)> planRivals;      // the rivals plan the coming month
    std::function<void(Game&)> rollAdvice;      // the lieutenants' advice for the month
    std::function<void(Game&)> checkGameOver;   // may turn the panel into the game-over page
    std::function<bool()> messageOnTop;         // a message popup is up
};

struct MonthAdvance {
    std::vector<int> eliminated;             // clubs with nobody left dealing or idle
    std::optional<StashReveal> playerStash;  // the player's stash marker appears in the third month
};

/// Ages every soldier a month, serves prison and recovery, brings raiders and snoops home,
/// eliminates clubs with nobody to work, turns the calendar and draws the street gun offer.
MonthAdvance advanceMonth(Game& game);

struct MonthClosed {
    MonthAdvance advance;
    std::vector<StashReveal> discoveries;  // rival stashes the dealers uncovered, to announce
    bool checkGameOver = false;            // no hook ran the game-over test: the frame runs it now
    bool ratingPrompt = false;
    std::optional<std::string> news;
};

/// Closes the month, the last tap of the end-of-turn sequence. Leaves the phase "play" (the
/// game-over test may then set "quit").
MonthClosed endTurn(Game& game, const MonthCloseHooks& hooks);

}  // namespace dm
