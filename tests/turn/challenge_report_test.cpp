/*
 * Plays scripted raids on one square and checks each report page together with the game state it
 * leaves behind. A test enlists the soldiers, scripts the dice, calls startReport() and then takes
 * one page with each tap(). The order matters, since a tap first clears the page before, which has
 * effects of its own such as taking a dropped gun from its owner, and only then builds the next
 * matchup, stash or summary page.
 */
#include "game/turn/rules/challenge_report.h"

#include <gtest/gtest.h>

#include "game/turn/rules/challenge_setup.h"
#include "tests/support/exact.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

// The report calls this square "Lorman" in Baltimore, the city of every test here.
constexpr Square lorman{1, 1};

/// A report from its first page, as the end of the month starts it.
void startReport(Game& game) {
    // The cursor starts on the square the tests fight on, so the first tap already reports its
    // first matchup.
    game.turnState.cursor = {1, 1};
    game.turnState.matchup = 1;
    game.turnState.raidOver = false;
    // The tests script one die a raider before this, for his heat, and the rolls of the fight only
    // after it.
    listRaids(game);
}

/// The next tap: the page showing is cleared, then the next one built.
ChallengePage tap(Game& game) {
    clearChallengePage(game);
    return raidReport(game);
}

// The reference points into the page, so the page must outlive it. Tests that pass tap(game)
// straight in therefore copy the result into a MatchupPage. On a page of another kind std::get
// throws, and the test fails there.
const MatchupPage& matchupOf(const ChallengePage& page) {
    return std::get<MatchupPage>(page.page);
}

std::vector<std::string> outcomes(const std::vector<ReportRow>& rows) {
    std::vector<std::string> out;
    // A row without an outcome becomes "-", so the list keeps one entry for each row.
    for (const ReportRow& r : rows) out.push_back(r.outcome.value_or("-"));
    return out;
}

TEST(ChallengesReport, RaidersWithNobodyToFightGoHomeAndTheSummaryShowsAtOnce) {
    Game game(City::Baltimore, 1);
    Soldier& raider = enlist(game, 2, {.job = Job::Raid, .square = lorman});
    game.club(2).name = "Orange";
    game.dice.script({1});  // his heat
    startReport(game);
    const ChallengePage page = tap(game);
    ASSERT_TRUE(std::holds_alternative<SummaryPage>(page.page));
    EXPECT_EQ(page.title, "Challenges Summary");
    EXPECT_TRUE(game.turnState.raidOver);
    EXPECT_EQ(raider.job, Job::Idle);
    EXPECT_FALSE(raider.onMap());
    const SummaryPage& summary = std::get<SummaryPage>(page.page);
    ASSERT_EQ(summary.clubs.size(), 4u);
    // Only the text ahead of the second club's name is compared, which is the block of the
    // player's own club.
    EXPECT_EQ(summary.text.substr(0, summary.text.find("Orange")),
              "Crew\n   Expelled:       0\n   Hurt feelings:  0\n\n");
}

