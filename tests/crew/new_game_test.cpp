/*
 * Starts games from a scripted roll or from many seeds and checks the state startNewGame leaves:
 * home corners, men, jobs, cash, names, personalities and ages. The checks read the Game directly,
 * with no later set-up step run. Where a value is drawn, the tests check its range or a rule it
 * must satisfy; where it is fixed, they check the number. Club 1 is the player's and often follows
 * different rules from the three rivals.
 */
#include "game/crew/rules/new_game.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(HomeCorners, FollowTheDrawnClubRoundTheMap) {
    struct Case {
        City city;
        int r;
        // Slot 0 is a filler so that the club number can be the index.
        std::array<Square, 5> corners;  // by club
    };
    // Club r takes (1,1) and the clubs after it take the next corners in order, going on from 4 to
    // 1. With r = 3, club 3 has (1,1), club 4 (1,5), club 1 (5,1) and club 2 (5,5). Chicago's far
    // corners lie at 8 in the first coordinate instead of 5.
    const Case cases[] = {
        {City::Baltimore, 1, {{{}, {1, 1}, {1, 5}, {5, 1}, {5, 5}}}},
        {City::Baltimore, 3, {{{}, {5, 1}, {5, 5}, {1, 1}, {1, 5}}}},
        {City::Chicago, 4, {{{}, {1, 5}, {8, 1}, {8, 5}, {1, 1}}}},
    };
    for (const Case& c : cases) {
        Game game(c.city, 9);
        // The roll must be scripted before the start, which consumes it; otherwise the corners
        // would follow from seed 9.
        game.dice.script({c.r});
        startNewGame(game);
        for (int g = 1; g <= clubCount; ++g) {
            const Square home = c.corners[static_cast<std::size_t>(g)];
            EXPECT_EQ(game.club(g).stash, home) << g;
            for (const Region& region : game.grid.regions()) {
                const int turf = region.newTurf[static_cast<std::size_t>(g)];
                EXPECT_EQ(turf, region.square == home ? 0 : 2) << g;
            }
        }
    }
}

TEST(StartNewGame, EveryClubStartsWithFiveAndTheirCash) {
    for (City city : {City::Baltimore, City::Albuquerque, City::Chicago}) {
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            Game game(city, seed);
            startNewGame(game);
            EXPECT_EQ(game.turn, 1);
            EXPECT_EQ(game.gunOffer.bought, 0);
            EXPECT_GT(game.gunOffer.quantity, 0);
            for (int g = 1; g <= clubCount; ++g) {
                const Club& club = game.club(g);
                const Square home = club.stash;
                ASSERT_EQ(club.soldiers.count(), 5);
                EXPECT_EQ(club.cash, 10000);
                EXPECT_EQ(club.small, 1);
                EXPECT_EQ(club.large + club.heavy + club.armor, 0);
                EXPECT_EQ(club.lastCaptain.get(), &club.soldiers.at(1));
                EXPECT_EQ(club.soldiers.at(1).rank, Rank::Captain);
                EXPECT_EQ(club.soldiers.at(2).rank, Rank::Lieutenant);
                const bool player = g == playerClub;
                for (int n = 1; n <= 5; ++n) {
                    const Soldier& s = club.soldiers.at(n);
                    EXPECT_EQ(s.index, n);
                    EXPECT_EQ(s.respect, 6);
                    // The player starts with only the captain and the third man dealing; all five
                    // of a rival's men deal.
                    const bool deals = !player || n == 1 || n == 3;
                    EXPECT_EQ(s.job, deals ? Job::Deal : Job::Idle);
                    // An idle man has the default Square, which means he is off the map.
                    EXPECT_EQ(s.square, deals ? home : Square{});
                }
                // The home region's set must agree with the jobs: two of the player's men, or all
                // five of a rival's.
                EXPECT_EQ(game.grid.at(home).of(g).size(), player ? 2u : 5u);

                int hustle = 0;
                // The third man is left out because his own hustle is settled by what the other
                // four add up to.
                for (int n : {1, 2, 4, 5}) hustle += club.soldiers.at(n).hustle;
                const Soldier& third = club.soldiers.at(3);
                if (player) {
                    // Captain 10 and the third man's 6 make at least 19; short of 23 he becomes a hustler.
                    const bool lean = hustle + 6 < 23;
                    // If the other four have 16, 16 + 6 = 22 falls short and he gets hustle 9 and
                    // grit 2. With 17 the sum is exactly 23 and he stays at 6 and 5.
                    EXPECT_EQ(third.hustle, lean ? 9 : 6);
                    EXPECT_EQ(third.brutality, lean ? 2 : 5);
                } else if (third.hustle != 9 || third.brutality != 2) {
                    // A rival's third man has no known starting hustle, so only the outcome is
                    // checked: either he was made the hustler, or the five already reached 23.
                    EXPECT_GE(hustle + third.hustle, 23);
                }
            }
        }
    }
}

