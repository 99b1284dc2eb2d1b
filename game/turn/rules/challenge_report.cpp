/*
 * Builds the challenges report one page per call, with the progress kept in the turn state.
 * raidReport scans the squares from the start each time and passes over those whose attackGang is
 * 0, while matchup tells which pairing is next on the square being fought. matchupPage decides
 * that pairing, and after the last one endRound appends another round to the same list, hands the
 * square over to a stash capture or closes it. Once no square has an attacker, the summary reports
 * the counts and resets them.
 */
#include "game/turn/rules/challenge_report.h"

#include <fmt/format.h>

#include "game/turn/rules/challenge_setup.h"
#include "game/turn/rules/departures.h"

namespace dm {
namespace {

constexpr int notesTip = 21;

/// Every raider on the square, of any club, goes home idle.
void raidersHome(Game& game, Square square) {
    Region& region = game.grid.at(square);
    for (int g = 1; g <= clubCount; ++g) {
        // The list is copied, so moving a soldier off the square cannot disturb the loop over it.
        const std::vector<Soldier*> here = region.of(g);
        for (Soldier* s : here)
            if (s->job == Job::Raid) {
                s->job = Job::Idle;
                game.moveSoldier(g, *s, {});
            }
    }
}

void gainRespect(Game& game, int club, const Fraction& gain) {
    game.club(club).soldiers.forEach([&](Soldier& s) { s.respect += gain; });
}

/// Whether winning attackers go on to a stash capture: another club's stash lies here, shown, or
/// hidden and tried on a roll.
bool stashToTry(Game& game, Square square, int attacker) {
    for (int g = 1; g <= clubCount; ++g) {
        if (g == attacker || !(game.club(g).stash == square)) continue;
        // A stash that is shown needs no roll; each hidden one that is reached gets its own, and
        // 25 or less succeeds.
        if (game.club(g).stashShown || game.dice.roll(1, 100) <= hiddenStashTry) return true;
    }
    return false;
}

RoundEnd endRound(Game& game, Square square) {
    TurnState& ts = game.turnState;
    SquareChallenge& sc = ts.at(square);
    RoundEnd end;
    // Chosen before firstRound is cleared below, so the round just fought sets the gain.
    end.respectGain = ts.firstRound ? firstRoundGain : laterRoundGain;
    if (ts.anotherRoundA && ts.anotherRoundD) {
        ts.firstRound = false;
        const auto attackers = ts.nextRoundAttackers;
        const auto defenders = ts.nextRoundDefenders;
        // The new round goes behind the old ones. After 3 pairings it starts at 4, which is where
        // matchup already stands, and attackGang stays set, so the next call to raidReport
        // continues on this square.
        pairRaidGroups(game, square, static_cast<int>(sc.pairings.size()) + 1, attackers, defenders);
        end.result = RoundEnd::Result::NextRound;
        end.respectGain = 0;
        ts.resetRound();
        return end;
    }
    if (ts.anotherRoundA) {
        end.result = RoundEnd::Result::AttackersWin;
        gainRespect(game, sc.attackGang, end.respectGain);
        if (stashToTry(game, square, sc.attackGang)) {
            // With defendGang at 0 and attackGang kept, the next raidReport call skips the matchup
            // branch and reaches takeStash for this square. The raiders must therefore stay here
            // for now.
            sc.defendGang = 0;
            ts.matchup = 1;
            end.stashNext = true;
            return end;
        }
    } else if (ts.anotherRoundD) {
        end.result = RoundEnd::Result::DefendersWin;
        gainRespect(game, sc.defendGang, end.respectGain);
    } else {
        end.respectGain = 0;
    }
    raidersHome(game, square);
    // This closes the square: raidReport passes over it from now on. matchup returns to 1 so that
    // the next contested square opens properly.
    sc.attackGang = 0;
    ts.matchup = 1;
    ts.resetRound();
    return end;
}

// With colorBlind on, the club's name is added, so a club named X wins as "Winner -X-".
std::string label(const Game& game, std::string_view word, int club) {
    if (!game.totals.colorBlind) return std::string(word);
    return fmt::format("{} -{}-", word, game.club(club).name);
}

MatchupPage matchupPage(Game& game, Square square) {
    TurnState& ts = game.turnState;
    SquareChallenge& sc = ts.at(square);
    MatchupPage page;
    page.square = square;
    page.position = ts.matchup;
    // Later rounds continue the numbering, so position 1 occurs only when a square opens, and the
    // street scene and firstRound are set up once per square.
    if (ts.matchup == 1) {
        page.opening = true;
        game.firstFight = 1;
        ts.resetRound();
        for (bool attackers : {true, false})
            for (const Matchup& m : sc.pairings)
                for (const FighterRef& f : attackers ? m.attackers : m.defenders)
                    page.street.push_back(
                        {attackers ? sc.attackGang : sc.defendGang, f.index, f.soldier, attackers});
        ts.currentDelay = openingDelay;
        ts.firstRound = true;
    } else {
        ts.currentDelay = matchupDelay;
    }

    const Matchup matchup = sc.pairings.at(static_cast<std::size_t>(ts.matchup - 1));
    int attackPower = 0, defendPower = 0;
    // Each fighter makes his own roll and the group's powers add up, so a doubled-up side gets two
    // rolls. Attackers roll before defenders.
    for (const FighterRef& f : matchup.attackers) attackPower += getPower(game.dice, *f.soldier);
    for (const FighterRef& f : matchup.defenders) defendPower += getPower(game.dice, *f.soldier);
    page.tie = attackPower == defendPower;
    // In a tie at 12 against 12, two attackers facing one defender are listed second. Groups of
    // equal size also put the defenders first.
    page.attackersFirst =
        attackPower > defendPower || (page.tie && matchup.defenders.size() > matchup.attackers.size());

    auto attackRows = printGroup(game, sc.attackGang, matchup.attackers);
    auto defendRows = printGroup(game, sc.defendGang, matchup.defenders);
    const int firstClub = page.attackersFirst ? sc.attackGang : sc.defendGang;
    const int secondClub = page.attackersFirst ? sc.defendGang : sc.attackGang;
    // These are references to the two row lists, so whatever the calls below change in the rows
    // shows up in first and second. The lists may be moved into the page only after that.
    auto& first = page.attackersFirst ? attackRows : defendRows;
    auto& second = page.attackersFirst ? defendRows : attackRows;
    if (page.tie)
        resolveTie(game, page.events, square, ts.matchup, first, second);
    else if (page.attackersFirst)
        advanceAttackers(game, page.events, square, ts.matchup, attackPower, defendPower, defendRows);
    else
        advanceDefenders(game, page.events, square, ts.matchup, attackPower, defendPower, attackRows);
    // The second group's rows come after the decision: a lieutenant it named captain wears his star.
    for (ReportRow& row : second) row.rank = row.fighter.soldier->rank;
    // For a later matchup with an actionDelay of 350 this gives 500 + 350 + 500 = 1350 ms.
    page.events.contest.hideAt = ts.currentDelay + ts.actionDelay + popupLinger;
    page.first = std::move(first);
    page.second = std::move(second);

    if (page.tie) {
        page.firstLabel = page.secondLabel = "Tie";
    } else {
        page.firstLabel = label(game, "Winner", firstClub);
        page.secondLabel = label(game, "Loser", secondClub);
    }
    if (!game.tips.seen(notesTip)) {
        game.tips.mark(notesTip);
        page.notes = true;
    }

    ++ts.matchup;
    // The position has already moved on: with 3 pairings, the third page raises it to 4 and ends
    // the round.
    if (ts.matchup > static_cast<int>(sc.pairings.size())) page.roundEnd = endRound(game, square);
    return page;
}

SummaryPage summary(Game& game) {
    TurnState& ts = game.turnState;
    ts.raidOver = true;
    SummaryPage page;
    for (int g = 1; g <= clubCount; ++g) {
        SummaryLine line{game.club(g).name, ts.deadCount[static_cast<std::size_t>(g)],
                         ts.woundCount[static_cast<std::size_t>(g)]};
        page.text += fmt::format("{}\n   Expelled:       {}\n   Hurt feelings:  {}\n\n", line.name,
                                 line.expelled, line.hurt);
        // The line is moved only after its name has gone into the text.
        page.clubs.push_back(std::move(line));
    }
    removeDeadSoldiers(game);
    ts.deadCount.fill(0);
    ts.woundCount.fill(0);
    return page;
}

}  // namespace

ChallengePage raidReport(Game& game) {
    TurnState& ts = game.turnState;
    ts.fit(game.grid.width(), game.grid.height());
    for (int x = 1; x <= game.grid.width(); ++x)
        for (int y = 1; y <= game.grid.height(); ++y) {
            const Square square{x, y};
            ts.cursor = square;
            SquareChallenge& sc = ts.at(square);
            if (sc.attackGang > 0 && sc.defendGang > 0) {
                MatchupPage page = matchupPage(game, square);
                return {std::move(page), game.grid.at(square).name};
            }
            // An attacker without a defender is either a raid nobody opposed from the start or a
            // square endRound left for its stash.
            if (sc.attackGang > 0) {
                StashRaid raid = takeStash(game, square, sc.attackGang);
                // Cleared whether or not a page follows, so the stash is tried once. Without
                // captures the raiders go home and the scan moves on within the same call.
                sc.attackGang = 0;
                if (!raid.captures.empty()) return {StashPage{square, std::move(raid)}, std::nullopt};
                raidersHome(game, square);
                ts.resetRound();
            }
        }
    return {summary(game), std::string("Challenges Summary")};
}

void clearChallengePage(Game& game) {
    for (const DroppedGun& drop : game.turnState.drops)
        if (drop.soldier) drop.soldier->weapon = Weapon::Knife;
    game.turnState.drops.clear();
}

}  // namespace dm
