/*
 * Checks the turn of the month at two levels: advanceMonth alone, which updates soldiers, clubs
 * and calendar, and endTurn, which is run with hooks that record their calls. endTurn removes the
 * dead, calls the hooks in a fixed order and reports in MonthClosed what is left to show or check.
 * Repeated calls in one test act as consecutive months, because turn, keep and month stay in the
 * same Game.
 */
#include "game/turn/rules/month_close.h"

#include <gtest/gtest.h>

#include "tests/support/exact.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

TEST(AdvanceMonth, PrisonAndRecoveryAreServedAndRaidersComeHome) {
    Game game(City::Baltimore, 1);
    // Serving out a sentence adds one edge, 1 to 2; the healed soldier below keeps his 1.
    Soldier& released = enlist(game, 1, {.job = Job::Prison, .edge = 1});
    released.prisontime = 1;
    Soldier& fraction = enlist(game, 1, {.job = Job::Prison});
    // Half a month ends at 0, not at -0.5, and frees him just as a whole one does.
    fraction.prisontime = 0.5_exact;
    Soldier& serving = enlist(game, 1, {.job = Job::Prison});
    serving.prisontime = 2;
    Soldier& healed = enlist(game, 1, {.job = Job::Recover, .edge = 1});
    healed.recovery = 1;
    Soldier& raider = enlist(game, 1, {.job = Job::Raid, .square = {1, 1}});
    Soldier& snoop = enlist(game, 1, {.job = Job::Snoop, .square = {1, 1}});
    // Age is counted in months: 215 becomes 216, which is 18 years.
    Soldier& dealer = enlist(game, 1, {.job = Job::Deal, .square = {1, 1}, .age = 215});
    dealer.adviceTarget = 3;
    Soldier& guard = enlist(game, 1, {.job = Job::Protect, .square = {2, 1}});

    advanceMonth(game);

    EXPECT_EQ(released.job, Job::Idle);
    EXPECT_EQ(released.edge, 2);
    EXPECT_EQ(fraction.job, Job::Idle);
    EXPECT_EQ(fraction.prisontime, 0);
    EXPECT_EQ(serving.job, Job::Prison);
    EXPECT_EQ(serving.prisontime, 1);
    EXPECT_EQ(healed.job, Job::Idle);
    EXPECT_EQ(healed.edge, 1);
    for (Soldier* s : {&raider, &snoop}) {
        EXPECT_EQ(s->job, Job::Idle);
        EXPECT_FALSE(s->onMap());
    }
    EXPECT_EQ(game.grid.at(1, 1).of(1), std::vector<Soldier*>{&dealer});
    EXPECT_EQ(guard.job, Job::Protect);
    EXPECT_EQ(dealer.age, 216);
    EXPECT_EQ(dealer.adviceTarget, 0);
    EXPECT_EQ(game.turn, 2);
}

TEST(AdvanceMonth, AClubWithNobodyDealingOrIdleIsEliminatedOnce) {
    Game game(City::Baltimore, 1);
    game.turn = 8;
    // Protecting and standing in court do not keep a club in play, so the player's club goes
    // despite its two soldiers.
    enlist(game, 1, {.job = Job::Protect, .square = {1, 1}});
    enlist(game, 1, {.job = Job::Court});
    enlist(game, 2, {.job = Job::Deal, .square = {2, 1}});
    Soldier& recovering = enlist(game, 3, {.job = Job::Recover});
    recovering.recovery = 3;
    game.deadGangs[4] = 5;  // club 4, without soldiers, went long ago

    const MonthAdvance advance = advanceMonth(game);

    EXPECT_EQ(advance.eliminated, (std::vector<int>{1, 3}));
    // deadGangs holds the turn in which a club went, and 0 for one still in play. The 8 is the
    // month being closed, not the 9 that follows.
    EXPECT_EQ(game.deadGangs[1], 8);
    EXPECT_EQ(game.deadGangs[2], 0);
    EXPECT_EQ(game.deadGangs[3], 8);
    EXPECT_EQ(game.deadGangs[4], 5);
    // A fallen rival's roster is emptied, while the player's keeps its soldiers.
    EXPECT_EQ(game.club(3).soldiers.count(), 0);
    EXPECT_EQ(game.player().soldiers.count(), 2);
}

TEST(AdvanceMonth, TheCalendarTheStashHistoryAndTheStashMarker) {
    Game game(City::Baltimore, 1);
    enlist(game, 1, {.rank = Rank::Captain});
    game.turn = 2;
    game.month.checkedBandits = true;
    game.stashMovement[1] = 1;
    game.totals.yearsDeaths = 4;
    advanceMonth(game);
    EXPECT_EQ(game.turn, 3);
    EXPECT_TRUE(game.player().stashShown);
    EXPECT_FALSE(game.month.checkedBandits);
    // The history moves along one slot: the 1 from slot 1 is now in slot 2, and slot 1 starts the
    // new month at 0.
    EXPECT_EQ(game.stashMovement[1], 0);
    EXPECT_EQ(game.stashMovement[2], 1);
    EXPECT_EQ(game.totals.yearsDeaths, 4);

    game.turn = 12;  // December into January
    advanceMonth(game);
    EXPECT_EQ(game.totals.yearsDeaths, 0);
}

