/*
 * Pins down how crown packs map to store products and how a store's answer becomes crowns. A store
 * name picks the product ids to list and request; creditTransaction then takes store, state and
 * id, changes the balance and tells its caller whether to save, report a failure or consume a
 * product. The last test covers spending and the single free crown on Keepsakes alone.
 */
#include "game/extras/rules/crowns.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(CrownPacks, ProductListsByStore) {
    const auto apple = productList("apple");
    ASSERT_EQ(apple.size(), 4u);
    EXPECT_EQ(apple[0], "com.pelmora.dravikmorrant.onecrown");
    EXPECT_EQ(apple[3], "com.pelmora.dravikmorrant.fortycrowns");
    const auto google = productList("google");
    ASSERT_EQ(google.size(), 7u);
    EXPECT_EQ(google[0], "android.test.purchased");
    EXPECT_EQ(google[4], "com.pelmora.tolvane.fivecrowns");
    EXPECT_EQ(productList("amazon"), google);
    EXPECT_TRUE(productList("none").empty());

    // The same pack, the third in the table, gets a different id for each family of stores. A
    // store without products yields an empty request.
    EXPECT_EQ(purchaseRequest("amazon", crownPacks[2]),
              std::vector<std::string>{"com.pelmora.tolvane.tencrowns"});
    EXPECT_EQ(purchaseRequest("apple", crownPacks[2]),
              std::vector<std::string>{"com.pelmora.dravikmorrant.tencrowns"});
    EXPECT_TRUE(purchaseRequest("none", crownPacks[2]).empty());
}

TEST(CreditTransaction, PurchasedIdsOfEitherFamily) {
    struct Case {
        const char* store;
        const char* state;
        const char* id;
        int added;
        bool save, failed;
        std::vector<std::string> consume;
    };
    // Ids of either family are credited whatever the store, but only google gets a consume list,
    // always in its own family: a onecrown id of the apple family comes back as the tolvane one.
    // An unknown id marked purchased adds 0 and still asks for a save. Of the other states, only
    // failed has an effect, and that is just its flag.
    const Case cases[] = {
        {"apple", "purchased", "com.pelmora.dravikmorrant.tencrowns", 10, true, false, {}},
        {"google",
         "purchased",
         "com.pelmora.tolvane.fortycrowns",
         40,
         true,
         false,
         {"com.pelmora.tolvane.fortycrowns"}},
        {"google",
         "purchased",
         "com.pelmora.dravikmorrant.onecrown",
         1,
         true,
         false,
         {"com.pelmora.tolvane.onecrown"}},
        {"amazon", "purchased", "com.pelmora.tolvane.fivecrowns", 5, true, false, {}},
        {"apple", "purchased", "some.other.product", 0, true, false, {}},
        {"google", "purchased", "android.test.purchased", 0, true, false, {}},
        {"google", "failed", "com.pelmora.tolvane.onecrown", 0, false, true, {}},
        {"google", "cancelled", "com.pelmora.tolvane.onecrown", 0, false, false, {}},
        {"google", "restored", "com.pelmora.tolvane.onecrown", 0, false, false, {}},
        {"google", "consumed", "com.pelmora.tolvane.onecrown", 0, false, false, {}},
    };
    for (const Case& c : cases) {
        Game game;
        // Starting from 3 rather than 0 shows that crowns are added to the balance, not written
        // over it.
        game.keep.crowns = 3;
        const Credit credit = creditTransaction(game, c.store, c.state, c.id);
        EXPECT_EQ(game.keep.crowns, 3 + c.added) << c.store << " " << c.state << " " << c.id;
        EXPECT_EQ(credit.save, c.save) << c.state;
        EXPECT_EQ(credit.failed, c.failed) << c.state;
        EXPECT_EQ(credit.consume, c.consume) << c.id;
    }
}

TEST(Crowns, NeverBelowZeroAndTheFreeCrownOnce) {
    Keepsakes keep;
    keep.crowns = 2;
    EXPECT_FALSE(spendCrowns(keep, 3));
    EXPECT_EQ(keep.crowns, 2);
    // A negative price must be refused, since subtracting -1 would hand out a crown.
    EXPECT_FALSE(spendCrowns(keep, -1));
    EXPECT_TRUE(spendCrowns(keep, 2));
    EXPECT_EQ(keep.crowns, 0);
    // The first call raises shareCrown to 1, and the second must find it spent and leave the
    // balance at 1.
    EXPECT_TRUE(giveShareCrown(keep));
    EXPECT_FALSE(giveShareCrown(keep));
    EXPECT_EQ(keep.crowns, 1);
    EXPECT_EQ(keep.shareCrown, 1);
}

}  // namespace
}  // namespace dm
