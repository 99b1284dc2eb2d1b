/*
 * Settles a raid on a square: shown stashes of other clubs there are paid out to the taker, and
 * each capture is reported for display.
 */
#include "game/turn/rules/stash_capture.h"

#include <algorithm>

#include "game/model/format.h"

namespace dm {
namespace {

constexpr int stashRaidTip = 35;

}  // namespace

StashRaid takeStash(Game& game, Square square, int taker) {
    StashRaid raid;
    for (int c = 1; c <= clubCount; ++c) {
        Club& victim = game.club(c);
        if (c == taker || !(victim.stash == square) || !victim.stashShown) continue;
        // The taker gets the full value even if the victim has less. With a value of 5000 against
        // 3000 in cash, the winner gains 5000, the victim stops at 0 and his soldiers lose a point
        // of respect.
        const Money value =
            std::max<Money>(stashMonths * game.earnEstimate[static_cast<std::size_t>(c)], stashFloor);
        Club& winner = game.club(taker);
        winner.cash += value;
        victim.cash -= value;
        victim.lostStash = true;
        if (victim.cash < 0) {
            victim.cash = 0;
            victim.soldiers.forEach([](Soldier& s) { s.respect -= 1; });
        }
        // A taker numbered above clubCount gets the cash but no respect.
        if (taker <= clubCount) winner.soldiers.forEach([](Soldier& s) { s.respect += 1; });
        raid.captures.push_back(
            {taker, c, value, "Stash taken in " + game.grid.at(square).name, winner.name, victim.name,
             "Captured a stash worth $" + insertCommas(std::to_string(value)) + " from:"});
        if (!game.tips.seen(stashRaidTip)) {
            game.tips.mark(stashRaidTip);
            raid.tip = "All soldiers' respect rises in the winning club in a stash raid";
        }
    }
    return raid;
}

}  // namespace dm