TEST(ChallengesReport, ThreeAttackersAgainstTwoDefendersOverTwoRounds) {
    Game game(City::Baltimore, 1);
    game.club(2).name = "Orange";
    // They are the first to join club 2, so they hold numbers 1 to 3 in its roster, which the loop
    // at the end relies on.
    for (const char* n : {"R1", "R2", "R3"}) enlist(game, 2, {.name = n, .job = Job::Raid, .square = lorman});
    Soldier& d1 = enlist(
        game, 1,
        {.name = "D1", .job = Job::Deal, .square = lorman, .brutality = 10, .weapon = Weapon::HeavyArms});
    Soldier& d2 = enlist(game, 1, {.name = "D2", .job = Job::Protect, .square = lorman});
    Soldier& home = enlist(game, 2, {.name = "Home", .respect = 4});
    game.dice.script({1, 1, 1});  // the raiders' heat
    startReport(game);
    // Matchup 1: R1 and R3 (7 + 5 each) beat D1 (20 + 1) by 3: one hit, which he escapes.
    game.dice.script({5, 5, 1, 1, 2, 5, 10});
    const ChallengePage one = tap(game);
    const MatchupPage& m1 = matchupOf(one);
    EXPECT_EQ(one.title, "Lorman");
    EXPECT_TRUE(m1.opening);
    // The opening page lists everyone on the square, the three raiders before the two defenders,
    // though only R1, R3 and D1 fight in this matchup.
    ASSERT_EQ(m1.street.size(), 5u);
    EXPECT_TRUE(m1.street[0].attacker);
    EXPECT_FALSE(m1.street[4].attacker);
    EXPECT_TRUE(m1.attackersFirst);
    EXPECT_EQ(m1.firstLabel, "Winner");
    EXPECT_EQ(m1.secondLabel, "Loser");
    EXPECT_TRUE(m1.notes);
    EXPECT_EQ(outcomes(m1.second), std::vector<std::string>{"Escaped, 0 months of recovery"});
    EXPECT_FALSE(m1.roundEnd);
    EXPECT_FALSE(d1.onMap());
    // The animation: the popup half a second before the shots, which start after the map view.
    const Contest& c1 = m1.events.contest;
    ASSERT_EQ(c1.scenes.size(), 1u);
    EXPECT_EQ(c1.scenes[0].at, 2000);
    EXPECT_EQ(c1.scenes[0].shooters.size(), 2u);
    EXPECT_EQ(c1.scenes[0].shots.at(0).at, 2500 + 193);
    EXPECT_EQ(c1.scenes[0].shots.at(0).shooter, 2);
    // The popup goes half a second after the only shot.
    EXPECT_EQ(c1.hideAt, 2500 + 193 + 500);
    ASSERT_EQ(c1.fades.size(), 1u);
    EXPECT_EQ(c1.fades[0].at, 3000);

    // Matchup 2: D2 beats R2, a first-round raider, who plays on; so do both sides.
    game.dice.script({1, 5, 1});
    // R2 makes 7 + 1 = 8 and D2 makes 7 + 5 = 12, so the defender wins this one.
    const ChallengePage two = tap(game);
    const MatchupPage& m2 = matchupOf(two);
    EXPECT_FALSE(m2.opening);
    EXPECT_EQ(outcomes(m2.second), std::vector<std::string>{"Plays on!"});
    EXPECT_TRUE(m2.second[0].hint.has_value());
    ASSERT_TRUE(m2.roundEnd);
    EXPECT_EQ(m2.roundEnd->result, RoundEnd::Result::NextRound);
    EXPECT_FALSE(game.turnState.firstRound);
    // The first round had two pairings. The next round is added behind them as a third, with all
    // three raiders in it, since R2 played on and D1 is gone.
    ASSERT_EQ(game.turnState.at(lorman).pairings.size(), 3u);
    EXPECT_EQ(game.turnState.at(lorman).pairings[2].attackers.size(), 3u);

    // Round two: the three raiders (24) beat D2 (8 + 5) by 11: three hits, nobody protected now.
    game.dice.script({1, 1, 1, 5, 1, 1, 4, 1, 2, 4, 1, 3, 4, 10});
    const ChallengePage three = tap(game);
    const MatchupPage& m3 = matchupOf(three);
    // The position counts on through the rounds and does not start again at 1.
    EXPECT_EQ(m3.position, 3);
    EXPECT_FALSE(m3.opening);
    EXPECT_EQ(m3.events.contest.scenes[0].shots.size(), 3u);
    ASSERT_TRUE(m3.roundEnd);
    EXPECT_EQ(m3.roundEnd->result, RoundEnd::Result::AttackersWin);
    // Held as the fraction 1/5, so that 4 + 1/5 equals 4.2 exactly in the next check.
    EXPECT_EQ(m3.roundEnd->respectGain, Fraction::ratio(1, 5));
    EXPECT_EQ(home.respect, 4.2_exact);  // the whole roster, wherever he is
    EXPECT_FALSE(d2.onMap());
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(game.club(2).soldiers.at(i).job, Job::Idle);
        EXPECT_FALSE(game.club(2).soldiers.at(i).onMap());
    }
    // Once the square is decided no club is attacking it any more, and the raiders have gone home.
    EXPECT_EQ(game.turnState.at(lorman).attackGang, 0);
    EXPECT_FALSE(game.dice.scripted());

    EXPECT_TRUE(std::holds_alternative<SummaryPage>(tap(game).page));
}

