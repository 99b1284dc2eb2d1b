/*
 * Draws a street batch of guns from three dice and moves guns and armour between a club's stock
 * and its soldiers. equipWeapon and setArmor first ask canEquip and canWearArmor, so a refusal
 * changes neither the soldier nor the stock. Knives are not stocked, so both sides of a weapon
 * exchange skip them.
 */
#include "game/crew/rules/guns.h"

#include <array>

#include <fmt/format.h>

namespace dm {
namespace {

/// Guns in a batch by the quantity die, 1 to 10.
constexpr std::array<int, 11> batchSizes{0, 1, 2, 3, 4, 5, 6, 8, 10, 10, 15};

/// A heavy batch is two guns smaller, but never below the one or two it started with.
constexpr int heavyCut = 2;

// Bands are tried in order, so lastDie must rise from one to the next. A grade die of 7 is past 6
// but within 9, which gives large arms; with a price die of 3 each gun then costs 1000 + 200 x 3 =
// 1600.
struct GradeBand {
    int lastDie;  // the grade die up to which this band applies
    Weapon grade;
    Money base, step;  // dollars a gun: base + step x the price die
};
constexpr std::array<GradeBand, 3> gradeBands{{
    {6, Weapon::SmallArms, 400, 100},
    {9, Weapon::LargeArms, 1000, 200},
    {10, Weapon::HeavyArms, 1800, 200},
}};

int stockOf(const Club& club, Weapon grade) {
    switch (grade) {
        case Weapon::SmallArms:
            return club.small;
        case Weapon::LargeArms:
            return club.large;
        case Weapon::HeavyArms:
            return club.heavy;
        case Weapon::Knife:
            break;
    }
    return 0;
}

}  // namespace

void newGunOffer(Game& game) {
    Dice& dice = game.dice;
    int quantity = batchSizes[static_cast<std::size_t>(dice.roll(1, 10))];
    const int gradeDie = dice.roll(1, 10);
    const int priceDie = dice.roll(1, 4);
    const GradeBand* band = &gradeBands.back();
    for (const GradeBand& b : gradeBands)
        if (gradeDie <= b.lastDie) {
            band = &b;
            break;
        }
    // A batch of 15 becomes 13 and one of 3 becomes 1, while 1 and 2 stay as drawn.
    if (band->grade == Weapon::HeavyArms && quantity > heavyCut) quantity -= heavyCut;
    game.gunOffer = {band->grade, quantity, band->base + band->step * priceDie, 0};
}

void buyGunOffer(Game& game, int club, Money cost, int quantity, Weapon grade) {
    Club& c = game.club(club);
    game.gunOffer.bought = 1;
    c.cash -= cost * quantity;
    c.stock(grade) += quantity;
}

std::string gunsAddedText(int quantity) {
    return fmt::format("{} guns have been added to your inventory.", quantity);
}

bool canEquip(const Game& game, int club, const Soldier& soldier, Weapon grade) {
    if (grade == Weapon::HeavyArms && soldier.job == Job::Deal) return false;
    if (grade == Weapon::Knife || grade == soldier.weapon) return true;
    return stockOf(game.club(club), grade) > 0;
}

bool equipWeapon(Game& game, int club, Soldier& soldier, Weapon grade) {
    if (!canEquip(game, club, soldier, grade)) return false;
    Club& c = game.club(club);
    const Weapon before = soldier.weapon;
    // When he re-chooses the gun he holds, a stock of 0 dips to -1 here and is back at 0 once the
    // old gun is returned.
    if (grade != Weapon::Knife) --c.stock(grade);
    soldier.weapon = grade;
    if (before != Weapon::Knife) ++c.stock(before);
    return true;
}

bool canWearArmor(const Game& game, int club, const Soldier& soldier, int wear) {
    if (wear == 1) return soldier.armor == 0 && game.club(club).armor > 0;
    return soldier.armor == 1;
}

bool setArmor(Game& game, int club, Soldier& soldier, int wear) {
    if (!canWearArmor(game, club, soldier, wear)) return false;
    Club& c = game.club(club);
    soldier.armor = wear == 1 ? 1 : 0;
    c.armor += wear == 1 ? -1 : 1;
    return true;
}

}  // namespace dm
