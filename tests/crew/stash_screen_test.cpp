// The stash on the map by taps: "Move Stash" and the square that takes it, the advice after a real
// move, and a rival's stash found by a snoop.
#include <gtest/gtest.h>

#include "tests/crew/crew_screen.h"

namespace dm::testing {
namespace {

TEST(StashScreen, MoveStashTakesTheNextSquareThatNoSingleRivalHolds) {
    CrewScreen c;
    Game& game = c.game();
    game.tips.setFlag(25, 0);  // the advice follows a real move
    const Square before = game.player().stash;
    // A square one rival held at the last colouring refuses the stash.
    Square rivals{};
    for (const Region& r : game.grid.regions())
        if (r.controller > playerClub) rivals = r.square;
    ASSERT_TRUE(rivals.onMap());
    const Square target = c.emptySquare();

    c.tap("turnButton.png");
    c.tap("Move Stash");
    EXPECT_TRUE(c.popups().empty());
    EXPECT_TRUE(c.driver().shows("Placing Stash"));
    c.stage().hooks.activateRegion(rivals);
    EXPECT_TRUE(game.month.movingStash);
    EXPECT_EQ(game.player().stash, before);
    EXPECT_TRUE(c.popups().empty());

    c.stage().hooks.activateRegion(target);
    EXPECT_FALSE(game.month.movingStash);
    EXPECT_EQ(game.player().stash, target);
    EXPECT_FALSE(c.driver().shows("Placing Stash"));
    // The advice shows once, after the move, where it is seen.
    EXPECT_EQ(c.popups(), (Kinds{"message"}));
    c.closeTop();

    // Leaving the mode by a footer button moves nothing and gives no advice.
    c.tap("turnButton.png");
    c.tap("Move Stash");
    c.tap("crewButton.png");
    EXPECT_FALSE(game.month.movingStash);
    EXPECT_EQ(game.player().stash, target);
    EXPECT_EQ(c.popups(), (Kinds{"crew"}));
    EXPECT_TRUE(c.driver().shows("Crew"));
}

TEST(StashScreen, ASnoopFindsTheRivalStashesOnHisSquareFromTheThirdMonth) {
    for (const int turn : {2, 3}) {
        SCOPED_TRACE(turn);
        CrewScreen c;
        Game& game = c.game();
        game.turn = turn;
        const Square sq = c.emptySquare();
        game.club(2).stash = sq;
        game.club(3).stash = sq;
        Soldier& s = c.named(c.crew().count(), "Sneaky Pete Lookabout");
        game.moveSoldier(playerClub, s, {});
        s.job = Job::Idle;
        c.openRegion(sq);
        c.tap("Add Scout");
        c.tap("Sneaky Pete Lookabout");
        c.tap("Snoop");
        const bool found = turn > 2;
        EXPECT_EQ(game.club(2).stashShown, found);
        EXPECT_EQ(game.club(3).stashShown, found);
        EXPECT_EQ(c.driver().shows("stash2.png"), found);
        EXPECT_EQ(c.driver().shows("stash3.png"), found);
        // Two stashes, one message.
        EXPECT_EQ(c.popups(), found ? (Kinds{"region", "message"}) : (Kinds{"region"}));
        EXPECT_EQ(c.driver().shows("You've discovered a stash in " + game.grid.at(sq).name +
                                   ".\n\nRaid it before they get a chance to move it!"),
                  found);
    }
}

}  // namespace
}  // namespace dm::testing