// Both soldiers carry the same gun and roll 3, so each makes 13 + 3 = 16. The test then follows
// one gun and one stash over three pages, to show which changes come with which tap.
TEST(ChallengesReport, ATieWonByAFirstRoundRaiderLeadsToTheDefendersShownStash) {
    Game game(City::Baltimore, 1);
    game.club(3).name = "Purple";
    game.club(3).stash = lorman;
    game.club(3).stashShown = true;
    game.club(3).cash = 1000;
    game.earnEstimate[3] = 2000;
    Soldier& raider =
        enlist(game, 1, {.name = "P", .job = Job::Raid, .square = lorman, .weapon = Weapon::LargeArms});
    Soldier& dealer =
        enlist(game, 3, {.name = "Q", .job = Job::Deal, .square = lorman, .weapon = Weapon::LargeArms});
    Soldier& other = enlist(game, 3, {.name = "Other", .respect = 5});
    game.dice.script({1});
    startReport(game);
    // 16 all: a tie. The groups are equal, so the defenders are listed first and hit first.
    game.dice.script({3, 3, 1, 1, 1, 1, 5, 10, 10});
    const ChallengePage page = tap(game);
    const MatchupPage& m = matchupOf(page);
    // In a tie both sides are hit. Q is expelled while P plays on as a first-round raider, so only
    // the attackers have anyone left and the square is theirs.
    EXPECT_TRUE(m.tie);
    EXPECT_FALSE(m.attackersFirst);
    EXPECT_EQ(m.firstLabel, "Tie");
    EXPECT_EQ(m.secondLabel, "Tie");
    EXPECT_EQ(outcomes(m.first), std::vector<std::string>{"Expelled from Dravik Club"});
    EXPECT_EQ(m.first[0].drop, "Dropped a Large Arms");
    EXPECT_EQ(outcomes(m.second), std::vector<std::string>{"Plays on!"});
    EXPECT_EQ(m.second[0].hint,
              "Soldiers that Raided or Protected can play through the first round, even if they lose.");
    EXPECT_EQ(game.turnState.currentDelay, 2500 + 1500);
    EXPECT_EQ(raider.kills, 1);
    EXPECT_EQ(raider.heat, 5);
    EXPECT_EQ(game.totals.totalKills, 1);
    ASSERT_TRUE(m.roundEnd);
    EXPECT_EQ(m.roundEnd->result, RoundEnd::Result::AttackersWin);
    EXPECT_TRUE(m.roundEnd->stashNext);
    // He starts at 6 and stands at 5.6 after the fight. The stash on the next page adds 1, which
    // makes 6.6.
    EXPECT_EQ(raider.respect, 6 - 0.5_exact + 0.1_exact);
    EXPECT_EQ(dealer.weapon, Weapon::LargeArms);  // still in his hands on this page

    const ChallengePage stash = tap(game);
    EXPECT_EQ(dealer.weapon, Weapon::Knife);
    // The dropped gun is lost and does not go back into the club's stock.
    EXPECT_EQ(game.club(3).large, 0);
    ASSERT_TRUE(std::holds_alternative<StashPage>(stash.page));
    const StashRaid& raid = std::get<StashPage>(stash.page).raid;
    ASSERT_EQ(raid.captures.size(), 1u);
    EXPECT_EQ(raid.captures[0].title, "Stash taken in Lorman");
    EXPECT_EQ(raid.captures[0].worth, "Captured a stash worth $6,000 from:");
    EXPECT_EQ(raid.captures[0].victimName, "Purple");
    EXPECT_EQ(game.player().cash, 7000);
    EXPECT_EQ(game.club(3).cash, 0);
    EXPECT_TRUE(game.club(3).lostStash);
    // Losing the stash costs a member who was not in the fight 1 respect, from 5 to 4.
    EXPECT_EQ(other.respect, 4);
    EXPECT_EQ(raider.respect, 6 - 0.5_exact + 0.1_exact + 1);
    EXPECT_TRUE(raider.onMap());  // he goes home with the month's advance

    const ChallengePage last = tap(game);
    const SummaryPage& summary = std::get<SummaryPage>(last.page);
    // The summary's list counts from 0 and the game's clubs from 1, so clubs[2] is club 3.
    EXPECT_EQ(summary.clubs[2].expelled, 1);
    EXPECT_EQ(game.club(3).soldiers.count(), 1);  // the expelled leave now
    // Removing the expelled man adds him to the year's deaths, and the count of the dead for his
    // club goes back to 0 below.
    EXPECT_EQ(game.totals.yearsDeaths, 1);
    EXPECT_EQ(game.turnState.deadCount[3], 0);
}

