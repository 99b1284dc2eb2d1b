// Whole months with the real rivals: the sequence is stepped to its close over and over, the
// player sending his free soldiers out at random, and the records are checked after every tap.
#include <gtest/gtest.h>

#include <map>

#include "game/crew/rules/factory.h"
#include "game/rivals/rules/planning.h"
#include "game/turn/rules/end_of_turn.h"

namespace dm {
namespace {

// Checks the roster and the grid against each other in both directions. From the roster, a soldier
// on the map must be in his region's set for his own club; from the grid, whoever is in a set must
// belong to that roster and stand on that square. A soldier left behind in a region he has moved
// away from fails the second walk, since his square names another one.
void checkRecords(const Game& game) {
    for (int g = 1; g <= clubCount; ++g) {
        const Roster& roster = game.club(g).soldiers;
        for (int i = 1; i <= roster.count(); ++i) {
            const Soldier& s = roster.at(i);
            // Positions count from 1 and each soldier carries his own, so a change to the roster
            // has to keep the two in step.
            ASSERT_EQ(s.index, i) << "club " << g;
            if (!s.onMap()) continue;
            const auto& set = game.grid.at(s.square).of(g);
            ASSERT_NE(std::find(set.begin(), set.end(), &s), set.end()) << s.name;
        }
        for (const Region& r : game.grid.regions())
            for (const Soldier* s : r.of(g)) {
                ASSERT_TRUE(roster.holds(*s)) << "a stranger on " << r.name;
                ASSERT_EQ(s->square, r.square);
            }
    }
}

void newGame(Game& game) {
    for (int g = 1; g <= clubCount; ++g) {
        for (int i = 0; i < 5; ++i) {
            const Rank rank = i == 0 ? Rank::Captain : i == 1 ? Rank::Lieutenant : Rank::Scout;
            game.club(g).soldiers.add(createSoldier(game, 300, rank, Job::Idle, {}, g));
        }
        game.club(g).cash = 5000;
        game.club(g).stash = {g, g};
        // Club 1 gets 0, and clubs 2, 3 and 4 get 3, 2 and 1.
        game.club(g).personality = g == 1 ? 0 : 5 - g;
    }
    game.player().name = "Your Crew";
    AIplace(game);
}

/// The player's part of a month: the captain stays home, the lieutenants deal, every free scout
/// gets a job somewhere.
void sendOut(Game& game) {
    constexpr Job jobs[] = {Job::Deal, Job::Deal, Job::Protect, Job::Raid, Job::Snoop};
    game.player().soldiers.forEach([&](Soldier& s) {
        if (s.job != Job::Idle || s.isCaptain()) return;
        // Deal stands twice among the five entries, so rolls 0 and 1 both give it.
        s.job = s.isLieutenant() ? Job::Deal : jobs[game.dice.roll(0, 4)];
        // A braced list is evaluated left to right, so the width is rolled before the height and a
        // seed gives the same square each time.
        game.moveSoldier(playerClub, s,
                         {game.dice.roll(1, game.grid.width()), game.dice.roll(1, game.grid.height())});
    });
}

TEST(WholeMonths, RecordsStayWholeThroughYearsOfPlay) {
    std::map<EotPage, int> seen;
    int stashes = 0;
    for (City city : {City::Baltimore, City::Albuquerque, City::Chicago})
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            Game game(city, seed);
            newGame(game);
            EndOfTurnHooks hooks = rivalHooks();
            int months = 0;
            // Counts months played to their close: the breaks come before a month begins, so the
            // check after the loop asks for at least four finished months.
            for (; months < 48; ++months) {
                if (game.deadGangs[1] != 0) break;
                if (game.deadGangs[2] && game.deadGangs[3] && game.deadGangs[4]) break;
                sendOut(game);
                for (int taps = 0;; ++taps) {
                    ASSERT_LT(taps, 500) << "the sequence never closed";
                    EotStep step = nextEOTSequence(game, hooks);
                    checkRecords(game);
                    ++seen[step.page];
                    // A stash page comes as one alternative of a challenge's variant, so it is
                    // counted apart from the page kinds.
                    if (step.challenge && std::holds_alternative<StashPage>(step.challenge->page)) ++stashes;
                    if (step.arrestsPage) {
                        for (std::size_t n = 1; n <= step.arrestsPage->cases.size(); ++n)
                            ASSERT_TRUE(hireLawyer(game, *step.arrestsPage, static_cast<int>(n), 4));
                    }
                    if (step.recruits && !step.recruits->rows.empty()) takeRecruit(game, *step.recruits, 1);
                    if (step.page == EotPage::Closed) break;
                }
                ASSERT_EQ(game.state, GameState::Play);
            }
            EXPECT_GT(months, 3) << cityKey(city) << " seed " << seed;
        }
    // The games went through every kind of page.
    for (EotPage page : {EotPage::Challenge, EotPage::Verdicts, EotPage::Arrests, EotPage::BanditRaid})
        EXPECT_GT(seen[page], 0) << static_cast<int>(page);
    EXPECT_GT(stashes, 0);
}

}  // namespace
}  // namespace dm
