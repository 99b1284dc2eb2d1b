// What the lieutenants' advice does when the player takes it: settle a quarrel, bribe a rival
// soldier, a side deal, intimidation, a crew bonus, an expulsion and the jury payment.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/model/game.h"

namespace dm {

/// What became of a piece of advice, for the screen to show.
struct AdviceOutcome {
    /// False when nothing happened: the panel stays open and the advice stays available.
    bool done = true;
    std::string message;  // shown in a message popup; empty for none
    bool cashChanged = false;
    std::optional<Square> redraw;  // a square whose player markers changed
};

/// The quarrel: the winner gains 3 respect and the loser loses 1, without bounds.
AdviceOutcome settleQuarrel(Game& game, Soldier& advisor, Soldier& winner, Soldier& loser);
/// $5,000 (the cash may go below zero) and 1 respect off a rival soldier; at 1 or less he joins
/// the player, off the map, idle unless recovering or in court, with respect 3 and no advice.
AdviceOutcome bribeRivalSoldier(Game& game, Soldier& advisor, int club, Soldier& rival);
/// $3,000 to $10,000 for the club and 0 to 3 heat for the advisor.
AdviceOutcome takeSideDeal(Game& game, Soldier& advisor);
/// Heat above 5 falls by 3, above 1 by 1, for the whole crew; the news may then tell of it.
AdviceOutcome intimidateLocals(Game& game, Soldier& advisor);
/// With more than $20,000: 1 respect for everybody for $20,000. Otherwise nothing happens.
AdviceOutcome payCrewBonus(Game& game, Soldier& advisor);
/// The soldier leaves the player's club and the game at once.
AdviceOutcome expelSoldier(Game& game, Soldier& advisor, Soldier& soldier);
/// $10,000 (the cash may go below zero) halves the heat of every soldier whose case is pending.
AdviceOutcome persuadeJury(Game& game, Soldier& advisor);

/// The advice actions, as the report buttons name them.
enum class AdviceAction {
    SettleQuarrel,
    BribeRivalSoldier,
    TakeSideDeal,
    IntimidateLocals,
    PayCrewBonus,
    ExpelSoldier,
    PersuadeJury
};

/// A report's button: its label and what its action is done to, held by the soldiers themselves.
struct ReportButton {
    AdviceAction action = AdviceAction::TakeSideDeal;
    std::string label;
    std::weak_ptr<Soldier> initiator;      // the advising lieutenant
    std::weak_ptr<Soldier> winner, loser;  // the quarrel's two sides
    int club = 0;                          // the club of `soldier`
    std::weak_ptr<Soldier> soldier;        // the one expelled or bribed
    bool raised = false;                   // stands a little higher than the other buttons
};

/// Runs the button's action. A button whose soldiers have left their clubs since it was made
/// does nothing.
AdviceOutcome carryOut(Game& game, const ReportButton& button);

}  // namespace dm