TEST(ChallengesReport, ALieutenantWhoSucceedsOnTheLosingSideShowsTheCaptainsStar) {
    Game game(City::Baltimore, 1);
    enlist(game, 2,
           {.name = "R", .job = Job::Raid, .square = lorman, .brutality = 10, .weapon = Weapon::HeavyArms});
    enlist(game, 3,
           {.name = "Cap", .rank = Rank::Captain, .job = Job::Deal, .square = lorman, .brutality = 10});
    Soldier& lieutenant =
        enlist(game, 3, {.name = "Lt", .rank = Rank::Lieutenant, .job = Job::Protect, .square = lorman});
    game.dice.script({1});  // the raider's heat
    startReport(game);
    // 25 against 13 + 8: one hit each. The captain is expelled and his lieutenant, who plays on
    // as a first-round protector, is named captain before the losers' rows are drawn.
    game.dice.script({5, 1, 1, 1, 1, 1, 1});
    const MatchupPage m = matchupOf(tap(game));
    EXPECT_TRUE(m.attackersFirst);
    ASSERT_EQ(m.second.size(), 2u);
    EXPECT_EQ(lieutenant.rank, Rank::Captain);
    // The rows are told apart by name, so the check does not rest on the order in which they were
    // hit.
    for (const ReportRow& row : m.second) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.outcome, row.name == "Lt" ? "Plays on!" : "Expelled from Dravik Club");
        EXPECT_EQ(row.rank, Rank::Captain) << "the new captain's star, and the expelled one's";
    }
    // The winner's row keeps his own rank.
    EXPECT_EQ(m.first[0].rank, Rank::Scout);
}

TEST(ChallengesReport, AHiddenStashIsNeverCaptured) {
    Game game(City::Baltimore, 1);
    game.club(3).stash = lorman;
    game.club(3).stashShown = false;
    Soldier& raider = enlist(game, 1, {.job = Job::Raid, .square = lorman, .brutality = 10});
    enlist(game, 3, {.job = Job::Deal, .square = lorman, .brutality = 1});
    game.dice.script({1});
    startReport(game);
    // 15 against 4: three hits, all escaped; then the try for the hidden stash comes up.
    game.dice.script({3, 1, 1, 1, 5, 1, 1, 5, 1, 1, 5, 10, 25});
    const MatchupPage m = matchupOf(tap(game));
    ASSERT_TRUE(m.roundEnd);
    // This announces only that a try for the stash follows. The try brings no capture, so the next
    // tap shows the summary and no stash page.
    EXPECT_TRUE(m.roundEnd->stashNext);
    // Read before the tap, because a capture would pay out during it.
    const Money cash = game.player().cash;
    EXPECT_TRUE(std::holds_alternative<SummaryPage>(tap(game).page));
    EXPECT_EQ(game.player().cash, cash);
    EXPECT_FALSE(game.club(3).lostStash);
    // He is home already, unlike the raider who captured a stash and is still on the map while its
    // page shows.
    EXPECT_FALSE(raider.onMap());
}

