// The stock of guns and body armour, the monthly street offer and equipping a soldier.
#pragma once

#include <string>

#include "game/model/game.h"

namespace dm {

/// Draws the month's street batch into the game's offer, not yet bought: a quantity die, a grade
/// die and a price die, in that order.
void newGunOffer(Game& game);

/// A club buys the whole street batch: the offer is taken, the cash paid and the guns stocked.
/// The market offers the batch only to a club that can pay for it.
void buyGunOffer(Game& game, int club, Money cost, int quantity, Weapon grade);

/// The message after buying the batch away from the gear popup.
std::string gunsAddedText(int quantity);

/// Whether a soldier of the club can take up a weapon now: a knife always; a gun while the stock
/// holds one, or when he already carries it; heavy arms never for a dealer.
bool canEquip(const Game& game, int club, const Soldier& soldier, Weapon grade);

/// Gives a soldier a weapon: the gun comes out of his club's stock and his old one goes back, so
/// re-choosing his own weapon changes no stock. False, changing nothing, when he cannot take it.
bool equipWeapon(Game& game, int club, Soldier& soldier, Weapon grade);

/// Whether he can put on (wear 1) or take off (wear 0) body armour: one suit at most, from stock.
bool canWearArmor(const Game& game, int club, const Soldier& soldier, int wear);

/// Puts on (1) or takes off (0) body armour through the club's stock. False when he cannot.
bool setArmor(Game& game, int club, Soldier& soldier, int wear);

}  // namespace dm
