/*
 * Applies the effect of an advice button to the game. carryOut turns the button's weak references
 * into soldiers still on the expected roster, then hands them to one action function, which
 * changes cash, heat, respect or rosters directly. An action that goes through ends in used, which
 * clears the advisor's advice and reports the change; a refused one returns done as false and
 * leaves the advice in place.
 */
#include "game/rivals/rules/advice_actions.h"

#include <fmt/format.h>

#include "game/model/format.h"
#include "game/rivals/rules/advice.h"

namespace dm {
namespace {

constexpr Money bribeCost = 5000;
constexpr Money bonusCost = 20000;
constexpr Money juryCost = 10000;
constexpr int sideDealMinHeat = 0, sideDealMaxHeat = 3;
constexpr Money sideDealLeast = 3000, sideDealMost = 10000;
constexpr int joinsAtRespect = 1;  // a bribed soldier at or below this changes sides
constexpr int newcomerRespect = 3;

AdviceOutcome used(Soldier& advisor, std::string message = {}, bool cashChanged = false) {
    advisor.advice = advice::none;
    return {true, std::move(message), cashChanged, std::nullopt};
}

}  // namespace

AdviceOutcome settleQuarrel(Game&, Soldier& advisor, Soldier& winner, Soldier& loser) {
    winner.respect += 3;
    loser.respect -= 1;
    return used(advisor, "+3 respect for " + winner.name + "\n\n-1 respect for " + loser.name);
}

AdviceOutcome bribeRivalSoldier(Game& game, Soldier& advisor, int club, Soldier& rival) {
    // The respect falls before the test, so a rival at 2 drops to 1 and joins, while one at 3
    // drops to 2 and stays. The $5,000 is spent either way.
    rival.respect -= 1;
    game.player().cash -= bribeCost;
    const std::string name = rival.name;
    if (rival.respect > joinsAtRespect)
        return used(advisor,
                    "You've weakened " + name + "'s loyalty but he's not yet ready to join your club.", true);
    // Off his square and out of his roster, taking his plan with him.
    std::shared_ptr<Soldier> turned = game.removeSoldier(club, rival);
    // These jobs belong to the square he has just left. Other jobs, such as Recover or Court, come
    // with him.
    if (turned->job == Job::Protect || turned->job == Job::Deal || turned->job == Job::Raid)
        turned->job = Job::Idle;
    turned->respect = newcomerRespect;
    turned->advice = advice::none;
    game.player().soldiers.add(turned);
    return used(advisor, name + " has joined your club.", true);
}

AdviceOutcome takeSideDeal(Game& game, Soldier& advisor) {
    const int heat = game.dice.roll(sideDealMinHeat, sideDealMaxHeat);
    advisor.heat += heat;
    const Money earned = game.dice.roll(static_cast<int>(sideDealLeast), static_cast<int>(sideDealMost));
    game.player().cash += earned;
    return used(advisor,
                fmt::format("You earned ${}\n\n+{} heat for {}", insertCommas(std::to_string(earned)), heat,
                            advisor.name),
                true);
}

AdviceOutcome intimidateLocals(Game& game, Soldier& advisor) {
    game.player().soldiers.forEach([](Soldier& s) {
        // One cut per soldier, chosen by his heat before it: 6 becomes 3, 5 becomes 4, 2 becomes
        // 1, while 1 and 0 stay as they are.
        if (s.heat > 5)
            s.heat -= 3;
        else if (s.heat > 1)
            s.heat -= 1;
    });
    game.month.shakedown = true;
    return used(advisor, "Heat reduced for every scout in your club");
}

AdviceOutcome payCrewBonus(Game& game, Soldier& advisor) {
    // Exactly $20,000 is refused too, so paying the bonus never empties the cash. Returning
    // without used keeps the advice open for a later try.
    if (game.player().cash <= bonusCost) return {false, {}, false, std::nullopt};
    game.player().soldiers.forEach([](Soldier& s) { s.respect += 1; });
    game.player().cash -= bonusCost;
    return used(advisor, "+1 respect for all your scouts.\n\n\n-$20,000", true);
}

AdviceOutcome expelSoldier(Game& game, Soldier& advisor, Soldier& soldier) {
    // Noted before the removal, which takes him off the map. It stays empty for a soldier who
    // stood off the map, leaving the screen no square to redraw.
    std::optional<Square> from;
    if (soldier.onMap()) from = soldier.square;
    const std::string name = soldier.name;
    // Held until the end: the advisor's own record must outlive the removal whoever goes.
    const std::shared_ptr<Soldier> gone = game.removeSoldier(playerClub, soldier);
    AdviceOutcome outcome = used(advisor, name + " was expelled from the club.");
    outcome.redraw = from;
    return outcome;
}

AdviceOutcome persuadeJury(Game& game, Soldier& advisor) {
    game.player().soldiers.forEach([](Soldier& s) {
        if (s.job == Job::Court) s.heat /= 2;
    });
    // Charged whether or not anybody is in court.
    game.player().cash -= juryCost;
    return used(advisor, {}, true);
}

AdviceOutcome carryOut(Game& game, const ReportButton& button) {
    const AdviceOutcome nothing{false, {}, false, std::nullopt};
    // Each soldier is looked up in the club he must still belong to.
    auto in = [&](const std::weak_ptr<Soldier>& ref, int club) -> Soldier* {
        std::shared_ptr<Soldier> s = ref.lock();
        // A live soldier is not enough: one who was bribed away since still locks, but his old
        // club no longer holds him. The raw pointer outlives s because the roster keeps its own
        // share.
        return s && game.club(club).soldiers.holds(*s) ? s.get() : nullptr;
    };
    Soldier* advisor = in(button.initiator, playerClub);
    if (!advisor) return nothing;
    switch (button.action) {
        case AdviceAction::SettleQuarrel: {
            Soldier* winner = in(button.winner, playerClub);
            Soldier* loser = in(button.loser, playerClub);
            return winner && loser ? settleQuarrel(game, *advisor, *winner, *loser) : nothing;
        }
        case AdviceAction::BribeRivalSoldier: {
            // Has to come before the lookup, which uses the number to pick a club. It turns away
            // the default 0 and the player's own club 1.
            if (button.club < 2 || button.club > clubCount) return nothing;
            Soldier* rival = in(button.soldier, button.club);
            return rival ? bribeRivalSoldier(game, *advisor, button.club, *rival) : nothing;
        }
        case AdviceAction::TakeSideDeal:
            return takeSideDeal(game, *advisor);
        case AdviceAction::IntimidateLocals:
            return intimidateLocals(game, *advisor);
        case AdviceAction::PayCrewBonus:
            return payCrewBonus(game, *advisor);
        case AdviceAction::ExpelSoldier: {
            Soldier* soldier = in(button.soldier, playerClub);
            return soldier ? expelSoldier(game, *advisor, *soldier) : nothing;
        }
        case AdviceAction::PersuadeJury:
            return persuadeJury(game, *advisor);
    }
    return nothing;
}

}  // namespace dm
