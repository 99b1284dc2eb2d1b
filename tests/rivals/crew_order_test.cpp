/*
 * Fills a roster in scrambled order, sorts it and checks each position along with the index the
 * soldier carries afterwards.
 */
#include "game/rivals/rules/crew_order.h"

#include "tests/rivals/fixture.h"

namespace dm {
namespace {

using testing::join;

TEST(CrewOrder, FreeFirstThenAtWorkThenAwayByRowHustleAndColumn) {
    Game game;
    struct Member {
        const char* name;
        Job job;
        Square square;
        int hustle;
    };
    for (const Member& m :
         {Member{"Jailed", Job::Prison, {}, 9}, Member{"Court", Job::Court, {}, 9},
          Member{"Hurt", Job::Recover, {1, 1}, 9}, Member{"DealRight", Job::Deal, {4, 2}, 5},
          Member{"DealLeft", Job::Deal, {2, 2}, 5}, Member{"DealHigh", Job::Deal, {5, 2}, 8},
          Member{"Top", Job::Protect, {3, 1}, 1}, Member{"IdleOnMap", Job::Idle, {1, 3}, 9},
          Member{"IdleOff", Job::Idle, {}, 1}, Member{"Leaving", Job::Dead, {1, 4}, 9}}) {
        join(game, playerClub, m.name, Rank::Scout, m.job, m.square).hustle = m.hustle;
    }
    sortSoldiers(game);
    // In the second row DealHigh leads on hustle 8, then column 2 puts DealLeft before DealRight
    // at 5 each. Row outranks hustle, so Top with 1 comes before them. Court precedes Jailed
    // though he joined later.
    const char* order[] = {"IdleOff",   "IdleOnMap", "Top",  "DealHigh", "DealLeft",
                           "DealRight", "Leaving",   "Hurt", "Court",    "Jailed"};
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(game.player().soldiers.at(i).name, order[i - 1]) << i;
        EXPECT_EQ(game.player().soldiers.at(i).index, i);
    }
}

}  // namespace
}  // namespace dm
