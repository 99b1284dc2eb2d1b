/*
 * Checks the rules of the crown offers and the street gun offer on a bare Game, with no screen
 * involved. A test sets a balance, calls buyOffer or streetOffer, then reads the returned struct
 * and, for purchases, the changed Game too, because the message and the save and restock flags are
 * reported apart from the goods. Several balances sit on the price or just under it, where a wrong
 * comparison would show.
 */
#include "game/extras/rules/black_market.h"
#include "tests/support/exact.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

TEST(PremiumOffers, EachTakesItsPriceAndGivesItsGoods) {
    struct Case {
        Offer offer;
        int crownsLeft;
        const char* message;
    };
    const Case cases[] = {
        {Offer::LargeArms, 8, "10 Large Arms were added to your inventory."},
        {Offer::HeavyArms, 8, "5 Heavy Arms were added to your inventory."},
        {Offer::Armor, 8, "1 suit of armor was added to your inventory."},
        {Offer::CashInfusion, 2, "75,000 Cash were added to your total."},
        {Offer::UnlockChicago, 4,
         "You unlocked Chicago.\n\nYou can start a new game in Chicago from the Main Menu."},
    };
    for (const Case& c : cases) {
        Game game;
        game.keep.crowns = 10;
        game.player().cash = 500;
        const Purchase p = buyOffer(game, c.offer);
        EXPECT_TRUE(p.bought);
        EXPECT_EQ(game.keep.crowns, c.crownsLeft) << c.message;
        EXPECT_EQ(p.message, c.message);
        // Of these five offers the city unlock alone asks for a save, and the two arms offers and
        // the armor alone report a restock.
        EXPECT_EQ(p.save, c.offer == Offer::UnlockChicago);
        EXPECT_EQ(p.restocked,
                  c.offer == Offer::LargeArms || c.offer == Offer::HeavyArms || c.offer == Offer::Armor);
    }
    // Three offers at 2 crowns each run the balance down 6, 4, 2, 0, so the last purchase is made
    // with exactly its price.
    Game game;
    game.keep.crowns = 6;
    buyOffer(game, Offer::LargeArms);
    buyOffer(game, Offer::HeavyArms);
    buyOffer(game, Offer::Armor);
    EXPECT_EQ(game.player().large, 10);
    EXPECT_EQ(game.player().heavy, 5);
    EXPECT_EQ(game.player().armor, 1);
    EXPECT_EQ(game.keep.crowns, 0) << "a balance equal to the price buys";
}

TEST(PremiumOffers, ShortBalanceOrTheCityUnlockedBuysNothing) {
    Game game;
    game.keep.crowns = 1;
    for (const PremiumOffer& o : premiumOffers) {
        EXPECT_FALSE(canBuyOffer(game, o.offer));
        EXPECT_FALSE(buyOffer(game, o.offer).bought);
    }
    EXPECT_EQ(game.keep.crowns, 1);
    // Nine crowns cover the city's price of 6, so this refusal must come from the unlock already
    // held.
    game.keep.crowns = 9;
    game.keep.chicago = 1;
    EXPECT_FALSE(buyOffer(game, Offer::UnlockChicago).bought);
    EXPECT_EQ(game.keep.crowns, 9);
    EXPECT_EQ(premiumOffer(Offer::CashInfusion).note, "+$75,000");
}

TEST(EliteSoldier, JoinsLastOffTheMapWithLargeArmsAndHisEdge) {
    Game game;
    game.keep.crowns = 4;
    for (int i = 0; i < 3; ++i) game.player().soldiers.add(std::make_shared<Soldier>());
    const Purchase p = buyOffer(game, Offer::EliteSoldier);
    ASSERT_EQ(game.player().soldiers.count(), 4);
    // Positions in the gang count from 1, so after three plain soldiers the new one is at 4.
    const Soldier& s = game.player().soldiers.at(4);
    EXPECT_EQ(s.index, 4);
    EXPECT_FALSE(s.onMap());
    EXPECT_EQ(s.job, Job::Idle);
    EXPECT_EQ(s.rank, Rank::Scout);
    EXPECT_EQ(s.age, 315);
    EXPECT_EQ(s.weapon, Weapon::LargeArms);
    EXPECT_EQ(game.player().large, 0) << "his gun is his own";
    EXPECT_EQ(s.hustle, 10);
    EXPECT_EQ(s.brutality, 10);
    EXPECT_EQ(s.snoop, 10);
    EXPECT_EQ(s.respect, 10);
    EXPECT_EQ(s.edge, 5) << "as the offer promises";
    EXPECT_EQ(s.look.top, 10);
    EXPECT_EQ(s.look.pants, 4);
    EXPECT_EQ(p.message, s.name + ", an elite soldier, was added to your gang.");
    EXPECT_EQ(game.keep.crowns, 0);
}

TEST(StreetOffer, ButtonOrRedPrice) {
    Game game;
    // Ten guns at 500 each cost 5,000, so 4,999 is one short. The unaffordable price has a space
    // after the dollar sign, the affordable one has none.
    game.gunOffer = {Weapon::SmallArms, 10, 500, 0};
    game.player().cash = 4999;
    StreetOffer s = streetOffer(game);
    EXPECT_EQ(s.line, "Small Arms  x10");
    EXPECT_FALSE(s.affordable);
    EXPECT_EQ(s.price, "$ 5,000");
    game.player().cash = 5000;
    s = streetOffer(game);
    EXPECT_TRUE(s.affordable);
    EXPECT_EQ(s.price, "$5,000");
}

}  // namespace
}  // namespace dm
