/*
 * Checks the stash rules directly on a Game, with no screen between. The fixture gives three
 * squares the controllers 2, 1 and 0 and begins a move, so a StashMove test starts with the mode
 * on; placeStash or endStashMove then ends it. The later tests cover which stashes come to light
 * and how cash becomes points.
 */
#include "game/crew/rules/stash.h"

#include <gtest/gtest.h>

#include "game/crew/rules/colouring.h"

namespace dm {
namespace {

class StashMove : public ::testing::Test {
  protected:
    Game game{City::Baltimore};
    void SetUp() override {
        game.grid.at(1, 1).controller = 2;
        game.grid.at(2, 2).controller = 1;
        game.grid.at(3, 3).controller = 0;
        game.player().stash = {5, 5};
        game.player().cash = 1234567;
        beginStashMove(game);
    }
};

TEST_F(StashMove, TheMonthCountsAsAMoveOnceCounted) {
    EXPECT_TRUE(game.month.movingStash);
    // Beginning a move only sets the flag; the count rises when countStashMove runs.
    EXPECT_EQ(game.stashMovement[1], 0);
    countStashMove(game);
    EXPECT_EQ(game.stashMovement[1], 1);
}

TEST_F(StashMove, NotOntoASquareARivalHolds) {
    EXPECT_FALSE(placeStash(game, {1, 1}));
    EXPECT_TRUE(game.month.movingStash);
    EXPECT_EQ(game.player().stash, (Square{5, 5}));
    for (Square s : {Square{2, 2}, Square{3, 3}}) {
        // A successful placement clears the mode, so each round has to begin it again.
        beginStashMove(game);
        const auto end = placeStash(game, s);
        ASSERT_TRUE(end);
        EXPECT_EQ(game.player().stash, s);
        EXPECT_FALSE(game.month.movingStash);
        // 1234567 / 500 is 2469.13, cut to 2,469.
        EXPECT_EQ(end->score, "2,469 pts");
        EXPECT_FALSE(game.player().stashShown);  // the icon moves, hidden until turn 3
    }
}

TEST_F(StashMove, TheAdviceFollowsAMoveOnceTheHintWasSeen) {
    EXPECT_FALSE(placeStash(game, {3, 3})->tip);  // the hint on moving it not shown yet
    game.tips.mark(Tip::MoveStashFromTurn);
    beginStashMove(game);
    EXPECT_FALSE(endStashMove(game).tip);  // leaving by a footer button moves nothing and says nothing
    EXPECT_FALSE(game.tips.seen(Tip::MoveStashOften));
    EXPECT_EQ(game.player().stash, (Square{3, 3}));
    beginStashMove(game);
    EXPECT_EQ(placeStash(game, {2, 2})->tip, moveStashAdvice);
    beginStashMove(game);
    // Like the first placement this is a real move, but the advice was given one move earlier and
    // is not repeated.
    EXPECT_FALSE(placeStash(game, {3, 3})->tip);
}

TEST(ShowStash, RivalsFromTurnThreeWhileAlive) {
    Game game(City::Baltimore);
    game.club(2).stash = {4, 4};
    game.club(3).stash = {4, 4};
    game.turn = 2;
    EXPECT_TRUE(snoopStashes(game, {4, 4}).empty());
    EXPECT_FALSE(game.club(2).stashShown);
    EXPECT_FALSE(showStash(game, 1));  // the player's own: no announcement
    EXPECT_TRUE(game.player().stashShown);

    game.turn = 3;
    const auto both = snoopStashes(game, {4, 4});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].club, 2);
    EXPECT_EQ(both[1].club, 3);
    EXPECT_TRUE(game.club(3).stashShown);
    EXPECT_TRUE(snoopStashes(game, {1, 1}).empty());

    // A nonzero entry here keeps club 4 hidden, though the turn is late enough.
    game.deadGangs[4] = 2;
    game.club(4).stash = {4, 4};
    EXPECT_FALSE(showStash(game, 4));
    EXPECT_FALSE(game.club(4).stashShown);
}

TEST(ScoreText, APointPerFiveHundredDollars) {
    EXPECT_EQ(scoreText(0), "0 pts");
    EXPECT_EQ(scoreText(499), "0 pts");
    EXPECT_EQ(scoreText(500000), "1,000 pts");
    // The division rounds down: -1 / 500 gives -1, where truncation would give 0.
    EXPECT_EQ(scoreText(-1), "-1 pts");
}

}  // namespace
}  // namespace dm
