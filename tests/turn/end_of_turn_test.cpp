/*
 * Steps a small game through nextEOTSequence and checks the page and fields that each call hands
 * back, together with the GameState and rosters it leaves behind. Progress is kept in the Game, so
 * the order of calls in a test is the order of taps in a month. The fixture's hooks record their
 * calls or return a prepared raid, which leaves the dice and the soldiers placed by a test to
 * decide the rest. Scripted dice are used up in order, so a script lists the rolls in the order
 * the step makes them.
 */
#include "game/turn/rules/end_of_turn.h"

#include <gtest/gtest.h>

#include "tests/support/exact.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

// Every club starts with a captain, so none is empty when the month turns. Tests replace a hook or
// set banditsCome before the step that uses it.
struct Sequence : ::testing::Test {
    Game game{City::Baltimore, 1};
    EndOfTurnHooks hooks;
    int banditChecks = 0;
    bool banditsCome = false;
    std::vector<std::string> calls;

    Sequence() {
        enlist(game, 1, {.name = "Boss", .rank = Rank::Captain});
        for (int g = 2; g <= clubCount; ++g) enlist(game, g, {.rank = Rank::Captain});
        hooks.deployRivals = [this](Game&) { calls.push_back("deploy"); };
        hooks.banditRaid = [this](Game&) {
            ++banditChecks;
            BanditRaid raid;
            raid.came = banditsCome;
            raid.heldOff = banditsCome;
            return raid;
        };
        hooks.moveRivalStashes = [this](Game&) { calls.push_back("stashes"); };
    }

    std::vector<EotPage> run() {
        std::vector<EotPage> pages;
        // Closed is recorded before the loop ends, so it is the last page of a finished run. The
        // limit of 40 turns a sequence that never closes into a failed comparison instead of a
        // hang.
        do pages.push_back(nextEOTSequence(game, hooks).page);
        while (pages.back() != EotPage::Closed && pages.size() < 40);
        return pages;
    }
};

TEST_F(Sequence, AQuietMonthShowsTheTitlesTheCashReportAndTheRecruits) {
    const EotStep first = nextEOTSequence(game, hooks);
    EXPECT_EQ(first.page, EotPage::ChallengesTitle);
    EXPECT_EQ(first.title, "Challenges Report");
    EXPECT_EQ(first.date, "Jan 1985");
    // The state already names the phase the next call works through, not the page just returned.
    EXPECT_EQ(game.state, GameState::Raids);

    const EotStep cash = nextEOTSequence(game, hooks);
    EXPECT_EQ(cash.page, EotPage::CashReport);
    EXPECT_EQ(cash.title, "Cash Report");
    // Set on the way out of the challenges even though no square was fought over.
    EXPECT_TRUE(cash.leftChallenges);
    EXPECT_TRUE(cash.accounts.has_value());
    EXPECT_EQ(banditChecks, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"deploy", "stashes"}));

    const EotStep recruit = nextEOTSequence(game, hooks);
    EXPECT_EQ(recruit.page, EotPage::Recruit);
    EXPECT_EQ(recruit.left, GameState::Cash);
    ASSERT_TRUE(recruit.recruits.has_value());

    const EotStep close = nextEOTSequence(game, hooks);
    EXPECT_EQ(close.page, EotPage::Closed);
    EXPECT_EQ(close.title, "Turn");
    EXPECT_EQ(game.state, GameState::Play);
    EXPECT_EQ(game.turn, 2);
}

TEST_F(Sequence, ABanditRaidHoldsTheChallengesForOneTapAndIsTriedOnce) {
    banditsCome = true;
    EXPECT_EQ(nextEOTSequence(game, hooks).page, EotPage::ChallengesTitle);
    const EotStep raid = nextEOTSequence(game, hooks);
    EXPECT_EQ(raid.page, EotPage::BanditRaid);
    ASSERT_TRUE(raid.bandits);
    EXPECT_TRUE(raid.bandits->heldOff);
    EXPECT_EQ(run(), (std::vector<EotPage>{EotPage::CashReport, EotPage::Recruit, EotPage::Closed}));
    EXPECT_EQ(banditChecks, 1);
}

