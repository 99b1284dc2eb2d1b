/*
 * Checks the month's books and what they do to the soldiers. settleMonth rolls heat and stash
 * finds, turns the hustle on each square into takings, splits these into product cost, crew pay
 * and profit, and moves the clubs' cash. The average pay then decides how respect changes and who
 * leaves, which is the work of updateRespect. Later tests call updateRespect and raiseHeat
 * directly, to reach one pay band or one roll at a time. Respect is kept as an exact fraction, and
 * several tests sit right on an edge where a binary sum would fall on the wrong side.
 */
#include "game/turn/rules/earnings.h"

#include <gtest/gtest.h>

#include "game/turn/rules/heat.h"
#include "game/turn/rules/respect.h"
#include "tests/support/exact.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

TEST(SettleMonth, ASquarePastItsCapPaysItsCeilingAndTheCrewSharesIt) {
    Game game(City::Baltimore, 1);
    game.difficulty = 2;
    Region& lorman = game.grid.at(1, 1);
    lorman.capacity = 1;
    // With 0 the new turf cut is gone, so only the cap limits the takings.
    lorman.newTurf[playerClub] = 0;
    Soldier& captain =
        enlist(game, 1, {.name = "Boss", .rank = Rank::Captain, .job = Job::Protect, .square = {1, 1}});
    Soldier& first = enlist(game, 1, {.name = "A", .job = Job::Deal, .square = {1, 1}, .hustle = 5});
    Soldier& second =
        enlist(game, 1, {.name = "B", .job = Job::Deal, .square = {1, 1}, .cunning = 3, .hustle = 5});
    game.club(3).stash = {1, 1};
    game.club(2).stash = {2, 2};
    // Heat of the two dealers, then the stash roll at the player's first dealer.
    game.dice.script({5, 4, 1});

    const Accounts a = settleMonth(game);

    EXPECT_EQ(first.heat, 1);
    EXPECT_EQ(second.heat, 1);
    EXPECT_TRUE(game.stashFound[3]);
    EXPECT_FALSE(game.stashFound[2]);
    ASSERT_EQ(a.regions.size(), 1u);
    EXPECT_DOUBLE_EQ(a.regions[0].amount.value(), 5000);  // 500 a point for 10 points
    EXPECT_EQ(a.regions[0].header, "Lorman ($)");
    ASSERT_EQ(a.regions[0].lines.size(), 2u);
    EXPECT_EQ(a.regions[0].lines[0].text, "$5,000 / $5,000");
    // Ten points pass the cap of 8, so the ceiling of 5,000 is spread over them, 500 each.
    EXPECT_EQ(a.regions[0].lines[1].text, "Hustle:      10 /8");
    EXPECT_EQ(a.earningsText, "$5,000");
    // A quarter of the takings goes on product. Of the 3,750 left, 60 % is crew pay and 40 %
    // profit: 2,250 and 1,500.
    EXPECT_EQ(a.productCostText, "$1,250");
    EXPECT_EQ(a.payCrewText, "$2,250");
    EXPECT_EQ(a.profitText, "$1,500");
    // Shared by three: the protecting captain counts as well as the two dealers.
    EXPECT_EQ(a.avgPay, 750);
    EXPECT_EQ(a.paySummary, "Avg Crew Pay:    $ 750\nClub Respect is falling");
    // The club started with 1,000, to which the profit is added.
    EXPECT_EQ(game.player().cash, 2500);
    EXPECT_EQ(game.earnEstimate[1], 1500);
    EXPECT_EQ(game.totals.drugsSold, 5000);
    // The lowest band less cunning over ten; the captain's respect never moves.
    EXPECT_EQ(first.respect, 6 - 0.5_exact - 0.5_exact);
    EXPECT_EQ(second.respect, 6 - 0.5_exact - 0.3_exact);
    EXPECT_EQ(captain.respect, 6);
    // Rivals without soldiers earn nothing and keep their cash.
    EXPECT_EQ(game.club(2).cash, 1000);
    EXPECT_EQ(game.earnEstimate[2], 0);
}

