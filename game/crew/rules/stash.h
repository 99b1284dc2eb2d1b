// The stash icons the player can see, the discovery of rival stashes and the move of his own.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"

namespace dm {

/// A rival stash that just came into view, with the message that announces it.
struct StashReveal {
    int club = 0;
    Square square;
    std::string message;
};

/// Shows a club's stash icon where its stash lies: the player's while his club lives, a rival's
/// from turn 3 while it lives; otherwise the icon keeps its state. A rival's discovery comes back
/// to be announced; the player's own icon, or a refusal, gives nothing.
std::optional<StashReveal> showStash(Game& game, int club);

/// Every rival whose stash lies on the square, shown as a snoop placed there finds them.
std::vector<StashReveal> snoopStashes(Game& game, Square square);

/// "Move Stash": the player starts placing his stash.
void beginStashMove(Game& game);
/// The month counts as a month with a move from the tap on, whether or not he then taps a square.
void countStashMove(Game& game);

/// Whether the player may keep his stash on a square: not on one a single rival held at the last
/// colouring.
bool canHoldStash(const Game& game, Square square);

/// What ending the placing mode leaves for the footer and the tips.
struct StashMoveEnd {
    std::string score;                    // the footer's score text again
    std::optional<std::string_view> tip;  // the advice on how often to move, once a game
};

/// A tap on a square while placing: moves the stash there (its icon follows, shown or not) and ends
/// the mode. On a square a single rival holds nothing happens and the mode goes on.
std::optional<StashMoveEnd> placeStash(Game& game, Square square);

/// Leaves the placing mode. The advice tip is given only when the mode ends with a move, so that
/// the footer buttons, which close every popup next, never swallow it unseen.
StashMoveEnd endStashMove(Game& game, bool moved = false);

/// The player's score as the footer shows it: a point per $500, with thousands commas.
std::string scoreText(Money cash);

inline constexpr std::string_view moveStashAdvice =
    "You should move your stash every 5 to 10 months to prevent dravik bandits from finding it, but don't "
    "over do it; you're also more likely to be robbed in the turn you move it.";

}  // namespace dm
