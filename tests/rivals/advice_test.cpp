/*
 * Checks how a month's advice codes are dealt to the player's lieutenants, along with the crew and
 * stash lookups beside that rule. The tests that draw advice build a small roster with join,
 * script the exact dice they expect and then run the rule, so a wrong number of draws fails as
 * well as a wrong code. The dice must be scripted before the rule runs; scripted() being false
 * afterwards means that no roll was left over.
 */
#include "game/rivals/rules/advice.h"

#include <ostream>
#include <stdexcept>

#include "tests/rivals/fixture.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using testing::join;

// The crew's state and the inclusive range, lo to hi, that it should give. Without trials a
// weakest respect of 4 gives 1 to 6 while 4.25 gives 4 to 18, so 4 itself still counts as
// disloyal.
struct RangeCase {
    Fraction weakestRespect;
    bool trials;
    bool weakestInCourt;
    int lo, hi;
};

/// How a case reads in the list of tests.
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << "weakest respect " << c.weakestRespect.value() << (c.trials ? ", trials" : "")
        << (c.weakestInCourt ? ", weakest in court" : "");
}

class AdviceRange : public ::testing::TestWithParam<RangeCase> {
  protected:
    /// A crew of a captain, the advising lieutenant and the case's weakest lieutenant; rolls
    /// `roll` for every lieutenant who draws.
    static Game crewRolling(const RangeCase& c, int roll) {
        Game game;
        join(game, playerClub, "Boss", Rank::Captain);
        join(game, playerClub, "Advisor", Rank::Lieutenant).respect = 7;
        Soldier& weak =
            join(game, playerClub, "Weak", Rank::Lieutenant, c.weakestInCourt ? Job::Court : Job::Idle);
        weak.respect = c.weakestRespect;
        game.totals.trials = c.trials;
        // A lieutenant in court draws nothing, so one roll is scripted when the weakest is there
        // and two otherwise. Giving both the same value keeps the order of drawing out of the
        // result.
        game.dice.script(c.weakestInCourt ? std::vector<int>{roll} : std::vector<int>{roll, roll});
        rollLieutenantAdvice(game);
        EXPECT_FALSE(game.dice.scripted());
        return game;
    }
};