TEST_F(Sequence, LastMonthsTrialsAndThisMonthsArrestsComeBetweenCashAndRecruits) {
    game.totals.trials = true;
    enlist(game, 1, {.job = Job::Trial, .heat = 3});
    enlist(game, 1, {.job = Job::Deal, .square = {1, 1}, .heat = 200});
    std::vector<EotPage> pages;
    std::optional<ArrestsPage> arrests;
    while (pages.empty() || pages.back() != EotPage::Closed) {
        EotStep step = nextEOTSequence(game, hooks);
        pages.push_back(step.page);
        if (step.arrestsPage) arrests = step.arrestsPage;
        // This month's arrest needs the flag up for next month's court, although the verdicts page
        // before it dealt with last month's case.
        if (step.page == EotPage::Arrests) {
            EXPECT_TRUE(game.totals.trials);
        }
    }
    EXPECT_EQ(pages, (std::vector<EotPage>{EotPage::ChallengesTitle, EotPage::CashReport, EotPage::Verdicts,
                                           EotPage::Arrests, EotPage::Recruit, EotPage::Closed}));
    ASSERT_TRUE(arrests);
    // Only the dealer with heat 200 is a new case; the soldier already on trial is not charged
    // again.
    EXPECT_EQ(arrests->cases.size(), 1u);
}

TEST_F(Sequence, TheDeployedRivalsAreArrestedAndChallengedTheSameMonth) {
    Soldier& dealer = enlist(game, 1, {.job = Job::Deal, .square = {1, 1}, .brutality = 10});
    // These orders are given inside the first step, so the arrest rolls of that step and the
    // challenge of the next one already see the rivals on their new squares.
    hooks.deployRivals = [](Game& g) {
        Soldier& raider = g.club(2).soldiers.at(1);
        raider.job = Job::Raid;
        g.moveSoldier(2, raider, {1, 1});
        Soldier& hot = g.club(3).soldiers.at(1);
        hot.job = Job::Deal;
        hot.heat = 200;
        g.moveSoldier(3, hot, {2, 2});
    };
    // The arrest rolls of the three on the map, the hot captain's verdict, the raider's heat.
    game.dice.script({50, 50, 50, 90, 1});
    EXPECT_EQ(nextEOTSequence(game, hooks).page, EotPage::ChallengesTitle);
    // A rival is judged in the same step as his arrest, without the month's wait of the player's
    // soldiers. The 300 is in months, since advanceMonth takes one off each time.
    EXPECT_EQ(game.club(3).soldiers.at(1).job, Job::Prison);
    EXPECT_EQ(game.club(3).soldiers.at(1).prisontime, 300);
    EXPECT_FALSE(game.dice.scripted());

    // The dealer (17) beats the raider (8) by 9: two hits, one shrugged off, one escaped.
    game.dice.script({1, 5, 1, 1, 5, 10});
    const EotStep fight = nextEOTSequence(game, hooks);
    ASSERT_TRUE(fight.challenge);
    EXPECT_EQ(fight.title, "Lorman");
    const auto& page = std::get<MatchupPage>(fight.challenge->page);
    EXPECT_EQ(page.roundEnd->result, RoundEnd::Result::DefendersWin);
    EXPECT_EQ(dealer.respect, 6.1_exact);

    const EotStep summary = nextEOTSequence(game, hooks);
    EXPECT_EQ(summary.title, "Challenges Summary");
    EXPECT_TRUE(std::holds_alternative<SummaryPage>(summary.challenge->page));
    EXPECT_EQ(nextEOTSequence(game, hooks).page, EotPage::CashReport);
}

TEST_F(Sequence, TheResetQuestionStepsThroughTheSamePhases) {
    game.state = GameState::Quit;
    EXPECT_EQ(nextEOTSequence(game, hooks).title, "Confirm Quit");
    // Quit waits for an answer, so the state stays; CancelQ and Kill below both lead back to Play.
    EXPECT_EQ(game.state, GameState::Quit);
    game.state = GameState::CancelQ;
    const EotStep back = nextEOTSequence(game, hooks);
    EXPECT_EQ(back.page, EotPage::TurnMenu);
    EXPECT_EQ(back.title, "Turn");
    EXPECT_EQ(game.state, GameState::Play);
    game.state = GameState::Kill;
    EXPECT_EQ(nextEOTSequence(game, hooks).page, EotPage::Reset);
    EXPECT_EQ(game.state, GameState::Play);
}

}  // namespace
}  // namespace dm
