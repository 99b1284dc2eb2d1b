/*
 * Checks how raids are set up on the map before anybody fights. The raid tests enlist soldiers on
 * squares, script the dice where an outcome hangs on them, and read the result from the game's
 * turn state. listRaids deals with snoops and heat, picks the attacking and the defending club of
 * a square and leaves its matchups; pairRaidGroups is also called directly, to show how uneven
 * sides are dealt out. The last two tests cover fighting power and the squares a club holds beside
 * another.
 */
#include "game/turn/rules/challenge_setup.h"

#include <gtest/gtest.h>

#include "tests/support/exact.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

// Keeps the group's order, so the comparisons below check who was dealt first as well as who is
// there.
std::vector<std::string> names(const std::vector<FighterRef>& group) {
    std::vector<std::string> out;
    for (const FighterRef& f : group) out.push_back(f.soldier->name);
    return out;
}

// All of club 2's soldiers on the square count, so it attacks with 3 against 2 although club 3 has
// more raiders. Its dealer and its protector then fight beside the raider.
TEST(ListRaids, TheRaidingClubWithMostSoldiersAttacksTheClubWithMostDealersAndRaiders) {
    Game game(City::Baltimore, 1);
    const Square lorman{1, 1};
    enlist(game, 2, {.name = "A1", .job = Job::Raid, .square = lorman});
    enlist(game, 2, {.name = "A2", .job = Job::Deal, .square = lorman});
    enlist(game, 2, {.name = "A3", .rank = Rank::Lieutenant, .job = Job::Protect, .square = lorman});
    enlist(game, 3, {.name = "D1", .job = Job::Raid, .square = lorman});
    Soldier& d2 = enlist(game, 3, {.name = "D2", .job = Job::Raid, .square = lorman, .cunning = 4});
    game.dice.script({1, 1, 4});  // each raider's heat

    listRaids(game);

    const SquareChallenge& sc = game.turnState.at(lorman);
    EXPECT_TRUE(game.turnState.anyRaids);
    EXPECT_EQ(sc.attackGang, 2);
    EXPECT_EQ(sc.defendGang, 3);
    EXPECT_EQ(d2.heat, 1);
    ASSERT_EQ(sc.pairings.size(), 2u);
    EXPECT_EQ(names(sc.pairings[0].attackers), (std::vector<std::string>{"A1", "A3"}));
    EXPECT_EQ(names(sc.pairings[0].defenders), (std::vector<std::string>{"D1"}));
    EXPECT_EQ(names(sc.pairings[1].attackers), (std::vector<std::string>{"A2"}));
    EXPECT_EQ(names(sc.pairings[1].defenders), (std::vector<std::string>{"D2"}));
}

TEST(ListRaids, TiesGoToTheLowerClubAndOnlyDealersOrRaidersDefend) {
    Game game(City::Baltimore, 1);
    // Two soldiers each, one raider each: the player attacks.
    enlist(game, 1, {.job = Job::Raid, .square = {1, 1}});
    enlist(game, 1, {.job = Job::Deal, .square = {1, 1}});
    enlist(game, 2, {.job = Job::Raid, .square = {1, 1}});
    enlist(game, 2, {.job = Job::Protect, .square = {1, 1}});
    // A lone raider: nobody to fight.
    enlist(game, 3, {.job = Job::Raid, .square = {2, 1}});
    enlist(game, 4, {.job = Job::Protect, .square = {2, 1}});
    // Dealers of two clubs and no raider: nothing happens, the larger dealer is noted.
    enlist(game, 2, {.job = Job::Deal, .square = {3, 1}});
    enlist(game, 4, {.job = Job::Deal, .square = {3, 1}});
    enlist(game, 4, {.job = Job::Deal, .square = {3, 1}});
    listRaids(game);
    const TurnState& ts = game.turnState;
    EXPECT_EQ(ts.at({1, 1}).attackGang, 1);
    EXPECT_EQ(ts.at({1, 1}).defendGang, 2);
    EXPECT_EQ(ts.at({2, 1}).attackGang, 3);
    // 0 stands for no club, and without a defender no matchups are made.
    EXPECT_EQ(ts.at({2, 1}).defendGang, 0);
    EXPECT_TRUE(ts.at({2, 1}).pairings.empty());
    EXPECT_EQ(ts.at({3, 1}).attackGang, 0);
    EXPECT_EQ(ts.at({3, 1}).defendGang, 4);
}

