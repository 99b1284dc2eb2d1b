/*
 * Follows a soldier from arrest to sentence. rollArrests takes soldiers off the map by their heat:
 * the player's go to Court and reach Trial on the next roll, while a rival's case is judged on the
 * spot. For the player, showArrests lists those at Court, hireLawyer settles each case against the
 * club's cash, and showVerdicts rolls the outcome for those at Trial. The length of a term comes
 * from the heat, and a player's soldier who rats passes heat on to a superior, who may still be
 * waiting for judgment himself.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "game/turn/rules/arrests.h"
#include "game/turn/rules/court.h"
#include "game/turn/rules/sentences.h"
#include "tests/support/exact.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

TEST(SentenceYears, ByWholeHeatWithFractionsRoundedDown) {
    // Pins both ends of the wide bands, where an error of one would show: 20 gives 30 years, but
    // 21 and 29 both give 40, and 30 and 35 both give 50.
    const std::pair<Fraction, Fraction> cases[] = {
        {0, 0.5_exact},
        {1, 0.5_exact},
        {4, 0.5_exact},
        {5, 1},
        {6, 1},
        {7, 1.5_exact},
        {8, 2},
        {9, 3},
        {10, 4},
        {13, 8},
        {19, 20},
        {20, 30},
        {21, 40},
        {29, 40},
        {30, 50},
        {35, 50},
        // A heat halved by paying the jury reads as the whole heat below it, never as 40 years.
        {0.5_exact, 0.5_exact},
        {1.5_exact, 0.5_exact},
        {9.5_exact, 3},
        {10.5_exact, 4},
        {14.5_exact, 10},
        {29.5_exact, 40},
    };
    for (const auto& [heat, years] : cases) EXPECT_EQ(sentenceYears(heat), years) << heat.value();
    // Halving never lengthens a sentence.
    for (int heat = 0; heat <= 40; ++heat)
        EXPECT_LE(sentenceYears(Fraction::ratio(heat, 2)), sentenceYears(heat)) << heat;
}

TEST(RollArrests, HeatBringsSoldiersOnTheMapBeforeTheCourt) {
    Game game(City::Baltimore, 1);
    // Starts at none, so a gun handed back to the club would show up below.
    game.player().small = 0;
    Soldier& dealer =
        enlist(game, 1, {.job = Job::Deal, .square = {2, 2}, .heat = 50, .weapon = Weapon::SmallArms});
    Soldier& pending = enlist(game, 1, {.job = Job::Court, .heat = 90});
    Soldier& idle = enlist(game, 1, {.heat = 100});
    Soldier& cool = enlist(game, 1, {.job = Job::Protect, .square = {2, 2}, .heat = 1});
    // A roll below the heat means arrest: 49 against 50 does, 1 against 1 does not.
    game.dice.script({49, 1});  // the dealer, then the cool protector; nobody off the map rolls

    const ArrestRoll roll = rollArrests(game);

    EXPECT_TRUE(game.month.arrests);
    ASSERT_EQ(roll.playerArrests.size(), 1u);
    EXPECT_EQ(roll.playerArrests[0], &dealer);
    // He stops at Court although the soldier already there moves on to Trial in the same call. If
    // the new arrest were made before that step, he would skip the page where a lawyer is chosen.
    EXPECT_EQ(dealer.job, Job::Court);
    EXPECT_EQ(dealer.weapon, Weapon::Knife);
    EXPECT_FALSE(dealer.onMap());
    EXPECT_TRUE(game.grid.at(2, 2).of(1) == std::vector<Soldier*>{&cool});
    // Heat stays until the verdict, since the sentence is read from it.
    EXPECT_EQ(dealer.heat, 50);
    EXPECT_EQ(game.player().small, 0);  // the gun is lost
    EXPECT_EQ(pending.job, Job::Trial);
    EXPECT_EQ(idle.job, Job::Idle);
    EXPECT_EQ(cool.job, Job::Protect);
    EXPECT_FALSE(game.dice.scripted());
}

TEST(RollArrests, ARivalCaseIsJudgedAtOnceWithTheLawyerItsCashAffords) {
    struct Case {
        Rank rank;
        Fraction heat;
        int age, cunning;
        Fraction respect;
        Money cash;
        int roll;
        int lawyer;
        Money cashAfter;
        Job job;
        Fraction prison;
    };
    // Prison is counted in months, and half the sentence is served: heat 9 means 3 years, so a
    // full term is 18 and a reduced one 9. The drop from 75,000 to 45,000 is the price of lawyer
    // 1; lawyer 4 costs nothing.
    const Case cases[] = {
        // A captain facing 3 years wants a lawyer (3 + 0 + 6 > 8).
        {Rank::Captain, 9, 400, 5, 5, 75000, 60, 1, 45000, Job::Prison, 9},  // reduced: 1.5 years
        {Rank::Captain, 9, 400, 5, 5, 20000, 10, 3, 15000, Job::Idle, 0},    // not guilty
        {Rank::Captain, 9, 400, 5, 5, 2000, 90, 4, 2000, Job::Prison, 18},   // full
        // A captain never rats: he serves the full term.
        {Rank::Captain, 9, 400, 9, 1, 2000, 1, 4, 2000, Job::Prison, 18},
        // A scout facing half a year wants none; he rats below 0.5 x (8 - 4 + 5).
        {Rank::Scout, 4, 300, 8, 4, 90000, 4, 4, 90000, Job::Dead, 0},
        {Rank::Scout, 4, 300, 8, 4, 90000, 5, 4, 90000, Job::Prison, 3},
        {Rank::Scout, 4, 200, 8, 4, 90000, 5, 4, 90000, Job::Prison, 1.5_exact},  // a juvenile
        {Rank::Scout, 20, 300, 4, 9, 0, 1, 4, 0, Job::Prison,
         180},  // never rats when cunning - respect + 5 <= 0
    };
    for (const Case& c : cases) {
        Game game(City::Baltimore, 1);
        game.club(3).cash = c.cash;
        Soldier& s = enlist(game, 3,
                            {.rank = c.rank,
                             .job = Job::Deal,
                             .square = {1, 1},
                             .age = c.age,
                             .cunning = c.cunning,
                             .respect = c.respect,
                             .heat = c.heat});
        // The 1 is below every heat in the table, so the arrest is certain and the second roll
        // decides the verdict.
        game.dice.script({1, c.roll});
        const ArrestRoll roll = rollArrests(game);
        ASSERT_EQ(roll.rivalCases.size(), 1u);
        EXPECT_EQ(roll.rivalCases[0].lawyer, c.lawyer) << c.cash;
        EXPECT_EQ(game.club(3).cash, c.cashAfter) << c.cash;
        EXPECT_EQ(s.job, c.job) << c.roll;
        EXPECT_EQ(s.prisontime, c.prison) << c.roll;
        EXPECT_EQ(s.heat, 0);
        EXPECT_FALSE(s.onMap());
        // The flag is for the player's own arrests; a rival's must leave it alone.
        EXPECT_FALSE(game.month.arrests);
    }
}

TEST(ArrestsPage, PaidLawyersHideOnceTheCashNoLongerCoversThem) {
    Game game(City::Baltimore, 1);
    game.player().cash = 30000;
    Soldier& a = enlist(game, 1, {.name = "Ace", .job = Job::Court, .heat = 10});
    enlist(game, 1, {.name = "Bo", .job = Job::Court, .heat = 3});
    enlist(game, 1, {.name = "Cy", .job = Job::Trial, .heat = 3});

    ArrestsPage page = showArrests(game);
    ASSERT_EQ(page.cases.size(), 2u);
    EXPECT_EQ(page.cases[0].facing, "is facing 4 years.\nChoose Representation:");
    EXPECT_EQ(page.cases[1].facing, "is facing 0.5 years.\nChoose Representation:");
    EXPECT_EQ(page.cases[1].offered, (std::array<bool, 4>{true, true, true, true}));
    EXPECT_FALSE(page.nextShown);
    EXPECT_TRUE(page.message.has_value());
    EXPECT_EQ(game.month.courtCasesLeft, 2);

    // Cases and lawyers are both counted from 1 here, while page.cases and offered are indexed
    // from 0.
    EXPECT_TRUE(hireLawyer(game, page, 1, 1));
    EXPECT_EQ(game.player().cash, 5000);
    EXPECT_EQ(a.lawyer, 1);
    // Lawyer 1 took 25,000. The 5,000 left cover lawyer 3 exactly, and a price equal to the cash
    // is still on offer.
    EXPECT_EQ(page.cases[1].offered, (std::array<bool, 4>{false, false, true, true}));
    EXPECT_FALSE(page.nextShown);
    EXPECT_FALSE(hireLawyer(game, page, 2, 2));  // hidden: not affordable
    EXPECT_FALSE(hireLawyer(game, page, 1, 4));  // already settled
    EXPECT_TRUE(hireLawyer(game, page, 2, 3));
    EXPECT_EQ(game.player().cash, 0);
    EXPECT_TRUE(page.nextShown);
    // A new page is built, so the memory that the tip was given must live in the game.
    EXPECT_FALSE(showArrests(game).message.has_value());  // the tip shows once
}

TEST(ArrestsPage, WithNoCaseLeftTheSequenceGoesOn) {
    Game game(City::Baltimore, 1);
    const ArrestsPage page = showArrests(game);
    EXPECT_TRUE(page.cases.empty());
    // Has to be true from the start, as there is no case whose hiring could switch it on.
    EXPECT_TRUE(page.nextShown);
}

// One trial of a player's soldier and what showVerdicts must make of it. The rows below are filled
// by position, so a new field or another order has to be carried into each of them.
struct VerdictCase {
    int lawyer;
    Rank rank;
    Fraction heat;
    int age, cunning;
    Fraction respect;
    int roll;
    const char* text;
    Job job;
    Fraction prison;
};

/// How a case reads in the list of tests.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << "lawyer " << c.lawyer << ", rank " << static_cast<int>(c.rank) << ", heat " << c.heat.value()
        << ", roll " << c.roll;
}

// Instantiated under the name EachLawyer/Verdicts, so the plain tests named Verdicts further down
// form a separate suite and take no parameter.
class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, EachLawyerHasHisOdds) {
    const VerdictCase& c = GetParam();
    Game game(City::Baltimore, 1);
    game.totals.trials = true;
    // When the soldier on trial is the captain, Big Al steps down to scout so that the club has
    // only one.
    Soldier& captain =
        enlist(game, 1, {.name = "Big Al", .rank = c.rank == Rank::Captain ? Rank::Scout : Rank::Captain});
    Soldier& lieutenant = enlist(game, 1, {.name = "Lou", .rank = Rank::Lieutenant});
    Soldier& s = enlist(game, 1,
                        {.name = "Sam",
                         .rank = c.rank,
                         .job = Job::Trial,
                         .age = c.age,
                         .cunning = c.cunning,
                         .respect = c.respect,
                         .heat = c.heat});
    // Set directly, in place of hireLawyer; 0 means that nobody was hired.
    s.lawyer = c.lawyer;
    game.dice.script({c.roll});

    const VerdictsPage page = showVerdicts(game);

    ASSERT_EQ(page.rows.size(), 1u);
    EXPECT_EQ(page.rows[0].name, "Sam");
    EXPECT_EQ(page.rows[0].text, c.text);
    EXPECT_EQ(s.job, c.job);
    EXPECT_EQ(s.prisontime, c.prison);
    EXPECT_EQ(s.heat, 0);
    EXPECT_EQ(s.lawyer, 0);
    EXPECT_FALSE(game.totals.trials);
    if (c.job == Job::Dead) {
        // A lieutenant can only name the captain; a scout names the lieutenant first.
        Soldier& named = c.rank == Rank::Lieutenant ? captain : lieutenant;
        EXPECT_EQ(named.heat, 10);
    } else {
        EXPECT_EQ(captain.heat + lieutenant.heat, 0);
    }
}

// What is served is half the sentence, and half of that again when it is reduced or the soldier is
// a juvenile. Heat 10 carries 4 years: full comes to 2 years or 24 months, reduced to 1 year or
// 12. The juvenile's heat of 3 means 0.5 years: 0.25 served, 0.125 when reduced, halved once more
// to 0.0625 years, which is 0.75 months. With lawyer 1, a 10 acquits, a 70 reduces and a 76 brings
// the full term.
INSTANTIATE_TEST_SUITE_P(
    EachLawyer, Verdicts,
    ::testing::Values(
        VerdictCase{2, Rank::Lieutenant, 10, 300, 5, 5, 60,
                    "Received a reduced suspension and will be re-eligible for dravik club\nin: 1 years",
                    Job::Prison, 12},
        VerdictCase{1, Rank::Scout, 3, 200, 5, 5, 70, "Received a juvenile suspension of:\n0.0625 years",
                    Job::Prison, 0.75_exact},
        VerdictCase{1, Rank::Scout, 3, 200, 5, 5, 10, "Was found not guilty\n .\n .", Job::Idle, 0},
        VerdictCase{1, Rank::Scout, 10, 300, 5, 5, 76,
                    "Received a full suspension and will be re-eligible for dravik club in:\n2 years",
                    Job::Prison, 24},
        VerdictCase{3, Rank::Scout, 10, 300, 9, 3, 40,
                    "Received a reduced suspension and will be re-eligible for dravik club\nin: 1 years",
                    Job::Prison, 12},
        // Above 50 he rats only below years x (cunning - respect + 1): 4 x 7 = 28, 30 x 7 = 210.
        VerdictCase{3, Rank::Scout, 10, 300, 9, 3, 90,
                    "Received a full suspension and will be re-eligible for dravik club in:\n2 years",
                    Job::Prison, 24},
        VerdictCase{3, Rank::Scout, 20, 300, 9, 3, 90,
                    "Ratted on Lou and is now in the dravik protection program", Job::Dead, 0},
        // The court appointed lawyer, or none: 30 x (6 - 4 + 5) = 210, so he always rats.
        VerdictCase{4, Rank::Scout, 20, 300, 6, 4, 100,
                    "Ratted on Lou and is now in the dravik protection program", Job::Dead, 0},
        VerdictCase{0, Rank::Lieutenant, 20, 300, 6, 4, 100,
                    "Ratted on Big Al and is now in the dravik protection program", Job::Dead, 0},
        VerdictCase{4, Rank::Scout, 20, 300, 4, 9, 1,
                    "Received a full suspension and will be re-eligible for dravik club in:\n15 years",
                    Job::Prison, 180},
        // A captain never rats: he serves the full term.
        VerdictCase{4, Rank::Captain, 20, 300, 6, 4, 1,
                    "Received a full suspension and will be re-eligible for dravik club in:\n15 years",
                    Job::Prison, 180}));

TEST(Verdicts, AScoutWithoutALieutenantRatsOnTheCaptainAndWithNobodyServesTheFullTerm) {
    Game game(City::Baltimore, 1);
    Soldier& captain = enlist(game, 1, {.name = "Big Al", .rank = Rank::Captain});
    // He has no lawyer, and 100 lies below 30 x (6 - 4 + 5) = 210, so the roll makes him a rat.
    Soldier& rat =
        enlist(game, 1, {.name = "Sam", .job = Job::Trial, .cunning = 6, .respect = 4, .heat = 20});
    game.dice.script({100});
    EXPECT_EQ(showVerdicts(game).rows[0].text,
              "Ratted on Big Al and is now in the dravik protection program");
    EXPECT_EQ(captain.heat, 10);
    EXPECT_EQ(rat.job, Job::Dead);

    // With no superior to name, the same roll ends in a full term: 30 years, half of it served,
    // 180 months.
    Game lone(City::Baltimore, 1);
    Soldier& alone = enlist(lone, 1, {.job = Job::Trial, .cunning = 6, .respect = 4, .heat = 20});
    lone.dice.script({100});
    EXPECT_EQ(showVerdicts(lone).rows[0].verdict, Verdict::Full);
    EXPECT_EQ(alone.job, Job::Prison);
    EXPECT_EQ(alone.prisontime, 180);
}

TEST(Verdicts, ASuperiorRattedOnEarlierIsJudgedWithTheExtraHeat) {
    Game game(City::Baltimore, 1);
    enlist(game, 1, {.name = "Big Al", .rank = Rank::Captain});
    // Enlisted before Lou and so judged before him; the other way round, Lou's case would be
    // closed before the extra heat arrived.
    enlist(game, 1, {.name = "Rat", .job = Job::Trial, .cunning = 6, .respect = 4, .heat = 20});
    // Heat 4 alone would mean half a year; the 10 passed on by the rat makes it 14.
    Soldier& lou = enlist(game, 1, {.name = "Lou", .rank = Rank::Lieutenant, .job = Job::Trial, .heat = 4});
    lou.lawyer = 1;
    game.dice.script({100, 90});
    const VerdictsPage page = showVerdicts(game);
    ASSERT_EQ(page.rows.size(), 2u);
    // Heat 14 gives 10 years, halved to a suspension of 5.
    EXPECT_EQ(page.rows[1].text,
              "Received a full suspension and will be re-eligible for dravik club in:\n5 years");
}

}  // namespace
}  // namespace dm
