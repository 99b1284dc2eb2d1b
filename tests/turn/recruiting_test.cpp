/*
 * Checks how a crew's average respect, leaving out the captain, turns into a number of recruits.
 * recruitReport only makes the player an offer and takeRecruit moves a chosen row into the roster,
 * while AIrecruit adds a rival's recruits directly. Respect is held as a Fraction so that averages
 * landing exactly on a threshold compare as equal to it.
 */
#include "game/turn/rules/recruiting.h"

#include <gtest/gtest.h>

#include "game/rivals/rules/reinforcements.h"
#include "tests/turn/turn_fixture.h"

namespace dm {
namespace {

using testing::enlist;

TEST(RecruitReport, TheCrewsAverageRespectDrawsRecruits) {
    struct Case {
        Fraction respect;
        std::size_t recruits;
        const char* headline;
    };
    const Case cases[] = {
        {5.01_exact, 2, "Your good reputation attracts 2 young recruits."},
        {5, 1, "Your poor reputation attracts only one young recruit."},
        {2, 1, "Your poor reputation attracts only one young recruit."},
        {1.99_exact, 0, "Your terrible reputation attracts no recruits."},
    };
    for (const Case& c : cases) {
        Game game(City::Albuquerque, 3);
        enlist(game, 1, {.rank = Rank::Captain, .respect = 1});  // the captain does not count
        // Together with the 1 below, this makes the average c.respect: 5.01 gives 9.02, and (9.02
        // + 1) / 2 = 5.01. Counting the captain's 1 as well would drop it to about 3.67 and cost a
        // recruit.
        enlist(game, 1, {.respect = c.respect * 2 - 1});
        enlist(game, 1, {.respect = 1});
        const RecruitOffer offer = recruitReport(game);
        EXPECT_EQ(offer.rows.size(), c.recruits) << c.respect.value();
        EXPECT_EQ(offer.headline, c.headline);
        EXPECT_EQ(offer.tip.has_value(), c.recruits != 2);
        EXPECT_FALSE(recruitReport(game).tip.has_value());  // once a game
    }
}

TEST(RecruitReport, AnAverageReachedInTenthsMeetsItsThresholdExactly) {
    // The same crew recruits for the player and for a rival, whose lower threshold is strict too.
    const Fraction step = Fraction::ratio(1, 40);
    // Three steps are 3/40 = 0.075, which over three members shifts the average by 0.025, from 5
    // to 5.025 or 4.975. At exactly 2 the player still gets one recruit and the rival none.
    const struct {
        Fraction first, second, third;
        std::size_t player, rival;
    } cases[] = {
        {5.2_exact, 4.9_exact, 4.9_exact, 1, 1},  // exactly 5, a hair above it in binary
        {5.2_exact, 4.9_exact, 4.9_exact + 3 * step, 2, 2},
        {5.2_exact, 4.9_exact, 4.9_exact - 3 * step, 1, 1},
        {2.1_exact, 1.9_exact, 1.6_exact + 0.8_exact - 0.4_exact, 1, 0},  // exactly 2
        {2.1_exact, 1.9_exact, 2 + 3 * step, 1, 1},
        {2.1_exact, 1.9_exact, 2 - 3 * step, 0, 0},
    };
    for (const auto& c : cases) {
        Game game(City::Albuquerque, 3);
        for (const int club : {playerClub, 2}) {
            enlist(game, club, {.rank = Rank::Captain, .respect = 1});
            for (const Fraction& r : {c.first, c.second, c.third}) enlist(game, club, {.respect = r});
        }
        EXPECT_EQ(recruitReport(game).rows.size(), c.player) << c.third.value();
        AIrecruit(game);
        // The 4 is the captain and three members enlisted above.
        EXPECT_EQ(game.club(2).soldiers.count(), 4 + static_cast<int>(c.rival)) << c.third.value();
    }
}

TEST(RecruitReport, ALoneCaptainDrawsNobody) {
    Game game(City::Baltimore, 3);
    enlist(game, 1, {.rank = Rank::Captain, .respect = 9});
    // With no members besides the captain the average is defined as 0, and his own 9 attracts no
    // one.
    EXPECT_EQ(avgRespect(game, 1), 0);
    EXPECT_TRUE(recruitReport(game).rows.empty());
}

TEST(RecruitReport, RecruitsAreYoungerInTheFirstCityAndJoinOnlyWhenTaken) {
    Game game(City::Baltimore, 3);
    enlist(game, 1, {.rank = Rank::Captain});
    enlist(game, 1, {.respect = 8});
    // Ages are in months, so 180 reads as 15 years in the row text. The second recruit's age is
    // not scripted, so it can only be checked against a range.
    game.dice.script({180});
    RecruitOffer offer = recruitReport(game);
    ASSERT_EQ(offer.rows.size(), 2u);
    const auto first = offer.rows[0].recruit;
    EXPECT_EQ(first->age, 180);
    EXPECT_GE(offer.rows[1].recruit->age, 180);
    EXPECT_LE(offer.rows[1].recruit->age, 230);
    EXPECT_EQ(offer.rows[0].text, first->name + "\n  Age: 15");
    EXPECT_EQ(first->rank, Rank::Scout);
    EXPECT_EQ(first->job, Job::Idle);
    EXPECT_FALSE(first->onMap());
    EXPECT_EQ(game.player().soldiers.count(), 2);

    // Rows count from 1, and a row already taken is refused. Row 2 joins first at roster index 3,
    // which puts row 1 at index 4 as the same object the offer held, not a copy.
    EXPECT_TRUE(takeRecruit(game, offer, 2));
    EXPECT_FALSE(takeRecruit(game, offer, 2));
    EXPECT_TRUE(takeRecruit(game, offer, 1));
    EXPECT_EQ(game.player().soldiers.count(), 4);
    EXPECT_EQ(&game.player().soldiers.at(4), first.get());
    EXPECT_EQ(first->index, 4);

    Game elsewhere(City::Chicago, 3);
    enlist(elsewhere, 1, {.rank = Rank::Captain});
    enlist(elsewhere, 1, {.respect = 4});
    elsewhere.dice.script({312});
    EXPECT_EQ(recruitReport(elsewhere).rows[0].recruit->age, 312);
}

}  // namespace
}  // namespace dm
