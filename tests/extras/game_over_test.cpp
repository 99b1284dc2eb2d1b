/*
 * Checks the rules for the end of a game on plain Game values, without any screen. gameAt() makes
 * a game with one captain, the tests then set defeat months, region controllers, difficulty or
 * cash, and endTest() turns that state into the flags that finalScore() and gameOverTitle() work
 * from. standingsHeading() and awardWinCrown() take the game itself, and the heading can differ
 * from the title. The score tests go down to single points and months, because the rounding and
 * the age test change there.
 */
#include "game/extras/rules/game_over.h"

#include <gtest/gtest.h>

#include "game/extras/rules/final_standings.h"

namespace dm {
namespace {

/// A first-city game at month `turn` whose captain started it at the usual age.
Game gameAt(int turn, Money cash = 0) {
    Game game;
    game.turn = turn;
    game.bossAge = 252;
    game.player().cash = cash;
    auto captain = std::make_shared<Soldier>();
    captain->rank = Rank::Captain;
    // One month older per turn played, so age + 1 - turn gives back 252 whatever the turn: in
    // month 10 he is 261, and 261 + 1 - 10 = 252.
    captain->age = 252 + turn - 1;
    game.player().soldiers.add(captain);
    return game;
}

void eliminateRivals(Game& game, int turn = 5) {
    for (int g = 2; g <= clubCount; ++g) game.deadGangs[static_cast<std::size_t>(g)] = turn;
}

TEST(EndTest, RivalsGoneEveryRegionHeldOrThePlayerGone) {
    Game game = gameAt(10);
    EXPECT_FALSE(endTest(game).ended());
    game.deadGangs[2] = game.deadGangs[3] = 4;
    EXPECT_FALSE(endTest(game).ended()) << "one rival still lives";
    game.deadGangs[4] = 9;
    EXPECT_TRUE(endTest(game).rivalsEliminated);
    EXPECT_EQ(gameOverTitle(endTest(game)), "You Win!");

    Game held = gameAt(10);
    for (Region& r : held.grid.regions()) r.controller = playerClub;
    // A region under controller 0 is not the player's, and a single one keeps the game going.
    held.grid.at(3, 3).controller = 0;
    EXPECT_FALSE(endTest(held).ended()) << "one square short";
    held.grid.at(3, 3).controller = playerClub;
    EXPECT_TRUE(endTest(held).everyRegion);
    EXPECT_EQ(gameOverTitle(endTest(held)), "Game Over") << "rivals live: page 1 says so";
    EXPECT_EQ(standingsHeading(held), "You Win!") << "page 2 counts it a win";

    Game both = gameAt(10);
    eliminateRivals(both);
    both.deadGangs[1] = 10;
    EXPECT_TRUE(endTest(both).playerEliminated);
    EXPECT_EQ(gameOverTitle(endTest(both)), "You Win!");
    EXPECT_EQ(standingsHeading(both), "Game Over");
}

TEST(FinalScore, CashCaptainAndTurnBonus) {
    struct Case {
        const char* what;
        City city;
        const char* clubName;
        int difficulty, turn;
        Money cash;
        bool rivalsDead, playerDead;
        FinalScore expected;
    };
    // The turn bonus is difficulty x 250 x (120 - turn), given once the rivals are gone. Month 40
    // at difficulty 3 makes 750 x 80 = 60,000, and with 5,000 and 2 cash points 65,002; month 121
    // turns it negative. The Outfit's months count from 102, so month 30 leaves 72 instead of 90.
    // Cash is divided by 500 and rounded down, also below zero: 7499 gives 14, -1 gives -1 and
    // -501 gives -2. A dead player loses the captain's bonus but not the turn bonus.
    const Case cases[] = {
        {"a win at O.G. in month 40",
         City::Baltimore,
         "Your Crew",
         3,
         40,
         1000,
         true,
         false,
         {2, 5000, 750 * 80, 65002}},
        {"a late win loses points",
         City::Baltimore,
         "Your Crew",
         2,
         121,
         0,
         true,
         false,
         {0, 5000, -500, 4500}},
        {"the Outfit's bonus ends sooner",
         City::Chicago,
         "Chicago Outfit",
         1,
         30,
         0,
         true,
         false,
         {0, 5000, 250 * 72, 23000}},
        {"the North Side's does not",
         City::Chicago,
         "North Side Gang",
         1,
         30,
         0,
         true,
         false,
         {0, 5000, 250 * 90, 27500}},
        {"no bonus while rivals live",
         City::Baltimore,
         "Your Crew",
         4,
         20,
         7499,
         false,
         false,
         {14, 5000, 0, 5014}},
        {"debt counts down", City::Baltimore, "Your Crew", 1, 20, -1, false, false, {-1, 5000, 0, 4999}},
        {"the player gone", City::Baltimore, "Your Crew", 1, 20, -501, true, true, {-2, 0, 250 * 100, 24998}},
    };
    for (const Case& c : cases) {
        Game game = gameAt(c.turn, c.cash);
        game.city = c.city;
        game.player().name = c.clubName;
        game.difficulty = c.difficulty;
        if (c.rivalsDead) eliminateRivals(game);
        if (c.playerDead) game.deadGangs[1] = c.turn;
        const FinalScore s = finalScore(game, endTest(game));
        EXPECT_EQ(s.cashPoints, c.expected.cashPoints) << c.what;
        EXPECT_EQ(s.captainBonus, c.expected.captainBonus) << c.what;
        EXPECT_EQ(s.turnBonus, c.expected.turnBonus) << c.what;
        EXPECT_EQ(s.total, c.expected.total) << c.what;
    }
}

TEST(FinalScore, CaptainBonusKeepsItsAgeTest) {
    // 12 x (age + 1 - turn) >= boss age: met by any captain at least 21 months old at the start.
    Game game = gameAt(50);
    Soldier& captain = game.player().soldiers.at(1);
    // In month 50 this is age 70: 12 x (70 + 1 - 50) = 252 just meets the boss age, while one
    // month less gives 240.
    captain.age = 21 + 50 - 1;
    EXPECT_EQ(finalScore(game, endTest(game)).captainBonus, 5000);
    captain.age = 20 + 50 - 1;
    EXPECT_EQ(finalScore(game, endTest(game)).captainBonus, 0);
    captain.rank = Rank::Lieutenant;
    // Old enough by far, so only the rank can deny the bonus.
    captain.age = 400;
    EXPECT_EQ(finalScore(game, endTest(game)).captainBonus, 0) << "a club without a captain";
}

TEST(FinalRank, BandsAndTitles) {
    // Several totals sit in pairs on both sides of a band edge, such as 9,999 for rank 10 and
    // 10,000 for rank 9.
    const std::pair<std::int64_t, int> cases[] = {{-5000, 11}, {99, 11},   {100, 10},  {9999, 10},
                                                  {10000, 9},  {14999, 9}, {15000, 8}, {45000, 2},
                                                  {49999, 2},  {50000, 1}, {900000, 1}};
    for (auto [total, rank] : cases) EXPECT_EQ(finalRank(total), rank) << total;
    EXPECT_EQ(rankTitle(11), "You're a nobody");
    EXPECT_EQ(rankTitle(40), "You're a nobody");
    for (int r = 1; r <= 10; ++r) {
        EXPECT_FALSE(rankTitle(r).empty());
        EXPECT_NE(rankTitle(r), rankTitle(11));
    }
    EXPECT_EQ(difficultyLine(1), "(normal difficulty)");
    EXPECT_EQ(difficultyLine(4), "(Grimholt difficulty)");
}

TEST(HighScore, OnlyAHigherTotalBeatsIt) {
    // With nothing stored even a negative total counts as the best.
    EXPECT_TRUE(beatsHighScore(std::nullopt, -40));
    EXPECT_TRUE(beatsHighScore(100, 101));
    EXPECT_FALSE(beatsHighScore(100, 100));
    EXPECT_FALSE(beatsHighScore(100, 99));
}

TEST(WinCrown, FirstWinAndEveryHardWin) {
    struct Case {
        int winCrown, difficulty;
        bool playerDead;
        bool given;
        std::size_t notes;
    };
    // Rows are winCrown, difficulty, playerDead, given, notes. A first win pays at difficulty 1 as
    // at 4; after that difficulty 2 pays nothing and 3 pays again. The rivals stay alive here,
    // since a living player is enough for the award.
    const Case cases[] = {
        {0, 1, false, true, 2}, {1, 2, false, false, 2}, {1, 3, false, true, 1},
        {0, 4, false, true, 2}, {0, 3, true, false, 0},
    };
    for (const Case& c : cases) {
        Game game = gameAt(20);
        game.keep.winCrown = c.winCrown;
        game.keep.crowns = 4;
        game.difficulty = c.difficulty;
        if (c.playerDead) game.deadGangs[1] = 20;
        const WinCrown w = awardWinCrown(game);
        EXPECT_EQ(w.given, c.given) << c.winCrown << " " << c.difficulty;
        EXPECT_EQ(w.notes.size(), c.notes);
        EXPECT_EQ(game.keep.crowns, c.given ? 5 : 4);
        EXPECT_EQ(game.keep.winCrown, c.given ? 1 : c.winCrown);
    }
}

TEST(ClubStatus, MonthsEvenForOne) {
    Game game;
    EXPECT_EQ(clubStatus(game, 2), "Still active");
    game.deadGangs[3] = 1;
    EXPECT_EQ(clubStatus(game, 3), "Defeated in 1 months");
}

}  // namespace
}  // namespace dm
