// The black market's goods: the month's street batch for dollars and six premium offers for
// crowns, with what each purchase does to the game.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "game/model/game.h"

namespace dm {

enum class Offer { LargeArms, HeavyArms, Armor, EliteSoldier, CashInfusion, UnlockChicago };

struct PremiumOffer {
    Offer offer;
    int price;               // crowns
    std::string_view label;  // with its dotted leader
    std::string_view note;   // under the label, empty for none
};

inline constexpr Money cashInfusion = 75000;

/// The offers in the order of their rows.
inline constexpr std::array<PremiumOffer, 6> premiumOffers{{
    {Offer::LargeArms, 2, "10 Large Arms.........", ""},
    {Offer::HeavyArms, 2, "5 Heavy Arms..........", ""},
    {Offer::Armor, 2, "1 Body Armor............", "Bonus to target shooting!"},
    {Offer::EliteSoldier, 4, "Elite Soldier.............", "10 Hustle, 10 Power, 5 Edge"},
    {Offer::CashInfusion, 8, "Cash Infusion...........", "+$75,000"},
    {Offer::UnlockChicago, 6, "Unlock Chicago........", "New scenario: 1920s Chicago"},
}};

const PremiumOffer& premiumOffer(Offer offer);

/// Whether a tap on the offer's price buys it: the balance covers the price, and the third city is
/// not unlocked already. Otherwise the tap opens the crown packs.
bool canBuyOffer(const Game& game, Offer offer);

/// What a purchase did, for the screens to follow up.
struct Purchase {
    bool bought = false;
    std::string message;
    bool restocked = false;  // guns or armour: the gear popup shows the new stock
    bool save = false;       // the unlock is saved at once
};

/// Buys an offer for the player's club when it can be bought; otherwise changes nothing.
Purchase buyOffer(Game& game, Offer offer);

/// The elite soldier the offer makes, not yet in a roster: a veteran scout with the best of every
/// stat, large arms of his own and the suit no recruit wears.
std::shared_ptr<Soldier> makeEliteSoldier(Game& game);

/// The street block's texts, while the batch is on offer.
struct StreetOffer {
    std::string line;  // the grade's name, "  x" and the quantity
    Money total = 0;   // the whole batch
    bool affordable = false;
    std::string price;  // "$5,000" on the button, "$ 5,000" in red when too dear
};
StreetOffer streetOffer(const Game& game);

inline constexpr std::string_view streetSoldOut =
    "Only one guns offer is available off the street each month";

}  // namespace dm
