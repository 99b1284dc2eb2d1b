// Carrying out a decided matchup: the winners play on and gain edge, every loser takes his hits,
// an expulsion is credited to one of the group that beat him, and each loser's aftermath moves his
// edge and respect and may cost him his gun.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/game.h"
#include "game/turn/rules/contest.h"

namespace dm {

/// One soldier's row on a matchup page.
struct ReportRow {
    FighterRef fighter;
    int club = 0;
    std::string name;
    Rank rank = Rank::Scout;
    Weapon weapon = Weapon::Knife;       // as he holds it on this page; a dropped gun goes at the clear
    std::optional<std::string> outcome;  // a loser's outcome line
    std::optional<std::string> drop;     // "Dropped a ..." (a blank for a knife) when he drops
    std::optional<std::string> hint;     // the first-time note beside the first soldier to play on
};

/// The rows of a group, in group order.
std::vector<ReportRow> printGroup(const Game& game, int club, const std::vector<FighterRef>& group);

/// Hits per loser: the winning margin over five, rounded up.
int hitsFor(int winnerPower, int loserPower);

/// The attackers won matchup m of the square; losers is the defenders' rows, which get their lines.
void advanceAttackers(Game& game, ChallengeEvents& events, Square square, int m, int attackPower,
                      int defendPower, std::vector<ReportRow>& losers);
/// The defenders won; losers is the attackers' rows.
void advanceDefenders(Game& game, ChallengeEvents& events, Square square, int m, int attackPower,
                      int defendPower, std::vector<ReportRow>& losers);
/// A tie: every soldier of both groups takes one hit, the first group first, then each of the
/// second 1.5 s after the one before.
void resolveTie(Game& game, ChallengeEvents& events, Square square, int m, std::vector<ReportRow>& first,
                std::vector<ReportRow>& second);

/// One member of the group that expelled a soldier, drawn at random, gets the kill and its heat.
void creditKill(Game& game, int club, const std::vector<FighterRef>& group);

/// A loser's edge, respect and gun after his outcome: the drop text when he drops, else nullopt.
std::optional<std::string> loserAftermath(Game& game, int club, const FighterRef& loser,
                                          const std::string& outcome);

}  // namespace dm