TEST(StartNewGame, CaptainsAndClubNames) {
    Game game(City::Chicago, 4);
    startNewGame(game);
    const Soldier& boss = game.player().soldiers.at(1);
    EXPECT_EQ(game.player().name, "Your Crew");
    EXPECT_EQ(boss.cunning, 10);
    EXPECT_EQ(boss.brutality, 10);
    EXPECT_EQ(boss.snoop, 10);
    EXPECT_EQ(boss.hustle, 10);
    EXPECT_EQ(boss.weapon, Weapon::SmallArms);
    EXPECT_EQ(boss.name, chicagoBossName);
    EXPECT_EQ(boss.look.skin, 5);
    EXPECT_EQ(boss.look.top, 7);
    EXPECT_EQ(boss.look.hair, 4);
    EXPECT_EQ(boss.look.hairtint, 4);
    EXPECT_EQ(game.player().personality, 0);
    for (int g = 2; g <= clubCount; ++g) {
        EXPECT_EQ(game.club(g).name, game.club(g).soldiers.at(1).name + "'s Crew");
        // Club 2 gets 6, club 3 gets 5 and club 4 gets 4.
        EXPECT_EQ(game.club(g).personality, 3 + (5 - g));  // 3, 2, 1, raised by 3 in this city
    }
    EXPECT_EQ(game.styles.name(Style::Home), "1925 Chicago Outfit");
    EXPECT_EQ(game.styles.name(Style::Twenties), "1925 North Side Gang");

    // The same seed in another city shows that the boss's name and the raise belong to Chicago:
    // club 3 has 5 - 3 = 2 here.
    Game first(City::Baltimore, 4);
    startNewGame(first);
    EXPECT_EQ(first.club(3).personality, 2);
    EXPECT_NE(first.player().soldiers.at(1).name, chicagoBossName);
}

TEST(StartNewGame, StartingAgesByCity) {
    struct Case {
        City city;
        // The boss's age holds for all four captains, rivals included.
        int boss, lieutenant, lieutenant3;  // club 3's lieutenant
        int scoutLo, scoutLo3;              // club 3's scouts from
    };
    // Only Albuquerque treats club 3 differently: its lieutenant and its scouts' lower bound are
    // both 38 higher, 373 against 335 and 331 against 293.
    const Case cases[] = {
        {City::Baltimore, 252, 245, 245, 220, 220},
        {City::Albuquerque, 356, 335, 373, 293, 331},
        {City::Chicago, 350, 335, 335, 220, 220},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            Game game(c.city, seed);
            startNewGame(game);
            EXPECT_EQ(game.bossAge, c.boss);
            for (int g = 1; g <= clubCount; ++g) {
                const Roster& men = game.club(g).soldiers;
                EXPECT_EQ(men.at(1).age, c.boss);
                EXPECT_EQ(men.at(2).age, g == 3 ? c.lieutenant3 : c.lieutenant);
                const int lo = g == 3 ? c.scoutLo3 : c.scoutLo;
                for (int n = 3; n <= 5; ++n) {
                    EXPECT_GE(men.at(n).age, lo);
                    // The range is 15 wide with both ends allowed, so Baltimore's scouts run from
                    // 220 to 235.
                    EXPECT_LE(men.at(n).age, lo + 15);
                }
            }
        }
    }
}

}  // namespace
}  // namespace dm
