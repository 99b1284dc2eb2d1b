/*
 * Puts soldiers on the map of a bare Game, runs the colouring and reads back who holds each
 * square, its fill, its colour-blind tag and which stashes are revealed. The controller, the
 * counts and the tags are stored on the regions and change when a colouring or the colour-blind
 * switch runs, so a test that moves someone must colour again before it looks. The markers are
 * worked out from the soldiers at the moment markersOf is called and need no new colouring.
 */
#include "game/crew/rules/colouring.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

class Colouring : public ::testing::Test {
  protected:
    Game game{City::Baltimore};

    // The soldier joins his club's roster before he is placed on the map. The returned reference
    // outlives the local pointer, so it is good for as long as the roster holds him; tests use it
    // to change him later.
    Soldier& put(int club, Square at, Job job, Rank rank = Rank::Scout, int hustle = 5) {
        auto s = std::make_shared<Soldier>();
        s->job = job;
        s->rank = rank;
        s->hustle = hustle;
        Soldier& added = game.club(club).soldiers.add(s);
        game.moveSoldier(club, added, at);
        return added;
    }
};

TEST_F(Colouring, OneDealingClubHoldsTheSquare) {
    // The tag checked further down is cut from this name: "Chicago Outfit" gives "Chi.".
    game.club(2).name = "Chicago Outfit";
    put(1, {1, 1}, Job::Deal);
    put(2, {1, 1}, Job::Deal);  // contested
    put(1, {2, 2}, Job::Protect);
    put(3, {2, 2}, Job::Snoop);  // nobody deals
    put(2, {3, 3}, Job::Deal);
    put(2, {3, 3}, Job::Deal);
    put(1, {3, 3}, Job::Protect);  // a rival's square with the player's protector on it
    put(1, {4, 4}, Job::Deal);
    colorSquares(game);

    const Region& contested = game.grid.at(1, 1);
    EXPECT_EQ(contested.controller, 0);
    EXPECT_EQ(contested.present[1], 1);
    EXPECT_EQ(contested.present[2], 1);
    EXPECT_EQ(squareFill(game, contested), (Rgb{0, 0, 0}));

    const Region& idle = game.grid.at(2, 2);
    EXPECT_EQ(idle.controller, 0);
    // Both soldiers stand here, yet the sum is 0, because present counts those who deal and not
    // protectors or snoops.
    EXPECT_EQ(idle.present[1] + idle.present[3], 0);
    EXPECT_EQ(squareFill(game, idle), (Rgb{0.6f, 0.6f, 0.6f}));

    const Region& rival = game.grid.at(3, 3);
    EXPECT_EQ(rival.controller, 2);
    EXPECT_EQ(rival.population[2], 2);
    // The player's protector on this square is not in the population, though markersOf below does
    // count him.
    EXPECT_EQ(rival.population[1], 0);
    EXPECT_EQ(squareFill(game, rival), game.clubColor(2));
    EXPECT_EQ(rival.tag, "");  // colour-blind marks are off

    EXPECT_EQ(game.grid.at(4, 4).controller, 1);
    EXPECT_EQ(squareFill(game, game.grid.at(4, 4)), game.clubColor(1));

    // Marks on: only the square one rival holds is tagged; the player keeps his count there.
    toggleColorBlind(game);
    EXPECT_EQ(game.grid.at(3, 3).tag, "Chi.");
    EXPECT_EQ(markersOf(game, {3, 3}).count, 1);
    for (Square s : {Square{1, 1}, Square{2, 2}, Square{4, 4}}) EXPECT_EQ(game.grid.at(s).tag, "");

    // The rival leaves: his tag goes with him at the next colouring.
    for (Soldier* s : std::vector<Soldier*>(game.grid.at(3, 3).of(2))) game.moveSoldier(2, *s, {});
    colorSquares(game);
    EXPECT_EQ(game.grid.at(3, 3).controller, 0);
    EXPECT_EQ(game.grid.at(3, 3).tag, "");

    // A rival square coloured while the marks are on gets its tag from the colouring itself,
    // without touching the switch.
    put(3, {5, 5}, Job::Deal);
    colorSquares(game);
    EXPECT_FALSE(game.grid.at(5, 5).tag.empty());
    toggleColorBlind(game);  // off again: every tag is cleared
    EXPECT_EQ(game.grid.at(5, 5).tag, "");
}