TEST(ListRaids, ASpottedSnoopBecomesARaiderAndMakesHisClubAnAttacker) {
    Game game(City::Baltimore, 1);
    Soldier& sharp = enlist(game, 1, {.job = Job::Snoop, .square = {1, 1}, .snoop = 10});
    Soldier& clumsy = enlist(game, 2, {.job = Job::Snoop, .square = {1, 1}, .cunning = 3, .snoop = 1});
    enlist(game, 2, {.job = Job::Protect, .square = {1, 1}});
    enlist(game, 1, {.job = Job::Deal, .square = {1, 1}});
    // Spotting takes a roll above the snoop value: 10 against 10 stays hidden, 2 against 1 is
    // seen. Only then does the new raider roll for heat, where 3 reaches his cunning of 3.
    game.dice.script({10, 2, 3});  // the sharp snoop's roll, the clumsy one's, then his heat
    listRaids(game);
    EXPECT_EQ(sharp.job, Job::Snoop);
    EXPECT_EQ(clumsy.job, Job::Raid);
    EXPECT_EQ(clumsy.heat, 1);
    EXPECT_EQ(game.turnState.at({1, 1}).attackGang, 2);
    EXPECT_EQ(game.turnState.at({1, 1}).defendGang, 1);
    // False once the script is used up, so all three rolls were really drawn.
    EXPECT_FALSE(game.dice.scripted());
}

TEST(PairRaidGroups, TheLargerSidesSurplusStacksOntoTheFirstMatchups) {
    Game game(City::Baltimore, 1);
    game.turnState.fit(5, 5);
    auto side = [&](int club, const std::vector<std::string>& who) {
        std::vector<FighterRef> out;
        for (const auto& n : who) {
            Soldier& s = enlist(game, club, {.name = n});
            out.push_back({s.index, s.rank, game.club(club).soldiers.shared(s.index)});
        }
        return out;
    };
    const auto a = side(2, {"A1", "A2", "A3", "A4", "A5"});
    const auto d = side(3, {"D1", "D2"});
    pairRaidGroups(game, {1, 1}, 1, a, d);
    // Held by reference, so the later round's addition shows up here without reading it again.
    const auto& list = game.turnState.at({1, 1}).pairings;
    ASSERT_EQ(list.size(), 2u);
    // The smaller side sets the number of matchups, here two, and soldier i goes to matchup i mod
    // 2, counting from 0: A3 and A5 land beside A1, A4 beside A2.
    EXPECT_EQ(names(list[0].attackers), (std::vector<std::string>{"A1", "A3", "A5"}));
    EXPECT_EQ(names(list[1].attackers), (std::vector<std::string>{"A2", "A4"}));

    // A later round is appended behind the list.
    const auto lone = side(2, {"B1"});
    const auto three = side(3, {"E1", "E2", "E3"});
    pairRaidGroups(game, {1, 1}, 3, lone, three);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(names(list[2].attackers), (std::vector<std::string>{"B1"}));
    EXPECT_EQ(names(list[2].defenders), (std::vector<std::string>{"E1", "E2", "E3"}));
}

TEST(Power, GritWholeEdgeARollAndTheWeapon) {
    Soldier s;
    s.brutality = 5;
    s.edge = 1.5_exact;
    EXPECT_EQ(cleanPower(s), 8);
    Dice dice(1);
    dice.script({1, 5});
    // The roll is added to the clean power: 8 + 1 = 9, then 8 + 5 = 13.
    EXPECT_EQ(getPower(dice, s), 9);
    EXPECT_EQ(getPower(dice, s), 13);
    s.weapon = Weapon::HeavyArms;
    // Only the weapon changed, so heavy arms are worth 8 more than what a soldier starts with.
    EXPECT_EQ(cleanPower(s), 16);
}

TEST(CountControlledNeighbors, OnlyTheFourSquaresBesideCountAndNeverOffTheMap) {
    Game game(City::Baltimore, 1);
    game.grid.at(2, 1).controller = 2;
    game.grid.at(1, 2).controller = 2;
    game.grid.at(2, 2).controller = 2;  // diagonal
    EXPECT_EQ(countControlledNeighbors(game, {1, 1}, 2), 2);
    EXPECT_EQ(countControlledNeighbors(game, {1, 1}, 1), 0);
    // Club 2 holds 2,1 itself, which does not count. 2,2 was diagonal to the first square but lies
    // directly beside this one, which makes 1.
    EXPECT_EQ(countControlledNeighbors(game, {2, 1}, 2), 1);
}

}  // namespace
}  // namespace dm
