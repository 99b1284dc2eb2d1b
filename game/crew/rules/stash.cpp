/*
 * Keeps the state behind the stash icons and the placing mode, and returns messages and tips for
 * the screens to show. A snoop's find goes through showStash, so the same turn and survival limits
 * apply to it. Placing runs from beginStashMove to endStashMove, which placeStash calls itself
 * after a successful move.
 */
#include "game/crew/rules/stash.h"

#include <fmt/format.h>

#include "game/model/format.h"

namespace dm {

std::optional<StashReveal> showStash(Game& game, int club) {
    // The turn limit binds rivals only: on turn 2 a rival's stash stays hidden, on turn 3 it can
    // show.
    if (!game.alive(club) || (club != playerClub && game.turn <= 2)) return std::nullopt;
    Club& c = game.club(club);
    c.stashShown = true;
    if (club == playerClub) return std::nullopt;
    const std::string& region = game.grid.at(c.stash).name;
    return StashReveal{club, c.stash,
                       fmt::format("You've discovered a stash in {}.\n\nRaid it before they get a chance to "
                                   "move it!",
                                   region)};
}

// Starts at 2 because club 1 is the player. Several rivals may share a square, hence a list.
std::vector<StashReveal> snoopStashes(Game& game, Square square) {
    std::vector<StashReveal> reveals;
    for (int g = 2; g <= clubCount; ++g)
        if (game.club(g).stash == square)
            if (auto reveal = showStash(game, g)) reveals.push_back(*reveal);
    return reveals;
}

void beginStashMove(Game& game) {
    game.month.movingStash = true;
}

// Sets rather than adds, so repeated taps in a month count once.
void countStashMove(Game& game) {
    game.stashMovement[1] = 1;
}

bool canHoldStash(const Game& game, Square square) {
    return game.grid.at(square).controller <= playerClub;
}

std::optional<StashMoveEnd> placeStash(Game& game, Square square) {
    // Refuses before anything changes, so the placing mode stays on for another tap.
    if (!canHoldStash(game, square)) return std::nullopt;
    game.player().stash = square;
    return endStashMove(game, true);
}

StashMoveEnd endStashMove(Game& game, bool moved) {
    game.month.movingStash = false;
    StashMoveEnd end{scoreText(game.player().cash), std::nullopt};
    // The once-only tip is asked last, so an ending without a move doesn't use it up.
    if (moved && game.tips.seen(Tip::MoveStashFromTurn) && game.tips.first(Tip::MoveStashOften))
        end.tip = moveStashAdvice;
    return end;
}

// Adding 499 before dividing rounds a debt away from zero: 1250 gives 2 points, -1 gives -1, -500
// gives -1 and -501 gives -2.
std::string scoreText(Money cash) {
    // Whole points, rounded down also for a debt.
    const Money points = cash >= 0 ? cash / 500 : -((-cash + 499) / 500);
    return insertCommas(fmt::format("{}", points)) + " pts";
}

}  // namespace dm
