/*
 * Sends a chosen number of hits at one soldier through takeHits and checks the outcome text, his
 * job and stats, the counters in turnState and the timed shots written to events. Scripted dice
 * fix the results: a hit that is rolled takes a spacing, a shooter and a die, and a low die is
 * worse. Further rolls for months, a stat or a successor follow when the die calls for them.
 */
#include "game/turn/rules/hits.h"

#include <gtest/gtest.h>

#include "game/turn/rules/challenge_setup.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

constexpr Square contested{2, 2};

/// A rival shooter against one soldier of the player's on the contested square.
struct HitFixture : ::testing::Test {
    Game game{City::Baltimore, 1};
    ChallengeEvents events;
    std::vector<FighterRef> shooters;

    HitFixture() {
        game.turnState.fit(5, 5);
        game.turnState.currentDelay = 500;
        // In the first round a protector or raider sheds one hit before any dice are rolled, which
        // is why three hits on the raider need only two dice.
        game.turnState.firstRound = true;
        game.grid.at(1, 2).controller = playerClub;  // the player holds a square beside
        Soldier& shooter =
            enlist(game, 2, {.name = "Gunner", .square = contested, .weapon = Weapon::SmallArms});
        shooters.push_back(fighterOf(game, 2, shooter));
    }
    FighterRef loser(const testing::Recruit& r) {
        testing::Recruit placed = r;
        // The square given in the recruit is overwritten, so each target stands where the hits
        // land.
        placed.square = contested;
        return fighterOf(game, 1, enlist(game, 1, placed));
    }
    std::string hit(const FighterRef& who, int hits, bool isAttacker = false) {
        return takeHits(game, events, contested, 1, who, hits, isAttacker, 2, shooters, 1);
    }
};

TEST_F(HitFixture, AFirstRoundProtectorShrugsOneHitOffAndPlaysOn) {
    const FighterRef p = loser({.rank = Rank::Lieutenant, .job = Job::Protect});
    EXPECT_EQ(hit(p, 1), "Plays on!");
    EXPECT_TRUE(game.turnState.anotherRoundD);
    ASSERT_EQ(game.turnState.nextRoundDefenders.size(), 1u);
    EXPECT_EQ(game.turnState.nextRoundDefenders[0].soldier, p.soldier);
    EXPECT_EQ(game.turnState.nextRoundDefenders[0].rank, Rank::Lieutenant);
    EXPECT_EQ(p.soldier->job, Job::Protect);
    EXPECT_TRUE(p.soldier->onMap());
    ASSERT_EQ(events.contest.scenes.size(), 1u);
    const ContestScene& scene = events.contest.scenes[0];
    EXPECT_EQ(scene.at, 0);
    EXPECT_FALSE(scene.targetLeft);
    ASSERT_EQ(scene.shots.size(), 1u);
    EXPECT_EQ(scene.shots[0].at, 500);
    EXPECT_TRUE(scene.shots[0].flash);
}

TEST_F(HitFixture, ARaiderTakesTheRestAndEscapesWhenEveryDieIsHigh) {
    const FighterRef r = loser({.job = Job::Raid});
    // Two dice: spacing, shooter and die for each hit.
    game.dice.script({3, 1, 5, 1, 1, 6});
    EXPECT_EQ(hit(r, 3, true), "Escaped, 0 months of recovery");
    EXPECT_EQ(r.soldier->job, Job::Idle);
    // The stored count is one above the months in the text: 0 gives 1 here, and 2 gives 3 for the
    // guarded dealer further down.
    EXPECT_EQ(r.soldier->recovery, 1);
    EXPECT_FALSE(r.soldier->onMap());
    EXPECT_TRUE(game.grid.at(contested).of(1).empty());
    EXPECT_EQ(game.turnState.woundCount[1], 0);
    const auto& shots = events.contest.scenes[0].shots;
    ASSERT_EQ(shots.size(), 3u);
    // Spacing rolls add up in tenths: 3 gives 0.3, then 1 makes it 0.4. 175 x 1.3 is 227.5,
    // rounded to 228 and counted from the currentDelay of 500.
    EXPECT_EQ(shots[1].at, 500 + 228);  // 175 x (0.3 + 1)
    EXPECT_EQ(shots[2].at, 500 + 420);  // 175 x (0.4 + 2)
    EXPECT_EQ(game.turnState.actionDelay, 420);
    EXPECT_TRUE(events.contest.scenes[0].targetLeft);
}

