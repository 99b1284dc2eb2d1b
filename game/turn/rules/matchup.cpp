/*
 * Settles one matchup once the two powers are known. advance handles a win for either side: the
 * winners gain edge and go on to the next round, and the losers take hits by the margin.
 * resolveTie gives everyone on both sides a single hit. Both send each loser through takeHits and
 * then settleLoser, which credits the kill, fills in the report row and applies the aftermath. The
 * soldiers are changed through pointers, so each step sees the stats the one before it left.
 */
#include "game/turn/rules/matchup.h"

#include <array>
#include <string_view>

#include "game/turn/rules/heat.h"
#include "game/turn/rules/hits.h"

namespace dm {
namespace {

constexpr int playOnTip = 22;
constexpr std::string_view challengedHint =
    "Soldiers that challenged or protected can play through the first round, even if they lose.";
constexpr std::string_view raidedHint =
    "Soldiers that raided or protected can play through the first round, even if they lose.";
constexpr std::string_view tieHint =
    "Soldiers that Raided or Protected can play through the first round, even if they lose.";

constexpr Fraction edgeForLosing = Fraction::ratio(1, 2);

/// Out of ten, how often a loser drops his gun by outcome.
struct DropOdds {
    std::string_view outcome;
    int dropsAtMost;
};
// A roll of 1 to 10 at or below the number drops the weapon, so a shamed loser drops it six times
// in ten. The names are matched as prefixes, since some outcomes go on with the months of
// recovery.
constexpr std::array<DropOdds, 5> dropOdds{{
    {"Killed", 10},
    {"Shamed", 6},
    {"Feelings hurt", 4},
    {"Escaped", 1},
    {"Plays on!", 0},
}};

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::vector<FighterRef> fightersOf(const std::vector<ReportRow>& rows) {
    std::vector<FighterRef> out;
    for (const ReportRow& r : rows) out.push_back(r.fighter);
    return out;
}

/// Steps shared by every loser once his hits are taken.
void settleLoser(Game& game, ChallengeEvents& events, ReportRow& row, const std::string& outcome,
                 int shooterClub, const std::vector<FighterRef>& shooters, std::string_view hint) {
    if (outcome == killed) creditKill(game, shooterClub, shooters);
    // The tip is marked at its first use, so just one row ever carries the hint, even when several
    // losers play on.
    if (outcome == playsOn && !game.tips.seen(playOnTip)) {
        game.tips.mark(playOnTip);
        row.hint = std::string(hint);
    }
    if (outcome != playsOn)
        events.contest.fades.push_back({game.turnState.currentDelay + fadeLead, row.club, row.fighter.index});
    // Only the row shows the friendlier line. The aftermath below still needs the raw outcome,
    // because the drop table knows "Killed" and not its replacement.
    row.outcome = outcome == killed ? std::string(expelledLine) : outcome;
    row.drop = loserAftermath(game, row.club, row.fighter, outcome);
}

void advance(Game& game, ChallengeEvents& events, Square square, int winnerPower, int loserPower,
             bool attackersWon, std::vector<ReportRow>& losers) {
    TurnState& ts = game.turnState;
    const SquareChallenge& sc = ts.at(square);
    // Matchups count from 1 and the pairings from 0.
    const Matchup& matchup = ts.at(square).pairings.at(static_cast<std::size_t>(ts.matchup - 1));
    const std::vector<FighterRef>& winners = attackersWon ? matchup.attackers : matchup.defenders;
    const std::vector<FighterRef>& beaten = attackersWon ? matchup.defenders : matchup.attackers;
    const int winnerClub = attackersWon ? sc.attackGang : sc.defendGang;
    const int loserClub = attackersWon ? sc.defendGang : sc.attackGang;

    (attackersWon ? ts.anotherRoundA : ts.anotherRoundD) = true;
    // Beaten per winner: two winners over three losers gain 1.5 edge each, while three over two
    // gain two thirds. The winning group must not be empty.
    const Fraction ratio =
        Fraction::ratio(static_cast<std::int64_t>(beaten.size()), static_cast<std::int64_t>(winners.size()));
    for (const FighterRef& w : winners) {
        (attackersWon ? ts.nextRoundAttackers : ts.nextRoundDefenders)
            .push_back({w.index, w.soldier->rank, w.soldier});
        w.soldier->edge += ratio;
    }
    // Worked out once from the group powers, so every loser faces the same number of hits, however
    // many stand beside him.
    const int hits = hitsFor(winnerPower, loserPower);
    for (std::size_t i = 0; i < losers.size(); ++i) {
        ReportRow& row = losers[i];
        // The flag tells takeHits which side the loser is on, the opposite of the winners, so a
        // loser who plays on joins the right next-round list. His place counts from 1, as a 0
        // would put all his shots at the same moment.
        const std::string outcome = takeHits(game, events, square, loserClub, row.fighter, hits,
                                             !attackersWon, winnerClub, winners, static_cast<int>(i) + 1);
        settleLoser(game, events, row, outcome, winnerClub, winners,
                    attackersWon ? challengedHint : raidedHint);
    }
}

}  // namespace

// The last three fields start empty; for a loser, settleLoser fills in the outcome and drop, and
// sometimes the hint.
std::vector<ReportRow> printGroup(const Game&, int club, const std::vector<FighterRef>& group) {
    std::vector<ReportRow> rows;
    for (const FighterRef& f : group)
        rows.push_back({f, club, f.soldier->name, f.soldier->rank, f.soldier->weapon, {}, {}, {}});
    return rows;
}

int hitsFor(int winnerPower, int loserPower) {
    const int margin = winnerPower - loserPower;
    // Rounds the margin up to whole fives: 1 to 5 is one hit, 6 to 10 is two. A margin of 0 gives
    // (0 + 4) / 5 = 0.
    return (margin + 4) / 5;
}

void advanceAttackers(Game& game, ChallengeEvents& events, Square square, int, int attackPower,
                      int defendPower, std::vector<ReportRow>& losers) {
    advance(game, events, square, attackPower, defendPower, true, losers);
}

void advanceDefenders(Game& game, ChallengeEvents& events, Square square, int, int attackPower,
                      int defendPower, std::vector<ReportRow>& losers) {
    advance(game, events, square, defendPower, attackPower, false, losers);
}

// Both groups need at least one fighter, as the clubs are read from their first rows. Unlike a
// win, a tie puts nobody into the next round by itself; only those who play on get there, through
// takeHits.
void resolveTie(Game& game, ChallengeEvents& events, Square square, int, std::vector<ReportRow>& first,
                std::vector<ReportRow>& second) {
    TurnState& ts = game.turnState;
    const int attackClub = ts.at(square).attackGang;
    const std::vector<FighterRef> firstGroup = fightersOf(first), secondGroup = fightersOf(second);
    const int firstClub = first.front().club, secondClub = second.front().club;
    // The rows may come in either order, so the attacking side is found by club and not by
    // position.
    const bool firstAttacks = firstClub == attackClub;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const std::string outcome = takeHits(game, events, square, firstClub, first[i].fighter, 1,
                                             firstAttacks, secondClub, secondGroup, static_cast<int>(i) + 1);
        settleLoser(game, events, first[i], outcome, secondClub, secondGroup, tieHint);
    }
    for (std::size_t i = 0; i < second.size(); ++i) {
        // Moves the shared clock before each man of the second group, so their scenes follow one
        // another, while the first group's all start from the same delay. The added time stays on
        // the clock afterwards.
        ts.currentDelay += tieStagger;
        const std::string outcome = takeHits(game, events, square, secondClub, second[i].fighter, 1,
                                             !firstAttacks, firstClub, firstGroup, static_cast<int>(i) + 1);
        settleLoser(game, events, second[i], outcome, firstClub, firstGroup, tieHint);
    }
}

