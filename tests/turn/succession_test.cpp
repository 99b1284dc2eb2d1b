/*
 * Checks what happens to a club when its captain is lost. replaceCaptain first tries the
 * lieutenants who are free, using a roll, and otherwise takes the oldest eligible member without
 * rolling; if no one qualifies, the club is disbanded. killGang is tested on its own, since ending
 * a rival clears its roster and squares while ending the player's club just notes the turn.
 */
#include "game/turn/rules/succession.h"

#include <gtest/gtest.h>

#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

TEST(ReplaceCaptain, AFreeLieutenantSucceedsElseTheOldestWhoIsNeitherExpelledNorRecovering) {
    struct Case {
        std::vector<testing::Recruit> others;
        std::vector<int> dice;
        int successor;  // position in the roster, 0 for a disbanding
    };
    // Positions count the dead captain as 1, so the first of the others is 2. Court does not bar a
    // lieutenant, but prison does, and such a prisoner can still win on age: at 350 he beats the
    // dealer's 300, while the recovering 400 is passed over.
    const Case cases[] = {
        {{{.rank = Rank::Lieutenant, .job = Job::Recover}, {.rank = Rank::Lieutenant, .job = Job::Deal}},
         {1},
         3},
        {{{.rank = Rank::Lieutenant, .job = Job::Deal}, {.rank = Rank::Lieutenant, .job = Job::Court}},
         {2},
         3},
        // Lieutenants recovering and in prison: the oldest of the rest, the prisoner among them.
        {{{.rank = Rank::Lieutenant, .job = Job::Recover, .age = 400},
          {.rank = Rank::Lieutenant, .job = Job::Prison, .age = 350},
          {.job = Job::Deal, .age = 300}},
         {},
         3},
        // Equal ages: the first met.
        {{{.age = 250},
          {.job = Job::Recover, .age = 500},
          {.job = Job::Dead, .age = 600},
          {.age = 250},
          {.age = 240}},
         {},
         2},
        {{{.job = Job::Prison, .age = 200}, {.job = Job::Recover, .age = 300}}, {}, 2},
        {{{.job = Job::Recover}, {.job = Job::Dead}}, {}, 0},
    };
    for (const Case& c : cases) {
        Game game(City::Baltimore, 1);
        game.turn = 14;
        game.club(3).name = "Old Crew";
        // This reference has to stay valid while the others are enlisted, because replaceCaptain
        // receives it afterwards.
        Soldier& captain = enlist(game, 3, {.name = "Old Joe", .rank = Rank::Captain, .job = Job::Dead});
        for (const auto& r : c.others) enlist(game, 3, r);
        game.dice.script(c.dice);
        const Succession s = replaceCaptain(game, 3, captain);
        EXPECT_FALSE(game.dice.scripted());
        if (c.successor == 0) {
            EXPECT_EQ(s.successor, nullptr);
            EXPECT_EQ(s.message, "Captain Old Joe is expelled and his club has been disbanded.");
            // The entry stores the turn of the disbanding, here 14. The roster is emptied too,
            // even though a recovering member was still in it.
            EXPECT_EQ(game.deadGangs[3], 14);
            EXPECT_TRUE(game.club(3).soldiers.empty());
            continue;
        }
        Soldier& heir = game.club(3).soldiers.at(c.successor);
        EXPECT_EQ(s.successor, &heir) << c.successor;
        EXPECT_EQ(heir.rank, Rank::Captain);
        EXPECT_EQ(game.club(3).lastCaptain.get(), &heir);
        EXPECT_EQ(game.club(3).name, heir.name + "'s Crew");
        EXPECT_EQ(captain.rank, Rank::Captain);  // until he leaves with the expelled
    }
}

TEST(ReplaceCaptain, TheThirdCitysClubsAndThePlayersKeepTheirNames) {
    // In Baltimore a rival club would be renamed after its new captain, here to "Heir's Crew";
    // Chicago's club 3 and the player's club 1 are the exceptions.
    for (const auto& [city, club] : {std::pair{City::Chicago, 3}, std::pair{City::Baltimore, 1}}) {
        Game game(city, 1);
        game.club(club).name = "Kept";
        Soldier& captain = enlist(game, club, {.rank = Rank::Captain, .job = Job::Dead});
        enlist(game, club, {.name = "Heir"});
        replaceCaptain(game, club, captain);
        EXPECT_EQ(game.club(club).name, "Kept");
    }
}

TEST(KillGang, ARivalLeavesTheMapAndItsRosterThePlayerOnlyRecordsTheTurn) {
    Game game(City::Baltimore, 1);
    game.turn = 9;
    // Shares ownership before the roster is cleared, so the record can still be read after
    // killGang.
    auto kept = game.club(2).soldiers.shared(enlist(game, 2, {.job = Job::Deal, .square = {1, 1}}).index);
    enlist(game, 2, {.job = Job::Protect, .square = {2, 1}});
    killGang(game, 2);
    EXPECT_EQ(game.deadGangs[2], 9);
    EXPECT_EQ(game.club(2).soldiers.count(), 0);
    // Squares keep their own lists per club, so an empty roster alone would not show that the
    // members have left the map.
    EXPECT_TRUE(game.grid.at(1, 1).of(2).empty());
    EXPECT_TRUE(game.grid.at(2, 1).of(2).empty());
    EXPECT_EQ(kept->job, Job::Deal);  // a record still held elsewhere stays whole

    enlist(game, 1, {.job = Job::Deal, .square = {1, 1}});
    killGang(game, 1);
    EXPECT_EQ(game.deadGangs[1], 9);
    EXPECT_EQ(game.player().soldiers.count(), 1);
}

}  // namespace
}  // namespace dm