TEST(SettleMonth, NewTurfALoneWeakLieutenantAndARivalCutTheTakings) {
    Game game(City::Baltimore, 1);
    game.difficulty = 2;
    game.grid.at(2, 2).newTurf[playerClub] = 0;  // nobody of the player deals there
    game.grid.at(1, 2).newTurf[2] = 0;
    Soldier& dealer = enlist(game, 1, {.job = Job::Deal, .square = {1, 2}, .age = 200, .hustle = 6});
    enlist(game, 1, {.rank = Rank::Lieutenant, .job = Job::Protect, .square = {1, 2}, .respect = 5});
    enlist(game, 2, {.job = Job::Deal, .square = {1, 2}, .hustle = 4});
    game.dice.script({10, 1, 2});  // young dealer's heat +2, rival's none, no stash roll hit

    const Accounts a = settleMonth(game);

    EXPECT_EQ(dealer.heat, 2);
    ASSERT_EQ(a.regions.size(), 1u);
    const RegionEarnings& mosher = a.regions[0];
    // 875 a point; 40 % on new turf; 94 % under a lieutenant of respect 5.
    EXPECT_NEAR(mosher.amount.value(), 875 * 6 * 0.4 * 0.94, 1e-9);
    std::vector<std::string> lines;
    for (const ReportLine& l : mosher.lines) lines.push_back(l.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"$1,974 / $21,000", "Hustle:      6 /24", "Rival Hustle: 4",
                                               " New Turf: -60%"}));
    // A month of dealing brings the counter down to 1. Where nobody dealt it goes from 0 back to
    // 2, and the turf counts as new again.
    EXPECT_EQ(game.grid.at(1, 2).newTurf[playerClub], 1);
    EXPECT_EQ(game.grid.at(2, 2).newTurf[playerClub], 2);
    // Net 1480.5; the lieutenant's salary comes out of the profit.
    EXPECT_EQ(a.productCostText, "$494");
    // 60 % of 1,480.5 rounds to 888, and the lieutenant's 1,000 comes on top; shared by two, that
    // is 944.
    EXPECT_EQ(a.payCrew, 888 + 1000);
    EXPECT_EQ(a.avgPay, 944);
    EXPECT_EQ(a.profit, 592 - 1000);
    EXPECT_EQ(a.profitText, "$-408");
    // 1,000 at the start less the loss of 408; that the profit share before the salary is also 592
    // is chance.
    EXPECT_EQ(game.player().cash, 592);
    // The rival has no supervision: 90 %.
    EXPECT_DOUBLE_EQ(a.clubs[2].gross.value(), 875 * 4 * 0.9);
    EXPECT_EQ(a.clubs[2].profit, 945);  // 875 x 4 x 0.9 x 0.75 x 0.4
    EXPECT_EQ(game.earnEstimate[2], a.clubs[2].profit);
    EXPECT_EQ(a.clubs[1].salaries, 1000);
    ASSERT_EQ(a.tips.size(), 1u);
    EXPECT_EQ(a.tips[0].tip, 7);
    EXPECT_EQ(a.newTurfRegion, 0u);
}

TEST(SettleMonth, ALossLargerThanTheCashEmptiesIt) {
    Game game(City::Baltimore, 1);
    game.player().cash = 500;
    // He has no job, yet his salary falls due.
    enlist(game, 1, {.rank = Rank::Lieutenant});
    const Accounts a = settleMonth(game);
    EXPECT_EQ(a.avgPay, 1000);  // the salary alone, over the one active soldier
    EXPECT_EQ(a.profit, -1000);
    // 500 less 1,000 stops at 0 instead of going into debt.
    EXPECT_EQ(game.player().cash, 0);
}

