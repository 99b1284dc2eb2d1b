/*
 * Draws the market as one scrolling list built from the game's state at that moment: the street
 * batch, the crown balance and the premium rows. A premium purchase changes the game, closes the
 * popup and opens a fresh one, while a street purchase closes it and leaves it closed. The opening
 * is copied into the buttons and handed on at each reopening, so the soldier being equipped is
 * still known when the gear popup beneath has to be rebuilt.
 */
#include "game/extras/screens/black_market_panel.h"

#include "game/crew/rules/guns.h"
#include "game/extras/rules/black_market.h"
#include "game/extras/screens/buy_crowns_panel.h"
#include "game/extras/screens/crown_button.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::extras {
namespace {

using ui::PopupKind;

constexpr eng::Color dark{0.1f, 0.1f, 0.1f, 1};
constexpr eng::Color band{0.8f, 0.8f, 0.8f, 1};
constexpr eng::Color grey{0.6f, 0.6f, 0.6f, 1};
constexpr eng::Color tooDear{0.8f, 0.3f, 0.3f, 1};
constexpr float listTop = 48;  // below the title
constexpr float listWidth = ui::popWidth - 10;
constexpr float streetBandHeight = 78;
// The street band runs from 6 to 84, the premium heading is centred at 98, the crown band runs
// from 112 to 158 and the first row is centred at 182, so a change to one height means moving what
// comes after it.
constexpr float crownBandTop = 112;
constexpr float crownBandHeight = 46;
constexpr float firstOfferY = 182;
constexpr float offerStep = 42;
// Centre of a price button 52 wide: its right edge lies 34 - 26 = 8 inside the list's edge.
constexpr float priceX = listWidth - 34;

class MarketPopup : public ui::Popup {
  public:
    MarketPopup(ui::Stage& stage) : Popup(PopupKind::BlackMarket), stage_(stage) {}
    eng::Text* crowns = nullptr;

    /// The first close after the market's own tip sends the player to the map, a purchase's close
    /// included: the market then comes back over the map alone.
    void afterClose() override {
        Tips& tips = stage_.game.tips;
        if (tips.seen(Tip::AssignGunsNote) || !tips.seen(Tip::MarketFirstVisit)) return;
        // The market itself is already off the stack here, so these two calls take off the two
        // popups that lay beneath it.
        stage_.popups.dismiss();
        stage_.popups.dismiss();
        ui::displayDirectedMessage(
            stage_, "Let\u2019s assign guns. Go to the map and open a region where you have scouts.", 30, 400,
            0);
        tips.mark(Tip::AssignGunsNote);
    }

