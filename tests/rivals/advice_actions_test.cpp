/*
 * Calls the advice actions straight on a Game, with no screen, and checks what each leaves behind
 * in cash, respect, heat, roster and grid. The fixture supplies a captain and an advising
 * lieutenant, and a test adds whoever else it needs before passing the advisor to an action. The
 * returned outcome carries the message and tells whether anything was done. The last test goes
 * through carryOut instead, which starts from a report button.
 */
#include "game/rivals/rules/advice_actions.h"

#include "game/rivals/rules/advice.h"
#include "tests/rivals/fixture.h"
#include "tests/support/exact.h"

namespace dm {
namespace {

using testing::join;

class AdviceActions : public ::testing::Test {
  protected:
    AdviceActions() {
        join(game, playerClub, "Boss", Rank::Captain, Job::Idle, {1, 1});
        advisor = &join(game, playerClub, "Advisor", Rank::Lieutenant);
        // Starts with advice in hand, so a test that later finds none knows the action used it up.
        advisor->advice = advice::sideDeal;
    }
    Game game;
    // Refers to the soldier held in the roster. Tests go on using it after others join or are
    // expelled.
    Soldier* advisor;
};

TEST_F(AdviceActions, AQuarrelRaisesTheWinnerAndLowersTheLoserUnbounded) {
    Soldier& other = join(game, playerClub, "Other");
    other.respect = 9.5_exact;
    advisor->respect = 0.5_exact;
    // The winner is passed third and the loser fourth, so here the advisor loses his own quarrel.
    // 9.5 + 3 = 12.5 and 0.5 - 1 = -0.5 show that neither end is clamped.
    const AdviceOutcome out = settleQuarrel(game, *advisor, other, *advisor);
    EXPECT_EQ(other.respect, 12.5_exact);
    EXPECT_EQ(advisor->respect, -0.5_exact);
    EXPECT_EQ(out.message, "+3 respect for Other\n\n-1 respect for Advisor");
    EXPECT_EQ(advisor->advice, advice::none);
}

TEST_F(AdviceActions, ABribedSoldierAtOneOrLessJoinsWithHisRankOffTheMap) {
    join(game, 2, "Rival Boss", Rank::Captain);
    Soldier& turncoat = join(game, 2, "Turncoat", Rank::Lieutenant, Job::Protect, {2, 2});
    // The bribe first takes one off: 2 falls to 1, which is low enough for him to change sides.
    turncoat.respect = 2;
    turncoat.weapon = Weapon::LargeArms;
    Soldier& after = join(game, 2, "After", Rank::Scout, Job::Deal, {3, 3});
    // Plans are kept by roster position, and After is third here. When Turncoat leaves from second
    // place, this entry has to move down with After.
    game.club(2).soldiers.plan(3) = {Job::Raid, {4, 4}};
    game.player().cash = 3000;

    const AdviceOutcome out = bribeRivalSoldier(game, *advisor, 2, turncoat);
    EXPECT_EQ(out.message, "Turncoat has joined your club.");
    EXPECT_TRUE(out.cashChanged);
    EXPECT_EQ(game.player().cash, -2000);  // no check: the cash may go below zero
    ASSERT_EQ(game.player().soldiers.count(), 3);
    const Soldier& joined = game.player().soldiers.at(3);
    EXPECT_EQ(joined.name, "Turncoat");
    EXPECT_EQ(joined.index, 3);
    EXPECT_EQ(joined.rank, Rank::Lieutenant);
    EXPECT_EQ(joined.job, Job::Idle);
    // He starts in his new club with 3, not with the 1 the bribe left him.
    EXPECT_EQ(joined.respect, 3);
    EXPECT_EQ(joined.advice, advice::none);
    EXPECT_EQ(joined.weapon, Weapon::LargeArms);
    EXPECT_FALSE(joined.onMap());
    EXPECT_TRUE(game.grid.at(2, 2).of(2).empty());
    // The rival's roster and plan close up together.
    ASSERT_EQ(game.club(2).soldiers.count(), 2);
    EXPECT_EQ(after.index, 2);
    EXPECT_EQ(game.club(2).soldiers.plan(2), (PlanEntry{Job::Raid, {4, 4}}));
    EXPECT_EQ(advisor->advice, advice::none);
}

TEST_F(AdviceActions, ABribeAboveOneOnlyWeakensAndARecoveringTurncoatKeepsRecovering) {
    Soldier& loyal = join(game, 3, "Loyal", Rank::Scout, Job::Deal, {2, 2});
    loyal.respect = 3;
    const AdviceOutcome out = bribeRivalSoldier(game, *advisor, 3, loyal);
    EXPECT_EQ(out.message, "You've weakened Loyal's loyalty but he's not yet ready to join your club.");
    EXPECT_EQ(loyal.respect, 2);
    EXPECT_EQ(game.club(3).soldiers.count(), 1);
    // The full 5,000 is paid even though nobody joined. The fixture's game opens with 1,000.
    EXPECT_EQ(game.player().cash, 1000 - 5000);

    Soldier& hurt = join(game, 3, "Hurt", Rank::Scout, Job::Recover);
    hurt.respect = 1.5_exact;
    bribeRivalSoldier(game, *advisor, 3, hurt);
    // Boss and Advisor hold places 1 and 2, so the newcomer is at 3. His job stays Recover where
    // Turncoat's Deal or Protect duty gave way to Idle.
    EXPECT_EQ(game.player().soldiers.at(3).job, Job::Recover);
}

TEST_F(AdviceActions, ASideDealPaysAndHeatsTheAdvisor) {
    advisor->heat = 1.5_exact;
    // The first scripted roll is the heat gained and the second the money earned, so the order
    // matters. Over both deals heat goes 1.5 + 0 + 3 = 4.5.
    game.dice.script({0, 3000});
    EXPECT_EQ(takeSideDeal(game, *advisor).message, "You earned $3,000\n\n+0 heat for Advisor");
    game.dice.script({3, 10000});
    takeSideDeal(game, *advisor);
    EXPECT_EQ(advisor->heat, 4.5_exact);
    EXPECT_EQ(game.player().cash, 1000 + 3000 + 10000);
}

TEST_F(AdviceActions, IntimidationCoolsEveryoneByHowHotHeIs) {
    const Fraction heats[] = {6, 5, 1.5_exact, 1, 0};
    // The hottest loses 3 (6 to 3), the middle ones lose 1 (5 to 4, 1.5 to 0.5), and heat of 1 or
    // less stays put, so no result drops below zero.
    const Fraction after[] = {3, 4, 0.5_exact, 1, 0};
    for (const Fraction& h : heats) join(game, playerClub, "Hot", Rank::Scout, Job::Prison).heat = h;
    const AdviceOutcome out = intimidateLocals(game, *advisor);
    // Places 1 and 2 belong to Boss and Advisor, so the five hot scouts start at 3.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(game.player().soldiers.at(i + 3).heat, after[i]) << heats[i].value();
    EXPECT_EQ(out.message, "Heat reduced for every scout in your club");
    EXPECT_TRUE(game.month.shakedown);
}

TEST_F(AdviceActions, TheBonusNeedsMoreThanTwentyThousand) {
    advisor->advice = advice::crewBonus;
    game.player().cash = 20000;
    const AdviceOutcome refused = payCrewBonus(game, *advisor);
    // Exactly 20,000 is not enough. A refusal must change nothing: advice, cash and respect all
    // stay, so the bonus can still be paid later.
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(advisor->advice, advice::crewBonus);
    EXPECT_EQ(game.player().cash, 20000);
    EXPECT_EQ(advisor->respect, 6);

    game.player().cash = 20001;
    const AdviceOutcome paid = payCrewBonus(game, *advisor);
    EXPECT_EQ(paid.message, "+1 respect for all your scouts.\n\n\n-$20,000");
    EXPECT_EQ(game.player().cash, 1);
    EXPECT_EQ(game.player().soldiers.at(1).respect, 7);  // the captain too
    EXPECT_EQ(advisor->advice, advice::none);
}

TEST_F(AdviceActions, AnExpulsionTakesTheSoldierOffHisSquareAndUsesTheAdviceOfTheAdvisorWhoMovedUp) {
    // The expelled stands before the advisor, who moves up a place.
    Game g;
    join(g, playerClub, "Boss", Rank::Captain);
    Soldier& cheat = join(g, playerClub, "Cheat", Rank::Lieutenant, Job::Deal, {2, 3});
    Soldier& adv = join(g, playerClub, "Adv", Rank::Lieutenant);
    adv.advice = 2;
    const AdviceOutcome out = expelSoldier(g, adv, cheat);
    EXPECT_EQ(out.message, "Cheat was expelled from the club.");
    // The outcome hands back the square he stood on, since he is already off the grid when the
    // caller comes to redraw it.
    EXPECT_EQ(out.redraw, (Square{2, 3}));
    EXPECT_TRUE(g.grid.at(2, 3).of(playerClub).empty());
    EXPECT_EQ(g.player().soldiers.count(), 2);
    // The advisor slides from place 3 to 2 during the action, so his advice must be cleared on the
    // soldier himself and not at his old index.
    EXPECT_EQ(adv.index, 2);
    EXPECT_EQ(adv.advice, advice::none);
}

TEST_F(AdviceActions, TheJuryPaymentHalvesPendingCasesHeatOnly) {
    Soldier& pending = join(game, playerClub, "Pending", Rank::Scout, Job::Court);
    pending.heat = 7;
    Soldier& jailed = join(game, playerClub, "Jailed", Rank::Scout, Job::Prison);
    jailed.heat = 7;
    game.player().cash = 4000;
    const AdviceOutcome out = persuadeJury(game, *advisor);
    EXPECT_EQ(pending.heat, 3.5_exact);
    EXPECT_EQ(jailed.heat, 7);
    EXPECT_EQ(game.player().cash, -6000);
    EXPECT_TRUE(out.message.empty());
    // An empty message does not mean refusal here; done is what tells the two apart.
    EXPECT_TRUE(out.done);
}

TEST_F(AdviceActions, AButtonWhoseSoldierHasGoneDoesNothing) {
    Soldier& cheat = join(game, playerClub, "Cheat", Rank::Lieutenant);
    ReportButton expel;
    expel.action = AdviceAction::ExpelSoldier;
    expel.initiator = game.player().soldiers.shared(advisor->index);
    expel.club = playerClub;
    expel.soldier = game.player().soldiers.shared(cheat.index);
    // A copy stands for a second press of the same button, still naming the soldier the first
    // press expels.
    const ReportButton again = expel;
    EXPECT_EQ(carryOut(game, expel).message, "Cheat was expelled from the club.");
    // Gives the advisor fresh advice, so a second press that wrongly ran would show by clearing
    // it.
    advisor->advice = 2;
    EXPECT_FALSE(carryOut(game, again).done);
    EXPECT_EQ(advisor->advice, 2);
}

}  // namespace
}  // namespace dm