TEST(ColorBlindTag, CountsCharactersNotBytes) {
    EXPECT_EQ(colorBlindTag("North Side Gang"), "Nor.");
    // The curly apostrophe is one character but three bytes in UTF-8, so the first three
    // characters take five bytes. Cutting after three bytes would split it.
    EXPECT_EQ(colorBlindTag("Jo\u2019s Crew"), "Jo\u2019.");
    EXPECT_EQ(colorBlindTag("Al"), "Al.");
    EXPECT_EQ(colorBlindTag(""), ".");
}

// Turn 3 is late enough for a find to be revealed; the next test shows that turn 2 is not. A
// reveal uses up its stashFound flag, so the same find is not announced again.
TEST_F(Colouring, StashStepShowsTheFoundAndHidesTheRest) {
    game.turn = 3;
    game.club(2).stash = {2, 4};
    game.club(3).stashShown = true;  // seen by a snoop this month
    game.player().stashShown = true;
    game.stashFound[2] = true;
    const auto reveals = colorSquares(game);
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_EQ(reveals[0].club, 2);
    EXPECT_EQ(
        reveals[0].message,
        "You've discovered a stash in Franklin Square.\n\nRaid it before they get a chance to move it!");
    EXPECT_TRUE(game.club(2).stashShown);
    EXPECT_FALSE(game.club(3).stashShown);
    EXPECT_TRUE(game.player().stashShown);
    EXPECT_FALSE(game.stashFound[2]);

    // The colour-blind switch leaves the icons as they are.
    toggleColorBlind(game);
    EXPECT_TRUE(game.club(2).stashShown);
}

// In both cases no reveal comes back. In turn 2 the flag is cleared all the same, so the find does
// not wait for a later turn, and an icon already showing stays. In turn 8 the club has an entry in
// deadGangs, and its find shows no icon.
TEST_F(Colouring, EarlyOrDeadFindsShowNothingAndKeepTheIcon) {
    game.turn = 2;
    game.club(2).stashShown = true;
    game.stashFound[2] = true;
    EXPECT_TRUE(colorSquares(game).empty());
    EXPECT_FALSE(game.stashFound[2]);
    EXPECT_TRUE(game.club(2).stashShown);

    game.turn = 8;
    game.deadGangs[3] = 5;
    game.stashFound[3] = true;
    EXPECT_TRUE(colorSquares(game).empty());
    EXPECT_FALSE(game.club(3).stashShown);
}

TEST_F(Colouring, MarkersShowTheTopOfficerTheCountAndTheHustle) {
    // Capacity 4 (Winchester): the cap is 24, not 32.
    const Square winchester{3, 1};
    ASSERT_EQ(game.grid.at(winchester).capacity, 4);
    put(1, winchester, Job::Deal, Rank::Lieutenant, 10);
    put(1, winchester, Job::Deal, Rank::Captain, 10);
    Soldier& third = put(1, winchester, Job::Deal, Rank::Scout, 4);
    put(1, winchester, Job::Snoop, Rank::Scout, 9);
    Markers m = markersOf(game, winchester);
    EXPECT_EQ(m.star, Rank::Captain);
    EXPECT_EQ(m.count, 4);
    // The dealers add up to 10 + 10 + 4 = 24. The snoop's 9 is left out of the hustle, although he
    // is one of the four counted.
    EXPECT_EQ(m.hustle, 24);
    EXPECT_EQ(m.cap, 24);
    EXPECT_EQ(m.mark, HustleMark::Full);
    third.hustle = 5;
    // One point either side of the cap turns the mark: 25 is over and 23 is under, while exactly
    // 24 is full.
    EXPECT_EQ(markersOf(game, winchester).mark, HustleMark::Over);
    third.hustle = 3;
    EXPECT_EQ(markersOf(game, winchester).mark, HustleMark::Under);

    const Square lorman{1, 1};
    put(1, lorman, Job::Protect, Rank::Lieutenant);
    put(1, lorman, Job::Protect, Rank::Lieutenant);
    m = markersOf(game, lorman);
    EXPECT_EQ(m.star, Rank::Lieutenant);
    EXPECT_EQ(m.mark, HustleMark::None);  // nobody deals, though soldiers stand there

    put(1, {2, 1}, Job::Deal);
    // The star stays empty when nobody above scout stands on the square.
    EXPECT_FALSE(markersOf(game, {2, 1}).star);
    EXPECT_EQ(markersOf(game, {5, 5}).count, 0);
}

}  // namespace
}  // namespace dm