TEST(SettleMonth, EveryExactHalfOfADollarRoundsUp) {
    // A capacity 4 square in its second month (70 %), one dealer beside his boss; the boss draws
    // pay too, so two share it. A rival in the same case on another square settles the same.
    struct Case {
        const char* half;  // the amount that is exactly half a dollar
        int hustle;
        Rank boss;
        Fraction bossRespect;
        Money earnings, productCost, payCrew, avgPay, profit;
    };
    // The first row traced: 875 a point x 12 x 0.7 = 7,350, and a quarter of it, 1,837.50, rounds
    // to 1,838. Crew pay is 60 % of the exact 5,512.50, so 3,307.50 and then 3,308; taken from the
    // rounded cost it would be 3,307. Rounding therefore has to come last, and the rounded parts
    // need not add up to the takings: 1,838 + 3,308 + 2,205 = 7,351.
    const Case cases[] = {
        {"product cost 1,837.50", 12, Rank::Captain, 6, 7350, 1838, 3308, 1654, 2205},
        {"average pay 3,307.50", 24, Rank::Captain, 6, 14700, 3675, 6615, 3308, 4410},
        {"profit 1,102.50", 6, Rank::Captain, 6, 3675, 919, 1654, 827, 1103},
        // A lone lieutenant of respect 4.5 keeps 93.5 %, and draws his $1,000.
        {"earnings 13,744.50", 24, Rank::Lieutenant, 4.5_exact, 13745, 3436, 7185, 3593, 3123},
    };
    for (const Case& c : cases) {
        Game game(City::Baltimore, 1);
        // The rival gets the same setup on a square of its own, so that neither club's hustle
        // weighs on the other's takings.
        for (const int club : {playerClub, 3}) {
            const Square at{club, 1};
            game.grid.at(at).capacity = 4;
            game.grid.at(at).newTurf[static_cast<std::size_t>(club)] = 1;
            enlist(game, club, {.rank = c.boss, .job = Job::Protect, .square = at, .respect = c.bossRespect});
            enlist(game, club, {.job = Job::Deal, .square = at, .hustle = c.hustle});
        }

        const Accounts a = settleMonth(game);

        EXPECT_EQ(a.earnings, c.earnings) << c.half;
        EXPECT_EQ(game.totals.drugsSold, c.earnings) << c.half;
        EXPECT_EQ(a.productCost, c.productCost) << c.half;
        EXPECT_EQ(a.payCrew, c.payCrew) << c.half;
        EXPECT_EQ(a.avgPay, c.avgPay) << c.half;
        EXPECT_EQ(a.profit, c.profit) << c.half;
        EXPECT_EQ(game.player().cash, 1000 + c.profit) << c.half;
        EXPECT_EQ(game.earnEstimate[playerClub], c.profit) << c.half;
        EXPECT_EQ(a.clubs[3].avgPay, c.avgPay) << c.half;
        EXPECT_EQ(game.club(3).cash, 1000 + c.profit) << c.half;
    }
}

TEST(SettleMonth, ALieutenantWhoseRespectCameToSixInTenthsCutsNothing) {
    Fraction respect = 5;
    for (int month = 0; month < 10; ++month) respect += 0.1_exact;  // in binary, a hair below six
    Game game(City::Baltimore, 1);
    game.grid.at(1, 1).capacity = 4;
    game.grid.at(1, 1).newTurf[playerClub] = 0;
    enlist(game, 1, {.rank = Rank::Lieutenant, .job = Job::Protect, .square = {1, 1}, .respect = respect});
    enlist(game, 1, {.job = Job::Deal, .square = {1, 1}, .hustle = 8});
    // 8 points at 875 each, uncut. A hair below six would leave 0.89 + 0.06, so 95 % or 6,650.
    EXPECT_EQ(settleMonth(game).earnings, 7000);
}

/// The finest move of respect: a common grain of its quarters, eighths and tenths.
const Fraction respectStep = Fraction::ratio(1, 40);