struct CloseFixture : ::testing::Test {
    Game game{City::Baltimore, 1};
    std::vector<std::string> calls;
    bool messageUp = false;
    MonthCloseHooks hooks;

    CloseFixture() {
        enlist(game, 1, {.rank = Rank::Captain});
        for (int g = 2; g <= clubCount; ++g) enlist(game, g, {.rank = Rank::Captain});
        game.state = GameState::Recruit;
        // The inner lambda keeps what as a bare pointer, which holds because each use passes a
        // string literal.
        auto note = [this](const char* what) { return [this, what](Game&) { calls.push_back(what); }; };
        hooks.recruitRivals = note("recruit");
        hooks.armRivals = note("arm");
        // This hook and the next one note the state at the time of the call: the save has to come
        // before Play is set, and the panel has to close after it.
        hooks.save = [this](Game& g) {
            calls.push_back(g.state == GameState::Play ? "save in play" : "save");
        };
        hooks.closeTurnPanel = [this](Game& g) {
            calls.push_back(g.state == GameState::Play ? "close" : "close early");
        };
        hooks.planRivals = note("plan");
        hooks.rollAdvice = note("advice");
        hooks.checkGameOver = note("game over?");
        hooks.messageOnTop = [this] { return messageUp; };
    }
};

TEST_F(CloseFixture, TheStepsRunInOrderAfterTheLeaversGo) {
    enlist(game, 1, {.job = Job::Dead});
    const MonthClosed closed = endTurn(game, hooks);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"recruit", "arm", "save", "close", "plan", "advice", "game over?"}));
    EXPECT_EQ(game.state, GameState::Play);
    EXPECT_EQ(game.player().soldiers.count(), 1);
    EXPECT_EQ(game.totals.yearsDeaths, 1);
    EXPECT_FALSE(closed.checkGameOver);
    EXPECT_FALSE(closed.news);  // not before turn 6

    // With no hook to call, endTurn hands the check back to its caller through the flag.
    hooks.checkGameOver = nullptr;
    EXPECT_TRUE(endTurn(game, hooks).checkGameOver);
}

TEST_F(CloseFixture, TheRatingPromptTakesTheNewsPlaceOnce) {
    // Turn 15 closes into 16. The prompt keeps the news from being drawn at all, so the three
    // rolls of the gun offer are enough.
    game.turn = 15;
    game.dice.script({1, 1, 1});  // the street gun offer
    MonthClosed closed = endTurn(game, hooks);
    EXPECT_TRUE(closed.ratingPrompt);
    EXPECT_EQ(game.keep.reviewed, 1);
    EXPECT_FALSE(closed.news);
    EXPECT_FALSE(game.dice.scripted());

    game.month.shakedown = true;
    // The fourth roll is the news draw. It uses up shakedown even when a 13 brings nothing; the 10
    // in the next month brings a text and takes one roll more.
    game.dice.script({1, 1, 1, 13});
    closed = endTurn(game, hooks);
    EXPECT_FALSE(closed.ratingPrompt);
    EXPECT_FALSE(closed.news);  // a 13 shows nothing
    EXPECT_FALSE(game.month.shakedown);

    game.dice.script({1, 1, 1, 10, 4});
    closed = endTurn(game, hooks);
    EXPECT_EQ(closed.news,
              "Mayor Pettigrew:\n\n\"My administration will come down hard on the dravik clubs. Harder "
              "than last year, and much harder than the year before, when we forgot.\"");
}

TEST_F(CloseFixture, AMessageOnTopOrAStashDiscoveryHoldsTheNewsBack) {
    game.turn = 8;
    game.month.shakedown = true;
    messageUp = true;
    game.dice.script({1, 1, 1});
    EXPECT_FALSE(endTurn(game, hooks).news);
    EXPECT_TRUE(game.month.shakedown);  // no draw, so the flag waits for next month
    EXPECT_FALSE(game.dice.scripted());

    messageUp = false;
    game.club(2).stash = {3, 3};
    game.stashFound[2] = true;
    // Three rolls again: a found stash skips the news draw just as the message on top did.
    game.dice.script({1, 1, 1});
    const MonthClosed closed = endTurn(game, hooks);
    ASSERT_EQ(closed.discoveries.size(), 1u);
    EXPECT_EQ(closed.discoveries[0].club, 2);
    EXPECT_FALSE(closed.news);
    EXPECT_FALSE(game.dice.scripted());
}

}  // namespace
}  // namespace dm