TEST_P(AdviceRange, DrawsEvenlyFromTheMonthsRange) {
    const RangeCase c = GetParam();
    EXPECT_EQ(crewRolling(c, c.lo).player().soldiers.at(2).advice, c.lo);
    EXPECT_EQ(crewRolling(c, c.hi).player().soldiers.at(2).advice, c.hi);
    // A scripted roll outside the range asked for throws, which pins both ends: for a range of 4
    // to 18, both 3 and 19 must be refused.
    EXPECT_THROW(crewRolling(c, c.lo - 1), std::logic_error);
    EXPECT_THROW(crewRolling(c, c.hi + 1), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Advice, AdviceRange,
                         ::testing::Values(RangeCase{6, false, false, 4, 18},
                                           RangeCase{4, false, false, 1, 6},
                                           RangeCase{4.25_exact, false, false, 4, 18},
                                           RangeCase{6, true, false, 4, 20}, RangeCase{4, true, false, 1, 20},
                                           RangeCase{6, true, true, 4, 24}, RangeCase{3, true, true, 1, 24}));

TEST(Advice, AwayLieutenantsGetNoneAndAJailedCaptainSilencesEveryone) {
    Game game;
    Soldier& boss = join(game, playerClub, "Boss", Rank::Captain);
    Soldier& free = join(game, playerClub, "Free", Rank::Lieutenant);
    free.advice = advice::promoted;
    Soldier& hurt = join(game, playerClub, "Hurt", Rank::Lieutenant, Job::Recover);
    Soldier& jailed = join(game, playerClub, "Jailed", Rank::Lieutenant, Job::Prison);
    Soldier& scout = join(game, playerClub, "Scout");
    // Leftover targets are put on a scout to show that the reset also reaches soldiers who are not
    // lieutenants.
    scout.adviceTarget = 3;
    scout.adviceGang = 2;

    // One roll serves three lieutenants, since neither the recovering nor the jailed one draws.
    game.dice.script({9});
    rollLieutenantAdvice(game);
    EXPECT_EQ(free.advice, 9);  // a promotion's -1 is replaced like any other code
    EXPECT_EQ(hurt.advice, advice::none);
    EXPECT_EQ(jailed.advice, advice::none);
    EXPECT_EQ(scout.adviceTarget, 0);
    EXPECT_EQ(scout.adviceGang, 0);

    boss.job = Job::Court;  // a pending case does not block the advice
    game.dice.script({5});
    rollLieutenantAdvice(game);
    EXPECT_EQ(free.advice, 5);

    // No dice are scripted here: a jailed captain gives all three lieutenants the suspended code,
    // even the two who got none before.
    boss.job = Job::Prison;
    rollLieutenantAdvice(game);
    for (const Soldier* s : {&free, &hurt, &jailed}) EXPECT_EQ(s->advice, advice::suspended);
    EXPECT_FALSE(game.dice.scripted());
}

TEST(Advice, AClubWithoutACaptainStillGetsAdvice) {
    // Disbanded, with a lieutenant back from his wounds and one still recovering.
    Game game;
    Soldier& back = join(game, playerClub, "Back", Rank::Lieutenant);
    Soldier& hurt = join(game, playerClub, "Hurt", Rank::Lieutenant, Job::Recover);
    game.dice.script({12});
    rollLieutenantAdvice(game);
    EXPECT_EQ(back.advice, 12);
    EXPECT_EQ(hurt.advice, advice::none);
}

TEST(Advice, LowestRespectLookupsTakeTheEarlierOnATie) {
    Game game;
    join(game, playerClub, "Boss", Rank::Captain).respect = 1;
    join(game, playerClub, "Scout").respect = 1;
    join(game, playerClub, "Proud", Rank::Lieutenant).respect = 8;
    Soldier& first = join(game, playerClub, "First", Rank::Lieutenant, Job::Prison);
    first.respect = 3;
    join(game, playerClub, "Second", Rank::Lieutenant, Job::Court).respect = 3;
    Soldier& trial = join(game, playerClub, "Trial", Rank::Lieutenant, Job::Court);
    trial.respect = 2.5_exact;
    EXPECT_EQ(lowestRespectLieutenant(game, playerClub), &trial);
    // Now three lieutenants tie at 3. First wins the open lookup although he is jailed; the lookup
    // for trials passes him over and takes Second, who joined before Trial.
    trial.respect = 3;
    EXPECT_EQ(lowestRespectLieutenant(game, playerClub), &first);
    EXPECT_EQ(lowestRespectLieutenantOnTrial(game, playerClub)->name, "Second");
    EXPECT_EQ(findSoldierByRank(game, playerClub, Rank::Captain)->name, "Boss");
    EXPECT_EQ(lowestRespectLieutenant(game, 2), nullptr);
    EXPECT_EQ(findSoldierByRank(game, 2, Rank::Captain), nullptr);
}

TEST(Advice, MonthsSinceTheStashMoved) {
    Game game;  // a new game: as if moved the month before
    EXPECT_EQ(monthsSinceStashMove(game), 1);
    // A mark at index i reads as i - 1 months, so index 4 gives 3 and index 10 gives 9. Index 1, a
    // move this month, gives 5 instead of 0, and no mark at all gives 10.
    game.stashMovement = {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(monthsSinceStashMove(game), 5);
    game.stashMovement = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(monthsSinceStashMove(game), 3);
    game.stashMovement = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(monthsSinceStashMove(game), 9);
    game.stashMovement.fill(0);
    EXPECT_EQ(monthsSinceStashMove(game), 10);
}

}  // namespace
}  // namespace dm
