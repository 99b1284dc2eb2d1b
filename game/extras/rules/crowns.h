// Crowns, the game's premium currency: the four packs sold in the stores, spending, the free crown
// for sharing the game, and the crediting of a store's answer.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"

namespace dm {

/// A pack of crowns and its products; the ids must match the stores' listings.
struct CrownPack {
    int crowns;
    std::string_view label;  // the button's, the count and two blanks beside the crown picture
    std::string_view row;
    std::string_view androidId;  // Google and Amazon
    std::string_view appleId;
};

inline constexpr std::array<CrownPack, 4> crownPacks{{
    {1, "1  ", "Buy 1 Crown\n$.99 USD", "com.pelmora.tolvane.onecrown", "com.pelmora.dravikmorrant.onecrown"},
    {5, "5  ", "Buy 5 Crowns\n$2.99 USD", "com.pelmora.tolvane.fivecrowns",
     "com.pelmora.dravikmorrant.fivecrowns"},
    {10, "10  ", "Buy 10 Crowns\n$4.99 USD", "com.pelmora.tolvane.tencrowns",
     "com.pelmora.dravikmorrant.tencrowns"},
    {40, "40  ", "Buy 40 Crowns\n$19.99 USD", "com.pelmora.tolvane.fortycrowns",
     "com.pelmora.dravikmorrant.fortycrowns"},
}};

/// Google's test products, listed before the packs on the Android stores.
inline constexpr std::array<std::string_view, 3> androidTestIds{
    "android.test.purchased", "android.test.canceled", "android.test.item_unavailable"};

/// The products a store's purchase service is given when the game opens; none without a store.
std::vector<std::string> productList(std::string_view store);

/// What a pack's button asks the store for: one id, or for Apple a list of one; nothing without a
/// store.
std::vector<std::string> purchaseRequest(std::string_view store, const CrownPack& pack);

/// The pack a product id of either family sells, or null.
const CrownPack* packOf(std::string_view productId);

/// Takes a price off the balance when it covers it; the balance never goes below zero.
bool spendCrowns(Keepsakes& keep, int price);

/// The crown for sharing, given once for as long as the settings file lives. True when given now.
bool giveShareCrown(Keepsakes& keep);

inline constexpr std::string_view shareCrownMessage =
    "You earned a Crown!\n\n\nSpend Crowns to:\n\n* Buy Equipment\n\n* Unlock new clubs (when starting a new "
    "game)\n\n* Unlock the Zeroviz 1930 region!";
/// The free crown's message follows the share popup after this long.
inline constexpr int shareCrownDelay = 2000;

/// The alert for a crown pack in a build that sells none.
inline constexpr std::string_view noStoreTitle = "Buy Crowns";
inline constexpr std::string_view noStoreMessage = "This build sells no crowns.";

/// What a store's answer asks of the screens.
struct Credit {
    int crowns = 0;                    // added to the balance
    std::vector<std::string> consume;  // Google's purchases are consumed at once
    bool save = false;                 // and then the top popup closes
    bool failed = false;               // the footer says so
};

/// Credits a completed purchase; a failure changes nothing but the footer; the other states do
/// nothing.
Credit creditTransaction(Game& game, std::string_view store, std::string_view state,
                         std::string_view productId);

}  // namespace dm
