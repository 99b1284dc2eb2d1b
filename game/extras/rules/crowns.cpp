/*
 * Maps crown packs to store product ids and keeps the crown balance. purchaseRequest names the
 * product to ask for; the store's answer goes to creditTransaction, which finds the pack again by
 * its id and adds the crowns.
 */
#include "game/extras/rules/crowns.h"

namespace dm {
namespace {

bool android(std::string_view store) {
    return store == "google" || store == "amazon";
}

}  // namespace

std::vector<std::string> productList(std::string_view store) {
    std::vector<std::string> ids;
    if (store == "apple")
        for (const CrownPack& p : crownPacks) ids.emplace_back(p.appleId);
    if (android(store)) {
        for (std::string_view id : androidTestIds) ids.emplace_back(id);
        for (const CrownPack& p : crownPacks) ids.emplace_back(p.androidId);
    }
    return ids;
}

std::vector<std::string> purchaseRequest(std::string_view store, const CrownPack& pack) {
    if (android(store)) return {std::string(pack.androidId)};
    if (store == "apple") return {std::string(pack.appleId)};
    return {};
}

const CrownPack* packOf(std::string_view productId) {
    for (const CrownPack& p : crownPacks)
        if (productId == p.androidId || productId == p.appleId) return &p;
    return nullptr;
}

bool spendCrowns(Keepsakes& keep, int price) {
    // Without the first test a negative price would raise the balance: -3 would add 3 crowns.
    if (price < 0 || keep.crowns < price) return false;
    keep.crowns -= price;
    return true;
}

bool giveShareCrown(Keepsakes& keep) {
    if (keep.shareCrown != 0) return false;
    // Set together with the crown, so a second call returns false and leaves the balance alone.
    keep.shareCrown = 1;
    ++keep.crowns;
    return true;
}

Credit creditTransaction(Game& game, std::string_view store, std::string_view state,
                         std::string_view productId) {
    Credit c;
    if (state == "failed") {
        c.failed = true;
        return c;
    }
    if (state != "purchased") return c;
    const CrownPack* pack = packOf(productId);
    if (pack) {
        c.crowns = pack->crowns;
        game.keep.crowns += pack->crowns;
        if (store == "google") c.consume = {std::string(pack->androidId)};
    }
    // An id that matches no pack, such as a test product's, adds no crowns but still asks for a
    // save.
    c.save = true;
    return c;
}

}  // namespace dm