void creditKill(Game& game, int club, const std::vector<FighterRef>& group) {
    // One shooter, drawn at random, takes both the kill and its heat roll, so the group must not
    // be empty.
    const int pick = game.dice.roll(1, static_cast<int>(group.size()));
    Soldier& s = *group[static_cast<std::size_t>(pick - 1)].soldier;
    ++s.kills;
    s.heat = raiseHeat(game.dice, s.heat, s.cunning, killHeat);
    if (club == playerClub) ++game.totals.totalKills;
}

std::optional<std::string> loserAftermath(Game& game, int club, const FighterRef& loser,
                                          const std::string& outcome) {
    Soldier& s = *loser.soldier;
    const int d = game.dice.roll(1, 10);
    // Only an escape brings no edge; even an expelled man or one who plays on gets the half point.
    if (!startsWith(outcome, "Escaped")) s.edge += edgeForLosing;
    // Brutality softens the loss: at 4 it costs 0.6 respect, at 10 nothing. A shamed man's
    // brutality was already lowered in takeHits, so he is judged by the new value.
    if (!startsWith(outcome, "Feelings hurt")) s.respect -= 1 - Fraction::ratio(s.brutality, 10);
    int dropsAtMost = 0;
    for (const DropOdds& odds : dropOdds)
        if (startsWith(outcome, odds.outcome)) dropsAtMost = odds.dropsAtMost;
    // The roll is at least 1, so the 0 for "Plays on!" never drops anything and the 10 for
    // "Killed" always does.
    if (d > dropsAtMost) return std::nullopt;
    game.turnState.drops.push_back({club, loser.soldier});
    // A dropped knife is recorded like any other weapon, but its row gets a blank instead of a
    // name.
    return s.weapon == Weapon::Knife ? std::string(" ") : "Dropped a " + std::string(weaponName(s.weapon));
}

}  // namespace dm
