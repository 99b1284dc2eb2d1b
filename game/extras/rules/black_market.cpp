/*
 * Sells the premium offers for crowns and describes the month's street batch. buyOffer asks
 * canBuyOffer first, takes the crowns, then applies the goods to the player's club or the
 * keepsakes, and reports in Purchase what the screens must follow up. streetOffer only reads the
 * game.
 */
#include "game/extras/rules/black_market.h"

#include "game/crew/rules/factory.h"
#include "game/crew/rules/recruit.h"
#include "game/extras/rules/crowns.h"
#include "game/model/format.h"

namespace dm {
namespace {

constexpr int largeBatch = 10;
constexpr int heavyBatch = 5;
// 26 years and 3 months: 26 * 12 + 3.
constexpr int eliteAge = 315;  // months
constexpr int eliteStat = 10;
constexpr int eliteEdge = 5;  // as his offer's note promises
constexpr int suitTop = 10;
constexpr int elitePants = 4;

}  // namespace

const PremiumOffer& premiumOffer(Offer offer) {
    for (const PremiumOffer& o : premiumOffers)
        if (o.offer == offer) return o;
    // An offer missing from the table gets the first row, so the reference is valid in every case.
    return premiumOffers.front();
}

bool canBuyOffer(const Game& game, Offer offer) {
    // Chicago can be bought once; the other offers can be bought again while the crowns last.
    if (offer == Offer::UnlockChicago && game.keep.chicago == 1) return false;
    return game.keep.crowns >= premiumOffer(offer).price;
}

std::shared_ptr<Soldier> makeEliteSoldier(Game& game) {
    auto s = createSoldier(game, eliteAge, Rank::Scout, Job::Idle, {}, playerClub);
    // Written after createSoldier, so that these fixed values replace whatever it chose.
    s->hustle = s->brutality = eliteStat;
    s->respect = eliteStat;
    s->snoop = eliteStat;
    s->weapon = Weapon::LargeArms;  // his own: the stock does not change
    s->look.top = suitTop;
    s->look.pants = elitePants;
    s->edge = eliteEdge;
    return s;
}

Purchase buyOffer(Game& game, Offer offer) {
    Purchase p;
    if (!canBuyOffer(game, offer)) return p;
    // The result needs no check: canBuyOffer has just compared the same price with the balance.
    // With 5 crowns, the elite soldier at 4 leaves 1.
    spendCrowns(game.keep, premiumOffer(offer).price);
    Club& club = game.player();
    p.bought = true;
    switch (offer) {
        case Offer::LargeArms:
            club.large += largeBatch;
            p.restocked = true;
            p.message = std::to_string(largeBatch) + " Large Arms were added to your inventory.";
            break;
        case Offer::HeavyArms:
            club.heavy += heavyBatch;
            p.restocked = true;
            p.message = std::to_string(heavyBatch) + " Heavy Arms were added to your inventory.";
            break;
        case Offer::Armor:
            club.armor += 1;
            p.restocked = true;
            p.message = "1 suit of armor was added to your inventory.";
            break;
        case Offer::EliteSoldier: {
            Soldier& s = recruitSoldier(game, playerClub, makeEliteSoldier(game));
            p.message = s.name + ", an elite soldier, was added to your gang.";
            break;
        }
        case Offer::CashInfusion:
            club.cash += cashInfusion;
            p.message = insertCommas(static_cast<double>(cashInfusion)) + " Cash were added to your total.";
            break;
        case Offer::UnlockChicago:
            // From here on canBuyOffer refuses this offer.
            game.keep.chicago = 1;
            p.message = "You unlocked Chicago.\n\nYou can start a new game in Chicago from the Main Menu.";
            p.save = true;
            break;
    }
    return p;
}

StreetOffer streetOffer(const Game& game) {
    const GunOffer& o = game.gunOffer;
    StreetOffer s;
    s.line = std::string(weaponName(o.grade)) + "  x" + std::to_string(o.quantity);
    // The cost is per gun and the batch sells whole: 10 guns at 500 come to 5000, which exactly
    // 5000 in cash affords.
    s.total = o.cost * o.quantity;
    s.affordable = game.player().cash >= s.total;
    const std::string sum = insertCommas(static_cast<double>(s.total));
    s.price = s.affordable ? "$" + sum : "$ " + sum;
    return s;
}

}  // namespace dm
