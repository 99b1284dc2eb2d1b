#include "game/rivals/rules/reinforcements.h"

#include <stdexcept>

#include "game/rivals/rules/stash_moves.h"
#include "tests/rivals/fixture.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using testing::join;

TEST(StashMoves, ARivalMovesWhenUnsafeToTheBestSquareFirstFoundOnTies) {
    Game game;
    testing::blankMap(game, 2, 2);
    game.turn = 5;
    testing::hold(game, {1, 1}, 2);
    testing::hold(game, {2, 2}, 3);
    Club& safe = game.club(2);
    safe.stash = {1, 1};
    safe.stashShown = true;
    Club& robbed = game.club(3);
    robbed.stash = {2, 2};
    robbed.lostStash = true;
    robbed.stashShown = true;
    Club& unlucky = game.club(4);
    unlucky.stash = {1, 2};
    // Club 2 keeps its stash on a 2; club 3, robbed, scores 6, 1, 6 and 10 + 1 + 1 - 5 on its own
    // square, which wins again; club 4 moves on a 1 and ties (1,1) with (2,1): the first wins.
    game.dice.script({2, 3, 6, 1, 6, 1, 1, 3, 6, 3, 1});
    AImoveStash(game);
    EXPECT_FALSE(game.dice.scripted());
    EXPECT_EQ(safe.stash, (Square{1, 1}));
    EXPECT_TRUE(safe.stashShown);
    EXPECT_EQ(robbed.stash, (Square{2, 2}));
    EXPECT_FALSE(robbed.lostStash);
    EXPECT_FALSE(robbed.stashShown);
    EXPECT_EQ(unlucky.stash, (Square{1, 1}));
}

TEST(StashMoves, EveryRivalMovesInTheFirstTwoMonthsAndOnSquaresItNoLongerHoldsAlone) {
    Game game;
    testing::blankMap(game, 1, 1);
    testing::hold(game, {1, 1}, 2);
    for (int g = 2; g <= clubCount; ++g) game.club(g).stash = {1, 1};
    game.deadGangs[4] = 3;  // eliminated: it holds nothing and moves every month
    game.turn = 2;
    // Each: the die, then the one square's roll; at 1 + 10 - 5 (or 1 - 5) the square is kept
    // only where it scores above 0.
    game.dice.script({4, 1, 4, 6, 4, 6});
    AImoveStash(game);
    EXPECT_EQ(game.club(2).stash, (Square{1, 1}));
    EXPECT_EQ(game.club(3).stash, (Square{1, 1}));
    EXPECT_FALSE(game.club(4).stashShown);
    game.turn = 3;
    game.dice.script({4, 4, 6, 4, 6});  // club 2 holds its square alone and keeps it without a roll
    AImoveStash(game);
    EXPECT_FALSE(game.dice.scripted());
}

class Recruiting : public ::testing::Test {
  protected:
    Recruiting() {
        for (int g = 2; g <= clubCount; ++g) join(game, g, "Boss", Rank::Captain).respect = 1;
    }
    void respect(int g, int scouts, const Fraction& each) {
        for (int i = 0; i < scouts; ++i) join(game, g, "Scout").respect = each;
    }
    Game game;
};

TEST_F(Recruiting, RespectAboveTwoBringsOneRecruitAndAboveFiveTwo) {
    respect(2, 2, 5);  // exactly 5: one
    game.dice.script({180});
    AIrecruit(game);
    ASSERT_EQ(game.club(2).soldiers.count(), 4);
    const Soldier& recruit = game.club(2).soldiers.at(4);
    EXPECT_EQ(recruit.age, 180);
    EXPECT_EQ(recruit.rank, Rank::Scout);
    EXPECT_EQ(recruit.job, Job::Idle);
    EXPECT_FALSE(recruit.onMap());
    EXPECT_EQ(recruit.index, 4);
    EXPECT_EQ(game.club(3).soldiers.count(), 1);  // only a captain: average 0

    Game exact;
    join(exact, 2, "Boss", Rank::Captain);
    join(exact, 2, "Scout").respect = 2;
    AIrecruit(exact);
    EXPECT_EQ(exact.club(2).soldiers.count(), 2);
}