TEST_F(HitFixture, TheWorstDieDecidesAndEveryShameCostsStats) {
    struct Case {
        std::vector<int> dice;
        const char* outcome;
        Job job;
        int cunning, hustle, brutality;
    };
    // Stats start at 5. A shaming takes 1 from brutality, and its stat roll takes 1 from cunning
    // on a 1, from hustle on a 2 and nothing more on a 3. In the first row 1, 1, 3 is a hit that
    // hurts and 2 its months; 1, 1, 2 is a hit that shames, 3 its months and the last 1 the stat
    // roll, so he is out for 2 + 3 = 5.
    const Case cases[] = {
        // 3 then 2: hurt for 2 months, then shamed for 3 more; the stat roll takes cunning.
        {{1, 1, 3, 2, 1, 1, 2, 3, 1}, "Shamed, 5 months of recovery", Job::Recover, 4, 5, 4},
        // 2 then 3: once shamed, a 3 adds nothing.
        {{1, 1, 2, 2, 3, 1, 1, 3}, "Shamed, 2 months of recovery", Job::Recover, 5, 5, 4},
        {{1, 1, 3, 1}, "Feelings hurt, 1 months of recovery", Job::Recover, 5, 5, 5},
        // 1 then 2: expelled, and the 2 still lowers his stats.
        {{1, 1, 1, 1, 1, 2, 3, 2}, "Killed", Job::Dead, 5, 4, 4},
    };
    for (const Case& c : cases) {
        const FighterRef d = loser({.job = Job::Deal});
        game.dice.script(c.dice);
        const int wounded = game.turnState.woundCount[1], dead = game.turnState.deadCount[1];
        // Three rolls for a hit and one for its months make the 4 of the single hurt; the longer
        // scripts hold two hits.
        EXPECT_EQ(hit(d, static_cast<int>(c.dice.size() > 4 ? 2 : 1)), c.outcome);
        EXPECT_FALSE(game.dice.scripted()) << c.outcome;
        EXPECT_EQ(d.soldier->job, c.job);
        EXPECT_EQ(d.soldier->cunning, c.cunning) << c.outcome;
        EXPECT_EQ(d.soldier->hustle, c.hustle) << c.outcome;
        EXPECT_EQ(d.soldier->brutality, c.brutality) << c.outcome;
        if (c.job == Job::Dead) {
            EXPECT_EQ(game.turnState.deadCount[1], dead + 1);
            EXPECT_TRUE(d.soldier->onMap());  // until the expelled are removed
        } else {
            // Two wounding hits still count as one wounded soldier.
            EXPECT_EQ(game.turnState.woundCount[1], wounded + 1);
            EXPECT_FALSE(d.soldier->onMap());
        }
    }
}

TEST_F(HitFixture, WithoutTurfBesideATwoExpelsAndArmourSoftensEveryDie) {
    game.grid.at(1, 2).controller = 0;
    const FighterRef bare = loser({.job = Job::Deal});
    // Without turf beside, the die drops by one: 2 becomes 1, and he is out with no months to
    // roll.
    game.dice.script({1, 1, 2});
    EXPECT_EQ(hit(bare, 1), "Killed");

    const FighterRef armoured = loser({.job = Job::Deal, .armor = 1});
    game.dice.script({1, 1, 1});  // 1 + 1 = 2, and with no turf beside, 1 again
    EXPECT_EQ(hit(armoured, 1), "Killed");

    game.grid.at(1, 2).controller = playerClub;
    const FighterRef guarded = loser({.job = Job::Deal, .armor = 1});
    game.dice.script({1, 1, 1, 2, 3});  // 1 + 1 = 2: shamed, never expelled
    EXPECT_EQ(hit(guarded, 1), "Shamed, 2 months of recovery");
    EXPECT_EQ(guarded.soldier->recovery, 3);
}

TEST_F(HitFixture, AnExpelledCaptainIsReplacedBeforeHisNextHit) {
    const FighterRef captain = loser({.name = "Old Joe", .rank = Rank::Captain, .job = Job::Deal});
    Soldier& lieutenant = enlist(game, 1, {.name = "Young Lou", .rank = Rank::Lieutenant});
    // The draw falls between the hits. Were it made after both, the second hit would read 1, 1, 1
    // and the draw would get the 5.
    game.dice.script({1, 1, 1, 1, 1, 1, 5});  // die 1, the successor's draw, then a second hit
    EXPECT_EQ(hit(captain, 2), "Killed");
    ASSERT_EQ(events.messages.size(), 1u);
    EXPECT_EQ(events.messages[0], "Captain Old Joe is expelled.\n\nHe's been replaced by Young Lou");
    EXPECT_EQ(lieutenant.rank, Rank::Captain);
    EXPECT_EQ(game.player().name, "Crew");  // the player's club keeps its name
}

}  // namespace
}  // namespace dm
