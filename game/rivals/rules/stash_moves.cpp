/*
 * Lets each rival in turn keep its stash or put it on the best-scoring square of the grid, with
 * dice rolled for every square.
 */
#include "game/rivals/rules/stash_moves.h"

namespace dm {
namespace {

constexpr int ownTurfScore = 10;
constexpr int sameSquarePenalty = 5;

}  // namespace

void AImoveStash(Game& game) {
    for (int g = 2; g <= clubCount; ++g) {
        Club& club = game.club(g);
        const int die = game.dice.roll(1, 4);
        const bool heldAlone = game.grid.contains(club.stash) && game.grid.at(club.stash).controller == g;
        if (die != 1 && !club.lostStash && game.turn >= 3 && heldAlone) continue;
        club.stashShown = false;
        club.lostStash = false;
        int best = 0;
        Square to = club.stash;
        for (int x = 1; x <= game.grid.width(); ++x)
            for (int y = 1; y <= game.grid.height(); ++y) {
                const Region& r = game.grid.at(x, y);
                // A controlled square with 3 of the club's people and a roll of 4 scores 17, or 12
                // if the stash is there now. The old square can still win, and the first best
                // score wins a tie.
                int score = (r.controller == g ? ownTurfScore : 0) +
                            r.population[static_cast<std::size_t>(g)] + game.dice.roll(1, 6);
                if (Square{x, y} == club.stash) score -= sameSquarePenalty;
                if (score > best) {
                    best = score;
                    to = {x, y};
                }
            }
        club.stash = to;
    }
}

}  // namespace dm