  private:
    ui::Stage& stage_;
};

// The cast relies on MarketPopup being the one popup type of this kind. A market covered by
// another popup gives null.
MarketPopup* openMarket(ui::Stage& stage) {
    return stage.popups.topIs(PopupKind::BlackMarket) ? static_cast<MarketPopup*>(stage.popups.top())
                                                      : nullptr;
}

/// Closes the market as a purchase does: it opens again at once, so an emptied stack is no
/// return to the map.
void closeForPurchase(ui::Stage& stage) {
    if (openMarket(stage)) {
        // The old flag is put back afterwards, so a caller that already holds tempDrop keeps it.
        const bool held = stage.popups.tempDrop;
        stage.popups.tempDrop = true;
        stage.popups.dismiss();
        stage.popups.tempDrop = held;
    }
}

/// The gear popup beneath, rebuilt for the same soldier so that it shows the new stock; taken off
/// without its close rules, which would rebuild the crew list beneath it.
void reopenGunChooser(ui::Stage& stage, const MarketOpening& opening) {
    // The gear popup counts only when it is on top, so the market has to be closed before this is
    // called.
    if (!stage.popups.topIs(PopupKind::Guns) || !opening.soldier) return;
    stage.popups.drop(*stage.popups.top());
    if (stage.hooks.chooseGun) stage.hooks.chooseGun(opening.club, *opening.soldier, opening.clear);
}

// The order builds the stack from the bottom up: the gear popup is rebuilt first, then the market
// goes over it, then the message over both. With canBuyOffer false nothing is bought, and the
// crown packs open over the market, which stays.
void buyPremium(ui::Stage& stage, const MarketOpening& opening, Offer offer) {
    if (!canBuyOffer(stage.game, offer)) {
        openBuyCrowns(stage);
        return;
    }
    const Purchase p = buyOffer(stage.game, offer);
    closeForPurchase(stage);
    if (p.restocked) reopenGunChooser(stage, opening);
    if (offer == Offer::CashInfusion) stage.showCash();
    openBlackMarket(stage, opening);
    ui::displayMessage(stage, p.message);
    if (p.save && stage.hooks.saveGame) stage.hooks.saveGame();
}

void buyStreet(ui::Stage& stage, const MarketOpening& opening) {
    // Copied before the purchase, so the message can still tell the quantity if buying alters the
    // game's record.
    const GunOffer offer = stage.game.gunOffer;
    buyGunOffer(stage.game, playerClub, offer.cost, offer.quantity, offer.grade);
    stage.showCash();
    // Closed without setting tempDrop, since the market does not come back and its usual close
    // rules apply. Those may remove the gear popup too, which is why the stack is looked at again
    // below.
    stage.popups.dismiss();
    if (stage.popups.topIs(PopupKind::Guns) && opening.soldier)
        reopenGunChooser(stage, opening);
    else
        ui::displayMessage(stage, gunsAddedText(offer.quantity));
}

void streetBlock(ui::Stage& stage, eng::Group& list, const MarketOpening& opening) {
    auto& b = list.add<eng::Shape>(listWidth - 10, streetBandHeight, 3);
    b.anchor(0.5f, 0).at(listWidth / 2, 6);
    b.fill = band;
    const float cx = listWidth / 2;
    if (stage.game.gunOffer.bought == 1) {
        ui::text(list, std::string(streetSoldOut), ui::basicFont(12), cx, 6 + streetBandHeight / 2,
                 {0.35f, 0.35f, 0.35f, 1}, 0.5f, 0.5f, listWidth - 30);
        return;
    }
    const StreetOffer offer = streetOffer(stage.game);
    ui::text(list, "Offer on the street:", ui::headerFont(15), cx, 18);
    ui::text(list, offer.line, ui::basicFont(13), cx, 38);
    if (offer.affordable) {
        ui::Stage* s = &stage;
        ui::button(
            list, offer.price, cx, 64, [s, opening] { buyStreet(*s, opening); }, 110);
    } else {
        // buyStreet does not test the money itself, so a price out of reach is plain text with
        // nothing to tap.
        auto& t = ui::text(list, offer.price, ui::basicFont(14), cx, 64, tooDear);
        t.maxWidth = listWidth - 20;
    }
}

void crownBlock(ui::Stage& stage, eng::Group& list, MarketPopup& popup) {
    ui::text(list, "Premium Offers:", ui::headerFont(17), listWidth / 2, crownBandTop - 14, ui::white);
    auto& b = list.add<eng::Shape>(listWidth - 10, crownBandHeight, 3);
    b.anchor(0.5f, 0).at(listWidth / 2, crownBandTop);
    b.fill = band;
    const float mid = crownBandTop + crownBandHeight / 2;
    ui::image(list, "crown.png", 24, 24, 24, mid - 5);
    popup.crowns = &ui::text(list, "x " + std::to_string(stage.game.keep.crowns), ui::basicFont(16), 40,
                             mid - 5, ui::black, 0, 0.5f);
    popup.crowns->maxWidth = 70;
    ui::text(list, "Your Crowns", ui::basicFont(9), 12, mid + 14, {0.3f, 0.3f, 0.3f, 1}, 0, 0.5f);
    ui::Stage* s = &stage;
    auto& more = list.add<eng::Button>(goldLook(80), "Buy More");
    more.at(listWidth - 52, mid);
    more.onRelease = [s] { openBuyCrowns(*s); };
}

void offerRows(ui::Stage& stage, eng::Group& list, const MarketOpening& opening) {
    float y = firstOfferY;
    ui::Stage* s = &stage;
    // Rows stand at 182, 224, 266 and so on, and are drawn whether or not the crowns suffice; the
    // test waits for the tap in buyPremium.
    for (const PremiumOffer& o : premiumOffers) {
        auto& label = ui::text(list, std::string(o.label), ui::basicFont(13), 10, y - 6, ui::white, 0, 0.5f);
        label.maxWidth = priceX - 40;
        if (!o.note.empty()) ui::text(list, std::string(o.note), ui::basicFont(10), 12, y + 9, grey, 0, 0.5f);
        const Offer offer = o.offer;
        crownButton(list, std::to_string(o.price) + "  ", priceX, y, 52,
                    [s, opening, offer] { buyPremium(*s, opening, offer); });
        y += offerStep;
    }
}

}  // namespace

void openBlackMarket(ui::Stage& stage, MarketOpening opening) {
    auto popup = std::make_unique<MarketPopup>(stage);
    MarketPopup& market = *popup;
    eng::Group& layer = *stage.layers.blackMarket;
    eng::Group& g = layer.add<eng::Group>();
    g.toBack();  // below the note kept in the layer
    popup->group = &g;
    popup->layer = &layer;
    auto& bg = ui::panel(g);
    bg.fill = dark;
    bg.stroke = {0.85f, 0.85f, 0.85f, 1};
    const float top = ui::popY - ui::popHeight / 2;
    ui::text(g, "Black Market", ui::headerFont(25), ui::screenWidth / 2, top + 22, ui::white);
    auto& scroll = g.add<eng::ScrollView>(listWidth, ui::popHeight - listTop - 5);
    scroll.at(ui::screenWidth / 2 - listWidth / 2, top + listTop);
    scroll.background().fill = dark;
    eng::Group& list = scroll.content();
    streetBlock(stage, list, opening);
    crownBlock(stage, list, market);
    offerRows(stage, list, opening);
    scroll.minimumContentHeight = firstOfferY + offerStep * static_cast<float>(premiumOffers.size()) - 10;
    stage.popups.push(std::move(popup));

    Tips& tips = stage.game.tips;
    // The tip waits until the player has had the note on buying guns, and marking it is what arms
    // afterClose's detour.
    if (!tips.seen(Tip::MarketFirstVisit) && tips.seen(Tip::BuyGunsNote)) {
        ui::displayDirectedMessage(stage, "Each month a new deal is available.", 70, top + 175, 1, &layer);
        tips.mark(Tip::MarketFirstVisit);
    }
}

void showMarketCrowns(ui::Stage& stage) {
    if (MarketPopup* market = openMarket(stage))
        if (market->crowns) market->crowns->text = "x " + std::to_string(stage.game.keep.crowns);
}

}  // namespace dm::extras
