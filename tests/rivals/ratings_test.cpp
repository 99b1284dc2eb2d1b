#include "game/rivals/rules/ratings.h"

#include "game/crew/rules/colouring.h"
#include "tests/rivals/fixture.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using testing::join;

/// A 3 by 3 map, x across and y down, with capacities
///     1 2 1
///     3 4 1
///     1 2 2
/// Club 2 deals alone on (2,1), (2,2) and (3,2); club 3 on (1,2) with two dealers; the player
/// and club 3 share (3,3).
class Ratings : public ::testing::Test {
  protected:
    Ratings() {
        testing::blankMap(game, 3, 3);
        const int capacity[3][3] = {{1, 2, 1}, {3, 4, 1}, {1, 2, 2}};  // [y][x]
        for (Region& r : game.grid.regions()) r.capacity = capacity[r.square.y - 1][r.square.x - 1];
        for (Square s : {Square{2, 1}, Square{2, 2}, Square{3, 2}}) dealer(2, s, 3);
        dealer(3, {1, 2}, 4);
        dealer(3, {1, 2}, 4);
        dealer(3, {3, 3}, 2);
        dealer(playerClub, {3, 3}, 5);
        recolorSquares(game);
    }
    Soldier& dealer(int club, Square s, int brutality) {
        Soldier& d = join(game, club, "Dealer", Rank::Scout, Job::Deal, s);
        d.brutality = brutality;
        d.hustle = 11 - brutality;
        return d;
    }
    double deal(Square s, int personality) {
        game.club(2).personality = personality;
        return AIdealRating(game, s, 2).rating;
    }
    AIoption fight(Square s, int personality, std::vector<int> rolls) {
        game.club(2).personality = personality;
        game.dice.script(std::move(rolls));
        const AIoption o = AIfightRating(game, s, 2);
        EXPECT_FALSE(game.dice.scripted());
        return o;
    }
    Game game;
};

TEST_F(Ratings, DealRatingsByPersonality) {
    struct Case {
        Square square;
        double p1, p2, p3;
    };
    for (const Case& c : {
             Case{{2, 3}, 5, 5, 6},     // borders its own square
             Case{{1, 1}, 3, 3, 5},     // borders its own and club 3's
             Case{{2, 2}, 15, 15, 16},  // its own, beside two more of its own and one of club 3's
             Case{{1, 2}, 5, 5, 6},     // club 3's two dealers crowd it
             Case{{3, 3}, 3, 3, 4},     // contested by two others, one dealer each
             Case{{3, 1}, 7, 7, 8},     // a corner between two of its own
         }) {
        EXPECT_EQ(deal(c.square, 1), c.p1) << c.square.x << "," << c.square.y;
        EXPECT_EQ(deal(c.square, 2), c.p2) << c.square.x << "," << c.square.y;
        EXPECT_EQ(deal(c.square, 3), c.p3) << c.square.x << "," << c.square.y;
    }
}

TEST_F(Ratings, ThirdCityRivalsGoAfterTheirTargetClub) {
    game.city = City::Chicago;
    // Personality 4 hunts club 3 (4 - 3 = 1); 6 hunts the player (6 - 1 = 5); nobody's squares +3.
    EXPECT_EQ(deal({1, 2}, 4), 4 + 4 + 4 - 2);
    EXPECT_EQ(deal({1, 2}, 6), 4 + 0 + 4 - 2);
    EXPECT_EQ(deal({3, 3}, 4), 2 + 3 + 4 - 2);
    EXPECT_EQ(deal({2, 2}, 5), 6 + 0 + 10);
}

TEST_F(Ratings, GuardingItsOwnSquare) {
    // (2,2), capacity 4: two of its own neighbours and one of club 3's, (2 + 2) x 2.5 = 10.
    EXPECT_EQ(fight({2, 2}, 1, {3}).rating, 10 + 1);
    EXPECT_EQ(fight({2, 2}, 2, {4}).rating, 10);
    EXPECT_EQ(fight({2, 2}, 3, {4}).rating, 10 - 10 + 2 + 5);
    const AIoption p4 = fight({2, 2}, 4, {5, 0});
    EXPECT_EQ(p4.rating, 10 - 5);
    EXPECT_EQ(p4.job, Job::Protect);
    // (3,2), capacity 1: one own neighbour.
    EXPECT_EQ(fight({3, 2}, 2, {0}).rating, 1);
}

