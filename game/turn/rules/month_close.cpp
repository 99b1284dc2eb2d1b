/*
 * Closes a month in a fixed order. endTurn drops the dead, has advanceMonth age and free the
 * soldiers and turn the calendar, then calls the caller's hooks between its own steps. What there
 * is to show comes back in MonthClosed, where a rating prompt takes the place of the news.
 */
#include "game/turn/rules/month_close.h"

#include <algorithm>

#include "game/crew/rules/colouring.h"
#include "game/crew/rules/guns.h"
#include "game/turn/rules/departures.h"
#include "game/turn/rules/news.h"
#include "game/turn/rules/review.h"
#include "game/turn/rules/succession.h"

namespace dm {
namespace {

void run(const std::function<void(Game&)>& hook, Game& game) {
    if (hook) hook(game);
}

/// Serves a month of prison and recovery; a soldier free of both is idle again.
void serveMonth(Soldier& s) {
    if (s.prisontime > 0) {
        s.prisontime = std::max<Fraction>(0, s.prisontime - 1);
        if (s.recovery == 0 && s.prisontime == 0) {
            s.job = Job::Idle;
            s.edge += 1;
        }
    }
    // When the term and the last month of recovery end together, he is freed here, without the
    // point of edge.
    if (s.recovery > 0) {
        --s.recovery;
        if (s.recovery == 0 && s.prisontime == 0) s.job = Job::Idle;
    }
}

}  // namespace

MonthAdvance advanceMonth(Game& game) {
    MonthAdvance result;
    for (int g = 1; g <= clubCount; ++g) {
        bool available = false;
        game.club(g).soldiers.forEach([&](Soldier& s) {
            ++s.age;
            s.adviceTarget = s.adviceGang = 0;
            serveMonth(s);
            if (s.job == Job::Raid || s.job == Job::Snoop) {
                s.job = Job::Idle;
                game.moveSoldier(g, s, {});
            }
            if (s.job == Job::Idle || s.job == Job::Deal) available = true;
        });
        // Tested after serveMonth and the homecoming, so a soldier freed this month still keeps
        // his club going.
        if (!available && game.deadGangs[static_cast<std::size_t>(g)] == 0) {
            killGang(game, g);
            result.eliminated.push_back(g);
        }
    }
    ++game.turn;
    if (monthName(game.turn) == "Jan") game.totals.yearsDeaths = 0;
    game.month.checkedBandits = false;
    // Runs from the top down so that each month moves one slot; upwards, slot 1 would be copied
    // into them all.
    for (int k = 10; k >= 2; --k)
        game.stashMovement[static_cast<std::size_t>(k)] = game.stashMovement[static_cast<std::size_t>(k - 1)];
    game.stashMovement[1] = 0;
    if (game.turn == 3) result.playerStash = showStash(game, playerClub);
    newGunOffer(game);
    return result;
}

MonthClosed endTurn(Game& game, const MonthCloseHooks& hooks) {
    MonthClosed closed;
    // Must come first: serveMonth sets Idle whatever the job was, so a dead soldier ending his
    // recovery would come back.
    removeDeadSoldiers(game);
    closed.advance = advanceMonth(game);
    run(hooks.recruitRivals, game);
    run(hooks.armRivals, game);
    run(hooks.save, game);
    game.state = GameState::Play;
    run(hooks.closeTurnPanel, game);
    closed.discoveries = colorSquares(game);
    run(hooks.planRivals, game);
    run(hooks.rollAdvice, game);
    if (hooks.checkGameOver)
        hooks.checkGameOver(game);
    else
        closed.checkGameOver = true;

    if (ratingPromptDue(game)) {
        game.keep.reviewed = 1;
        closed.ratingPrompt = true;
    } else {
        // Asked only now because closeTurnPanel may have left a tip up. A skipped news item draws
        // no dice and leaves the shakedown flag set.
        const bool messageUp = (hooks.messageOnTop && hooks.messageOnTop()) || !closed.discoveries.empty();
        if (!messageUp && game.turn > newsAfterTurn) closed.news = displayNews(game);
    }
    return closed;
}

}  // namespace dm
