/*
 * Runs the month's bandit raid against a small player club and checks whether they come, whether
 * they are held off and what is lost. Every test goes through raid, which scripts the dice in the
 * order drawn: the odds, a second die where 1 lets them come and 2 does not, then their strength
 * and one roll for each defender. It also checks that no roll is left and that the month is marked
 * as checked, even when nobody comes.
 */
#include "game/rivals/rules/bandits.h"

#include "tests/rivals/fixture.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using testing::join;

class Bandits : public ::testing::Test {
  protected:
    Bandits() {
        game.turn = 10;
        game.player().stash = stash;
        game.player().stashShown = true;
        join(game, playerClub, "Boss", Rank::Captain);
        lieutenant = &join(game, playerClub, "Lt", Rank::Lieutenant, Job::Prison);
    }
    BanditRaid raid(std::vector<int> rolls) {
        game.dice.script(std::move(rolls));
        const BanditRaid r = banditRaid(game);
        EXPECT_FALSE(game.dice.scripted());
        EXPECT_TRUE(game.month.checkedBandits);
        return r;
    }
    static constexpr Square stash{2, 2};
    Game game;
    Soldier* lieutenant;
};

TEST_F(Bandits, TheyComeOnlyFromTurnTenWithALieutenantAndTheDiceRight) {
    // A new game's stash counts as moved a month ago: the odds die must show 1.
    EXPECT_FALSE(raid({2, 1}).came);
    EXPECT_FALSE(raid({1, 2}).came);
    game.turn = 9;
    EXPECT_FALSE(raid({1, 1}).came);
    game.turn = 10;
    // After ten months an odds die of 10 still passes. A move this month counts as 5, so there 5
    // passes and 6 fails.
    game.stashMovement.fill(0);  // ten months without a move
    EXPECT_TRUE(raid({10, 1, 100}).came);
    game.stashMovement = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // moved this month: still tried, at 5
    EXPECT_TRUE(raid({5, 1, 100}).came);
    EXPECT_FALSE(raid({6, 1}).came);

    lieutenant->rank = Rank::Scout;
    EXPECT_FALSE(raid({1, 1}).came);
}

TEST_F(Bandits, ASnitchingLieutenantBringsThemWhateverTheOddsDie) {
    lieutenant->respect = 2;
    EXPECT_TRUE(raid({10, 1, 100}).came);
    // Above 2 the odds die counts again: the stash moved one month ago, so 10 is too high.
    lieutenant->respect = 2.5_exact;
    EXPECT_FALSE(raid({10, 1}).came);
}

TEST_F(Bandits, TheSoldiersOnTheStashHoldThemOffOnAnEqualFight) {
    for (int brutality : {5, 3})
        join(game, playerClub, "Guard", Rank::Scout, Job::Deal, stash).brutality = brutality;
    // He stands off the stash square, so his 10 adds nothing and no roll is scripted for him.
    join(game, playerClub, "Away", Rank::Scout, Job::Deal, {1, 1}).brutality = 10;
    // Strength 20 against (5 + 2 + 4) + (3 + 2 + 4).
    const BanditRaid held = raid({1, 1, 20, 4, 4});
    EXPECT_TRUE(held.heldOff);
    EXPECT_EQ(held.defence, 20);
    EXPECT_TRUE(held.capture.captures.empty());
    EXPECT_EQ(game.player().cash, 1000);

    const BanditRaid lost = raid({1, 1, 21, 4, 4});
    EXPECT_TRUE(lost.came);
    EXPECT_FALSE(lost.heldOff);
    ASSERT_EQ(lost.capture.captures.size(), 1u);
    EXPECT_EQ(lost.capture.captures[0].taker, banditClub);
    EXPECT_EQ(lost.capture.captures[0].victim, playerClub);
    EXPECT_TRUE(game.player().lostStash);
}

TEST_F(Bandits, AnUndefendedStashAlwaysFalls) {
    const BanditRaid r = raid({1, 1, 20});
    EXPECT_EQ(r.defence, 0);
    EXPECT_EQ(r.capture.captures.size(), 1u);
}

}  // namespace
}  // namespace dm