TEST_F(Recruiting, AgesGoByCityAndClub) {
    struct Case {
        City city;
        int club, lo, hi;
    };
    for (const Case& c : {Case{City::Baltimore, 3, 180, 230}, Case{City::Albuquerque, 2, 216, 312},
                          Case{City::Chicago, 3, 264, 420}, Case{City::Chicago, 4, 216, 312}}) {
        auto recruitAged = [&](int age) {
            Game g(c.city);
            join(g, c.club, "Boss", Rank::Captain);
            join(g, c.club, "Scout").respect = 6;
            g.dice.script({age});
            AIrecruit(g);
            return g.club(c.club).soldiers.at(3).age;
        };
        EXPECT_EQ(recruitAged(c.lo), c.lo);
        EXPECT_EQ(recruitAged(c.hi), c.hi);
        EXPECT_THROW(recruitAged(c.lo - 1), std::logic_error);
        EXPECT_THROW(recruitAged(c.hi + 1), std::logic_error);
    }
}

TEST_F(Recruiting, TooFewOfficersPromoteTheOldestOfTheBestHustlers) {
    join(game, 2, "Lt", Rank::Lieutenant).respect = 2;
    respect(2, 11, 2);  // 13 soldiers, 2 officers: 12 < 13
    Roster& r = game.club(2).soldiers;
    r.forEach([](Soldier& s) { s.hustle = 5; });
    r.at(5).hustle = r.at(7).hustle = r.at(9).hustle = 8;
    r.at(5).age = 250;
    r.at(7).age = 260;
    r.at(9).age = 260;
    r.at(2).age = 900;  // the lieutenant is no scout
    AIrecruit(game);
    EXPECT_EQ(r.at(7).rank, Rank::Lieutenant);
    EXPECT_EQ(r.at(9).rank, Rank::Scout);
    EXPECT_EQ(game.club(2).lieutenantCount(), 3);

    r.at(7).rank = Rank::Scout;
    game.removeSoldier(2, r.at(13));  // 12 soldiers, 2 officers: 12 is not below 12
    AIrecruit(game);
    EXPECT_EQ(game.club(2).lieutenantCount(), 2);
}

class Buying : public ::testing::Test {
  protected:
    Soldier& armed(int g, std::string name, Job job, Weapon weapon = Weapon::Knife) {
        Soldier& s = join(game, g, std::move(name), Rank::Scout, job);
        s.weapon = weapon;
        return s;
    }
    Game game;
};

TEST_F(Buying, StockGoesLastRecruitsFirstAndEachClubTriesOneBatch) {
    Club& c = game.club(2);
    c.cash = 2401;
    c.large = 1;
    Soldier& first = armed(2, "First", Job::Raid);
    Soldier& second = armed(2, "Second", Job::Raid);
    Soldier& dealer = armed(2, "Dealer", Job::Deal);
    // Club 2's street batch: two large arms at $1,200; club 3's one small; club 4's heavy.
    game.dice.script({2, 7, 1, 1, 1, 1, 10, 10, 4});
    AIbuyGuns(game);
    EXPECT_FALSE(game.dice.scripted());
    EXPECT_EQ(dealer.weapon, Weapon::LargeArms);  // from stock
    EXPECT_EQ(second.weapon, Weapon::LargeArms);  // bought, then issued
    EXPECT_EQ(first.weapon, Weapon::LargeArms);   // the rest of the batch
    EXPECT_EQ(c.large, 0);
    EXPECT_EQ(c.cash, 1);
    // The last draw stays as the player's offer, unbought.
    EXPECT_EQ(game.gunOffer, (GunOffer{Weapon::HeavyArms, 13, 2600, 0}));
}

TEST_F(Buying, ExactlyThePriceIsNotEnoughAndThereIsNoSecondTry) {
    Club& c = game.club(2);
    c.cash = 2400;
    Soldier& first = armed(2, "First", Job::Raid);
    armed(2, "Second", Job::Raid);
    game.dice.script({2, 7, 1, 1, 1, 1, 1, 1, 1});
    AIbuyGuns(game);
    EXPECT_EQ(c.cash, 2400);
    EXPECT_EQ(c.large, 0);
    EXPECT_EQ(first.weapon, Weapon::Knife);
}

TEST_F(Buying, ADealerWhoBuysHeavyArmsKeepsHisGunWhenTheStockAllowsHimNothingBetter) {
    Club& c = game.club(3);
    c.cash = 100000;
    Soldier& raider = armed(3, "Raider", Job::Raid);
    Soldier& dealer = armed(3, "Dealer", Job::Deal, Weapon::SmallArms);
    game.dice.script({1, 1, 1, 10, 10, 1, 1, 1, 1});  // club 3: thirteen heavy arms at $2,000
    AIbuyGuns(game);
    EXPECT_EQ(dealer.weapon, Weapon::SmallArms);  // the buyer, but never heavy arms for a dealer
    EXPECT_EQ(raider.weapon, Weapon::HeavyArms);
    EXPECT_EQ(c.heavy, 12);
    EXPECT_EQ(c.cash, 100000 - 13 * 2000);
}

}  // namespace
}  // namespace dm
