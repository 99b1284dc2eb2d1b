/*
 * Moves the end of the month on by one page per call. The current game.state picks a branch, the
 * branch does that page's work, and the state it sets decides the next call. Several branches
 * accept the same state, so their order is the order of the pages: matchups, bandits and then cash
 * within Raids, verdicts before arrests, arrests before recruits. Results travel to the caller in
 * the step; the raid cursor, the month's flags and the totals stay in the game between calls.
 */
#include "game/turn/rules/end_of_turn.h"

#include "game/rivals/rules/advice.h"
#include "game/rivals/rules/planning.h"
#include "game/rivals/rules/reinforcements.h"
#include "game/rivals/rules/stash_moves.h"
#include "game/turn/rules/calendar.h"
#include "game/turn/rules/challenge_setup.h"

namespace dm {
namespace {

// Returns the raid only if the bandits came. Either way the month's flag is now set, so the next
// tap in the Raids phase gets past this check.
std::optional<BanditRaid> banditsCame(Game& game, const EndOfTurnHooks& hooks) {
    if (game.month.checkedBandits) return std::nullopt;
    BanditRaid raid = hooks.banditRaid ? hooks.banditRaid(game) : BanditRaid{};
    game.month.checkedBandits = true;  // the check runs once a month, raid or not
    if (!raid.came) return std::nullopt;
    return raid;
}

void startSequence(Game& game, const EndOfTurnHooks& hooks, EotStep& step) {
    TurnState& ts = game.turnState;
    game.state = GameState::Raids;
    step.page = EotPage::ChallengesTitle;
    step.title = "Challenges Report";
    // Puts the raid position back to the first square and first matchup before listRaids fills in
    // the month's challenges.
    ts.cursor = {1, 1};
    ts.matchup = 1;
    ts.raidOver = false;
    if (hooks.deployRivals) hooks.deployRivals(game);
    step.arrests = rollArrests(game);
    listRaids(game);
    step.date = dateText(game, game.turn);
}

}  // namespace

EotStep nextEOTSequence(Game& game, const EndOfTurnHooks& hooks) {
    EotStep step;
    step.left = game.state;
    const GameState phase = game.state;
    const bool report = phase == GameState::Cash || phase == GameState::Trial || phase == GameState::Court;

    if (phase == GameState::Play) {
        startSequence(game, hooks, step);
    } else if (phase == GameState::Raids && !game.turnState.raidOver && game.turnState.anyRaids) {
        clearChallengePage(game);
        step.page = EotPage::Challenge;
        step.challenge = raidReport(game);
        step.title = step.challenge->title;
    } else if (phase == GameState::Raids && (step.bandits = banditsCame(game, hooks))) {
        // The state stays Raids here; the flag set by banditsCame is what sends the next tap on to
        // the Cash Report.
        step.page = EotPage::BanditRaid;
    } else if (phase == GameState::Raids) {
        clearChallengePage(game);
        step.page = EotPage::CashReport;
        step.title = "Cash Report";
        // Must come before settleMonth, which compares each rival's stash square with the squares
        // the player deals on.
        if (hooks.moveRivalStashes) hooks.moveRivalStashes(game);
        step.accounts = settleMonth(game);
        game.state = GameState::Cash;
        step.leftChallenges = true;
    } else if (phase == GameState::Cash && game.totals.trials) {
        step.page = EotPage::Verdicts;
        step.title = "Dravik Court Verdicts";
        step.verdicts = showVerdicts(game);
        game.state = GameState::Trial;
    } else if ((phase == GameState::Cash || phase == GameState::Trial) && game.month.arrests) {
        step.page = EotPage::Arrests;
        step.title = "Arrests";
        step.arrestsPage = showArrests(game);
        // Setting this can't bring up verdicts in the same month, because that branch needs the
        // Cash phase and the state now moves to Court.
        game.totals.trials = true;  // these cases are judged at the next end of turn
        game.state = GameState::Court;
    } else if (report) {
        step.page = EotPage::Recruit;
        step.title = "Recruit";
        // Reached from Cash, Trial or Court once neither verdicts nor arrests are due, so a month
        // without cases goes straight from the Cash Report to here.
        step.recruits = recruitReport(game);
        game.state = GameState::Recruit;
    } else if (phase == GameState::Quit) {
        // Leaves the state at Quit, so asking again shows the same question until something else
        // changes the phase.
        step.page = EotPage::ConfirmQuit;
        step.title = "Confirm Quit";
    } else if (phase == GameState::CancelQ) {
        step.page = EotPage::TurnMenu;
        step.title = "Turn";
        game.state = GameState::Play;
    } else if (phase == GameState::Kill) {
        step.page = EotPage::Reset;
        game.state = GameState::Play;
    } else {
        step.page = EotPage::Closed;
        step.title = "Turn";
        // Any phase not named above closes the month, which is how the tap after the Recruit page
        // ends the sequence.
        step.closed = endTurn(game, hooks.close);
    }
    return step;
}

EndOfTurnHooks rivalHooks() {
    EndOfTurnHooks hooks;
    hooks.deployRivals = AIdeploy;
    hooks.banditRaid = [](Game& game) { return banditRaid(game); };
    hooks.moveRivalStashes = AImoveStash;
    hooks.close.recruitRivals = AIrecruit;
    hooks.close.armRivals = AIbuyGuns;
    hooks.close.planRivals = AIplace;
    hooks.close.rollAdvice = rollLieutenantAdvice;
    return hooks;
}

}  // namespace dm