// Below six, a lone lieutenant leaves 0.89 plus a hundredth of his respect; from six on nothing is
// cut. The takings therefore jump at six, from about 95 % to the whole, which is why the
// comparison has to be exact.
TEST(SettleMonth, ALoneLieutenantCutsTheTakingsOnlyBelowSixExactly) {
    const struct {
        Fraction respect;
        Money earnings;
    } cases[] = {
        {4.6_exact + 0.6_exact + 0.8_exact, 7000},  // six, which binary sums leave a hair below
        {6 + respectStep, 7000},
        {6 - respectStep, 6648},  // 7,000 x (0.89 + 0.05975)
    };
    for (const auto& c : cases) {
        Game game(City::Baltimore, 1);
        game.grid.at(1, 1).capacity = 4;
        game.grid.at(1, 1).newTurf[playerClub] = 0;
        enlist(game, 1,
               {.rank = Rank::Lieutenant, .job = Job::Protect, .square = {1, 1}, .respect = c.respect});
        enlist(game, 1, {.job = Job::Deal, .square = {1, 1}, .hustle = 8});
        EXPECT_EQ(settleMonth(game).earnings, c.earnings) << c.respect.value();
    }
}

TEST(SettleMonth, AScoutWhoseRespectComesToExactlyOneStays) {
    // The lowest band costs a soldier of cunning 8 half a point and eight tenths.
    Game game(City::Baltimore, 1);
    game.difficulty = 2;
    enlist(game, 1, {.rank = Rank::Captain});
    Soldier& scout = enlist(game, 1, {.cunning = 8, .respect = 2.3_exact});
    const Accounts a = settleMonth(game);
    EXPECT_EQ(scout.respect, 1);
    EXPECT_EQ(scout.job, Job::Idle);
    EXPECT_EQ(a.respect.leavers, 0);
    // Neither the captain nor the scout brings anything in, so the average is 0 and lands in the
    // lowest band.
    EXPECT_EQ(a.paySummary, "Avg Crew Pay:    $ 0\nClub Respect is falling");
}

TEST(UpdateRespect, BelowOneExactlyHeLeavesAndAboveTenHeStopsAtTen) {
    const struct {
        Fraction before;
        Money pay;
        Fraction after;
        bool leaves;
    } cases[] = {
        {2.3_exact, 0, 1, false},  // 2.3 - 0.5 - 0.8
        {2.3_exact + respectStep, 0, 1 + respectStep, false},
        {2.3_exact - respectStep, 0, 1, true},
        {9, 2001, 10, false},
        {9 + respectStep, 2001, 10, false},
        {9 - respectStep, 2001, 10 - respectStep, false},
    };
    for (const auto& c : cases) {
        Game game(City::Baltimore, 1);
        // At difficulty 2 the pay bands have no offset here, so 0 is in the lowest and 2,001 in
        // the highest.
        game.difficulty = 2;
        Soldier& s = enlist(game, 1, {.cunning = 8, .respect = c.before});
        const RespectChange r = updateRespect(game, 1, c.pay);
        EXPECT_EQ(s.respect, c.after) << c.before.value();
        // Respect alone cannot tell a leaver from one who stays: 2.3 and a step less both end at
        // 1. Whether he leaves must be settled before respect is lifted to 1, or the soldier a
        // step below would stay.
        EXPECT_EQ(s.job == Job::Dead, c.leaves) << c.before.value();
        EXPECT_EQ(r.leavers, c.leaves ? 1 : 0) << c.before.value();
    }
}