TEST_F(Ratings, RaidingWhereItsLastPlanSentADealer) {
    // Club 2 (three soldiers) planned a dealer on club 3's (1,2), capacity 3, where club 3 has two
    // dealers: 5, +1 for its own neighbour, + r, + 1 again; two dealers are more than 3/4 and 3/3.
    game.club(2).soldiers.plan(1) = {Job::Deal, {1, 2}};
    const AIoption p1 = fight({1, 2}, 1, {2, 0});
    EXPECT_EQ(p1.rating, 5 + 1 + 2 + 1 - 5);
    EXPECT_EQ(p1.job, Job::Raid);
    EXPECT_EQ(fight({1, 2}, 2, {1}).rating, 5 + 1 - 5);
    EXPECT_EQ(fight({1, 2}, 3, {3, 1}).rating, 5 + 1 + 3 + 1 - 10 + 2 + 1);
    EXPECT_EQ(fight({1, 2}, 5, {0, 2}).rating, 5 + 1 + 0 + 1 - 10);
    // A bigger club takes no size penalty.
    for (int i = 0; i < 6; ++i) join(game, 2, "Spare");
    EXPECT_EQ(fight({1, 2}, 2, {0}).rating, 5 + 1);
}

TEST_F(Ratings, ElsewhereAFightIsAPoorProtectOrARareRaid) {
    const AIoption plain = fight({1, 1}, 1, {1, 4});
    EXPECT_EQ(plain.rating, -20 + 5);
    EXPECT_EQ(plain.job, Job::Protect);
    // Club 3's (1,2) borders club 2: personality 3 raids on a 1, less 10 for the crowd.
    const AIoption raid = fight({1, 2}, 3, {1, 0});
    EXPECT_EQ(raid.rating, 7 - 10 + 2);
    EXPECT_EQ(raid.job, Job::Raid);
    EXPECT_EQ(fight({1, 2}, 3, {2, 0}).job, Job::Protect);
    EXPECT_EQ(fight({1, 2}, 2, {1, 0}).rating, -20);
    // The contested (3,3) has no single holder to raid.
    EXPECT_EQ(fight({3, 3}, 3, {1, 2}).rating, -20 + 2 + 2);
}

TEST_F(Ratings, Measures) {
    EXPECT_EQ(countDealers(game, {1, 2}, 3), 2);
    EXPECT_EQ(dealerPower(game, {1, 2}, 3), 2 * (4 + 2));
    Soldier& away = join(game, 2, "Away", Rank::Scout, Job::Recover);
    away.brutality = 7;
    away.edge = 1.5_exact;
    away.weapon = Weapon::LargeArms;
    EXPECT_EQ(gangPower(game, 2), 3 * 5 + 16);
    EXPECT_EQ(heldCapacity(game, 2), 2 + 4 + 1);
    EXPECT_EQ(heldCapacity(game, 4), 0);

    // Planned: club 2's first dealer to deal on (3,3) beside the player's and club 3's dealers
    // (hustle 6 and 9, counted at half), the others waiting where they stand.
    game.club(2).soldiers.plan(1) = {Job::Deal, {3, 3}};
    EXPECT_EQ(plannedHustle(game, 2, {3, 3}, 2), 8 + 8 + 4.5 + 3);
    EXPECT_TRUE(hasPlannedDealer(game, {3, 3}, 2));
    EXPECT_FALSE(hasPlannedRaider(game, {3, 3}, 2));
    EXPECT_EQ(plannedPower(game, {3, 3}, 2), 5);
    EXPECT_EQ(plannedPower(game, {2, 2}, 2), 5);  // the second dealer still stands there
    EXPECT_EQ(plannedPower(game, {2, 1}, 2), 0);

    EXPECT_TRUE(underHustleCap(7.5, 1));
    EXPECT_FALSE(underHustleCap(8, 1));
    EXPECT_FALSE(underHustleCap(16, 2));
    EXPECT_TRUE(underHustleCap(23.5, 4));
    EXPECT_FALSE(underHustleCap(1, 5));
}

}  // namespace
}  // namespace dm
