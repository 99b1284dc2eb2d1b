/*
 * Each test fixes the dice or the club's stock, calls a rule and compares the state it leaves. The
 * offer tests script the three rolls that shape a batch and then buy one. The equipment tests
 * share a fixture in which guns and armour move between the player's stock and one soldier, and
 * they check both ends of the move.
 */
#include "game/crew/rules/guns.h"

#include <gtest/gtest.h>

namespace dm {
namespace {

// Grade 10 means heavy arms, which start at 2000 and rise by 200 for each step of the price die,
// so a 4 gives 2000 + 3 * 200 = 2600. A quantity roll of 8 stands for 10 guns, hence 8 heavy ones.
TEST(NewGunOffer, QuantityGradeAndPriceDice) {
    struct Case {
        int quantityDie, gradeDie, priceDie;
        GunOffer offer;
    };
    const Case cases[] = {
        {1, 1, 1, {Weapon::SmallArms, 1, 500, 0}},
        {6, 6, 2, {Weapon::SmallArms, 6, 600, 0}},
        {10, 3, 4, {Weapon::SmallArms, 15, 800, 0}},  // 12,000 for the batch
        {7, 7, 1, {Weapon::LargeArms, 8, 1200, 0}},
        {8, 9, 4, {Weapon::LargeArms, 10, 1800, 0}},
        {9, 8, 3, {Weapon::LargeArms, 10, 1600, 0}},
        // Heavy batches are two smaller, but one or two guns stay as they are.
        {10, 10, 4, {Weapon::HeavyArms, 13, 2600, 0}},
        {8, 10, 1, {Weapon::HeavyArms, 8, 2000, 0}},
        {7, 10, 2, {Weapon::HeavyArms, 6, 2200, 0}},
        {3, 10, 3, {Weapon::HeavyArms, 1, 2400, 0}},
        {2, 10, 1, {Weapon::HeavyArms, 2, 2000, 0}},
        {1, 10, 1, {Weapon::HeavyArms, 1, 2000, 0}},
    };
    for (const Case& c : cases) {
        Game game;
        // Marks the old offer as bought, so the comparison also proves that a new offer clears the
        // mark.
        game.gunOffer.bought = 1;
        game.dice.script({c.quantityDie, c.gradeDie, c.priceDie});
        newGunOffer(game);
        EXPECT_EQ(game.gunOffer, c.offer) << c.quantityDie << " " << c.gradeDie << " " << c.priceDie;
        EXPECT_FALSE(game.dice.scripted());
    }
}

TEST(BuyGunOffer, PaysForTheWholeBatch) {
    Game game;
    game.player().cash = 13000;
    // 15 guns at 800 cost 12,000, which leaves 1,000 of the 13,000.
    buyGunOffer(game, 1, 800, 15, Weapon::SmallArms);
    EXPECT_EQ(game.gunOffer.bought, 1);
    EXPECT_EQ(game.player().cash, 1000);
    EXPECT_EQ(game.player().small, 15);
    buyGunOffer(game, 3, 2000, 2, Weapon::HeavyArms);
    EXPECT_EQ(game.club(3).heavy, 2);
    EXPECT_EQ(gunsAddedText(15), "15 guns have been added to your inventory.");
}

class Equip : public ::testing::Test {
  protected:
    Game game;
    Soldier soldier;
    Club& club() { return game.player(); }
    std::array<int, 3> stock() { return {club().small, club().large, club().heavy}; }
};

TEST_F(Equip, GunsMoveBetweenStockAndSoldier) {
    club().small = 1;
    club().large = 0;
    soldier.weapon = Weapon::LargeArms;
    // The gun he lays down raises the large stock from 0 to 1; a knife is drawn from no stock.
    EXPECT_TRUE(equipWeapon(game, 1, soldier, Weapon::Knife));
    EXPECT_EQ(soldier.weapon, Weapon::Knife);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(stock(), (std::array{1, 1, 0}));

    EXPECT_TRUE(equipWeapon(game, 1, soldier, Weapon::SmallArms));
    EXPECT_EQ(stock(), (std::array{0, 1, 0}));
    EXPECT_TRUE(equipWeapon(game, 1, soldier, Weapon::LargeArms));
    EXPECT_EQ(soldier.weapon, Weapon::LargeArms);
    EXPECT_EQ(stock(), (std::array{1, 0, 0}));

    // Re-choosing his own gun: one out, one back, even with none left in stock.
    EXPECT_TRUE(equipWeapon(game, 1, soldier, Weapon::LargeArms));
    EXPECT_EQ(stock(), (std::array{1, 0, 0}));
}

TEST_F(Equip, RefusedWithoutStockAndHeavyArmsNeverDeal) {
    club().heavy = 2;
    soldier.job = Job::Deal;
    EXPECT_FALSE(canEquip(game, 1, soldier, Weapon::HeavyArms));
    EXPECT_FALSE(equipWeapon(game, 1, soldier, Weapon::HeavyArms));
    EXPECT_FALSE(equipWeapon(game, 1, soldier, Weapon::LargeArms));
    EXPECT_EQ(soldier.weapon, Weapon::Knife);
    EXPECT_EQ(stock(), (std::array{0, 0, 2}));

    // Only the job changes, so the earlier refusal came from dealing and not from the stock.
    soldier.job = Job::Protect;
    EXPECT_TRUE(equipWeapon(game, 1, soldier, Weapon::HeavyArms));
    EXPECT_EQ(club().heavy, 1);
    EXPECT_TRUE(canEquip(game, 1, soldier, Weapon::Knife));
}

TEST_F(Equip, ArmourComesOutOfStockAndGoesBack) {
    EXPECT_FALSE(setArmor(game, 1, soldier, 1));  // none in stock
    EXPECT_EQ(soldier.armor, 0);
    club().armor = 1;
    EXPECT_TRUE(setArmor(game, 1, soldier, 1));
    EXPECT_EQ(soldier.armor, 1);
    EXPECT_EQ(club().armor, 0);
    // With suits in stock, the next refusal must come from the one he wears.
    club().armor = 3;
    EXPECT_FALSE(setArmor(game, 1, soldier, 1));  // one suit at most
    EXPECT_EQ(club().armor, 3);
    EXPECT_TRUE(canWearArmor(game, 1, soldier, 0));
    EXPECT_TRUE(setArmor(game, 1, soldier, 0));
    EXPECT_EQ(soldier.armor, 0);
    EXPECT_EQ(club().armor, 4);
    EXPECT_FALSE(setArmor(game, 1, soldier, 0));
}

}  // namespace
}  // namespace dm