TEST(UpdateRespect, BandsByAveragePayOffsetByDifficultyAndCity) {
    struct Case {
        int difficulty;
        City city;
        const char* name;
        Money pay;
        Fraction change;  // for a soldier of cunning 4
        Trend trend;
    };
    // A band opens just above its round amount: 2,001 brings a full point, 2,000 only 0.75. From
    // 1,400 down, cunning takes its share, 4 / 10, which is why 0.25 turns into a loss there. The
    // trend follows the net change, not the band's own figure.
    const Case cases[] = {
        {2, City::Baltimore, "Your Crew", 2001, 1, Trend::Rising},
        {2, City::Baltimore, "Your Crew", 2000, 0.75_exact, Trend::Rising},
        {2, City::Baltimore, "Your Crew", 1501, 0.25_exact, Trend::Rising},
        {2, City::Baltimore, "Your Crew", 1401, 0, Trend::Unchanged},
        {2, City::Baltimore, "Your Crew", 1400, 0.25_exact - 0.4_exact, Trend::Falling},
        {2, City::Baltimore, "Your Crew", 1101, 0 - 0.4_exact, Trend::Falling},
        {2, City::Baltimore, "Your Crew", 1001, -0.25_exact - 0.4_exact, Trend::Falling},
        {2, City::Baltimore, "Your Crew", 1000, -0.5_exact - 0.4_exact, Trend::Falling},
        {2, City::Baltimore, "Your Crew", 0, -0.5_exact - 0.4_exact, Trend::Falling},
        {1, City::Baltimore, "Your Crew", 1301, 0, Trend::Unchanged},                     // offset -100
        {4, City::Baltimore, "Your Crew", 2100, 0.75_exact, Trend::Rising},               // offset +200
        {4, City::Baltimore, "Your Crew", 1600, 0.25_exact - 0.5_exact, Trend::Falling},  // cunning / 8
        {2, City::Chicago, "Chicago Outfit", 1401, 0, Trend::Unchanged},
        {2, City::Chicago, "North Side Gang", 1301, 0, Trend::Unchanged},
    };
    for (const Case& c : cases) {
        Game game(c.city, 1);
        // The offset shifts the bands: at difficulty 4 they lie 200 higher, so 1,600 is judged
        // like 1,400 at difficulty 2, and cunning weighs 4 / 8 instead of 4 / 10.
        game.difficulty = c.difficulty;
        // The name matters as well as the city: a pay of 1,301 leaves the North Side Gang
        // unchanged, where the Baltimore crew would be falling at the same difficulty.
        game.player().name = c.name;
        Soldier& s = enlist(game, 1, {.cunning = 4, .respect = 5});
        const RespectChange r = updateRespect(game, 1, c.pay);
        EXPECT_EQ(s.respect, 5 + c.change) << c.pay << " at difficulty " << c.difficulty;
        EXPECT_EQ(r.trend, c.trend) << c.pay;
    }
}

TEST(UpdateRespect, SoldiersWhoseRespectFallsAwayLeaveButTheCaptainStays) {
    Game game(City::Baltimore, 1);
    game.difficulty = 2;
    Soldier& captain = enlist(game, 1, {.rank = Rank::Captain, .respect = 0.5_exact});
    Soldier& low = enlist(game, 1, {.cunning = 8, .respect = 1.2_exact});
    Soldier& lieutenant = enlist(game, 1, {.rank = Rank::Lieutenant, .cunning = 8, .respect = 0.9_exact});
    Soldier& high = enlist(game, 1, {.respect = 9.8_exact});
    const RespectChange r = updateRespect(game, 1, 0);
    EXPECT_EQ(r.leavers, 2);
    EXPECT_EQ(low.job, Job::Dead);
    // The leaver's respect is put to 1 as well, not left at -0.1.
    EXPECT_EQ(low.respect, 1);
    EXPECT_EQ(lieutenant.job, Job::Dead);
    EXPECT_EQ(captain.job, Job::Idle);
    // He stays whatever his respect, but the floor of 1 still lifts his 0.5.
    EXPECT_EQ(captain.respect, 1);
    EXPECT_EQ(high.job, Job::Idle);
    EXPECT_EQ(high.respect, 9.8_exact - 0.5_exact - 0.5_exact);

    Game rich(City::Baltimore, 1);
    Soldier& top = enlist(rich, 2, {.respect = 9.5_exact});
    // A rival club follows the same rules; 9.5 + 1 stops at the top of 10.
    updateRespect(rich, 2, 5000);
    EXPECT_EQ(top.respect, 10);
}

TEST(RaiseHeat, RisesWhenTheRollReachesTheThreshold) {
    Dice dice(1);
    dice.script({7, 6});
    // Heat 3, threshold 7, rise 5: a 7 reaches the threshold and gives 3 + 5 = 8, a 6 leaves 3.
    // The new heat comes back as the result, so the caller has to store it.
    EXPECT_EQ(raiseHeat(dice, 3, 7, 5), 8);
    EXPECT_EQ(raiseHeat(dice, 3, 7, 5), 3);
}

}  // namespace
}  // namespace dm