// The captain's fall empties the club's roster while the page is still being built. The page must
// therefore keep its own hold on the fighters, and the counts of kills and expelled must not be
// taken from the roster.
TEST(ChallengesReport, AClubDisbandedMidChallengeStillFightsTheMatchupButItsRosterCountsNobody) {
    Game game(City::Baltimore, 1);
    game.turn = 7;
    game.club(2).name = "Orange";
    Soldier& p = enlist(
        game, 1,
        {.name = "P", .job = Job::Raid, .square = lorman, .brutality = 10, .weapon = Weapon::HeavyArms});
    enlist(game, 2, {.name = "S", .job = Job::Deal, .square = lorman, .weapon = Weapon::SmallArms});
    enlist(game, 2, {.name = "Cap", .rank = Rank::Captain, .job = Job::Deal, .square = lorman});
    game.dice.script({1});
    startReport(game);
    // 21 against 11 + 10: a tie. The larger defending group is listed second: the raider plays on,
    // then the scout is expelled, then the captain, and with him the club.
    game.dice.script({1, 1, 3, 10, 1, 1, 1, 1, 10, 10, 1, 1, 1, 1, 10, 10});
    const ChallengePage page = tap(game);
    const MatchupPage& m = matchupOf(page);
    EXPECT_TRUE(m.attackersFirst);
    EXPECT_EQ(outcomes(m.second),
              (std::vector<std::string>{"Expelled from Dravik Club", "Expelled from Dravik Club"}));
    ASSERT_EQ(m.events.messages.size(), 1u);
    EXPECT_EQ(m.events.messages[0], "Captain Cap is expelled and his club has been disbanded.");
    // The entry for a disbanded club holds the turn it fell in, here the 7 set above.
    EXPECT_EQ(game.deadGangs[2], 7);
    EXPECT_EQ(game.club(2).soldiers.count(), 0);
    EXPECT_EQ(p.kills, 2);
    EXPECT_EQ(game.totals.totalKills, 2);
    EXPECT_EQ(m.second[0].drop, "Dropped a Small Arms");
    // The captain carried no gun to drop, and his row shows a single blank.
    EXPECT_EQ(m.second[1].drop, " ");
    ASSERT_TRUE(m.roundEnd);
    EXPECT_EQ(m.roundEnd->result, RoundEnd::Result::AttackersWin);
    // Both still count as dead here, although the roster is empty.
    EXPECT_EQ(game.turnState.deadCount[2], 2);

    // The guns go at the clear, from records the roster no longer holds.
    const std::shared_ptr<Soldier> scout = m.second[0].fighter.soldier;
    const ChallengePage summary = tap(game);
    // The shared pointer taken from the row keeps the scout's record alive, so the change made by
    // the clear can still be seen.
    EXPECT_EQ(scout->weapon, Weapon::Knife);
    EXPECT_EQ(std::get<SummaryPage>(summary.page).clubs[1].expelled, 2);
    EXPECT_EQ(game.totals.yearsDeaths, 0);  // nobody of theirs is left to remove
}

TEST(ChallengesReport, ColourBlindLabelsNameTheClubs) {
    Game game(City::Baltimore, 1);
    game.totals.colorBlind = true;
    game.player().name = "Greens";
    game.club(4).name = "Yellows";
    enlist(game, 4, {.job = Job::Raid, .square = lorman, .brutality = 10});
    enlist(game, 1, {.job = Job::Deal, .square = lorman, .brutality = 1});
    game.dice.script({1});
    startReport(game);
    // The raider makes 12 + 5 = 17 and the dealer 3 + 1 = 4, with the same strengths as in the
    // hidden stash fight, so the labels are those of a clear win and not of a tie.
    game.dice.script({5, 1, 1, 1, 5, 1, 1, 5, 1, 1, 5, 10});
    const MatchupPage m = matchupOf(tap(game));
    // With the colour-blind setting on, the club's name follows the label between dashes. The
    // raiders won, so the first label names club 4 and the second the player's own club.
    EXPECT_EQ(m.firstLabel, "Winner -Yellows-");
    EXPECT_EQ(m.secondLabel, "Loser -Greens-");
}

}  // namespace
}  // namespace dm
