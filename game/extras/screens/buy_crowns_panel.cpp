/*
 * Lists the crown packs with a button each and, in the last row, a share button that can earn a
 * free crown. Tapping a pack sends a request to the device's store and leaves the balance as it
 * is. When the panel closes, it refreshes whichever panel lies beneath.
 */
#include "game/extras/screens/buy_crowns_panel.h"

#include "app/config.h"
#include "engine/engine.h"
#include "game/extras/rules/crowns.h"
#include "game/extras/screens/black_market_panel.h"
#include "game/extras/screens/crown_button.h"
#include "game/extras/screens/customisation_panel.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::extras {
namespace {

using ui::PopupKind;

constexpr float firstRowY = 95;
constexpr float rowStep = 56;
constexpr float buttonX = 100;
constexpr float rowTextX = 200;
constexpr float buttonWidth = 64;
constexpr eng::Color rowText{0.15f, 0.15f, 0.15f, 1};

class BuyCrownsPopup : public ui::Popup {
  public:
    explicit BuyCrownsPopup(ui::Stage& stage) : Popup(PopupKind::BuyCrowns), stage_(stage) {}
    void afterClose() override {
        // The panel is opened from two places. With neither of them on the stack the else branch
        // changes nothing, because the customisation's functions look for their panel first.
        if (stage_.popups.topIs(PopupKind::BlackMarket))
            showMarketCrowns(stage_);
        else
            returnFromCrownPacks(stage_);
    }

  private:
    ui::Stage& stage_;
};

void buyPack(const CrownPack& pack) {
    eng::Services& services = eng::engine().services();
    eng::Store* store = services.store();
    if (!store) {
        // A build without a store sells nothing, and says so rather than leave the tap unanswered.
        services.alert(std::string(noStoreTitle), std::string(noStoreMessage), {"OK"});
        return;
    }
    // No ids for the target store means no purchase is requested.
    const auto ids = purchaseRequest(services.targetStore(), pack);
    if (!ids.empty()) store->purchase(ids);
}

void shareForCrown(ui::Stage& stage) {
    // The store page alone: no message and no picture.
    eng::engine().services().share({.message = {}, .image = {}, .link = stage.config.storeListing}, {});
    // The share page opens at each tap, but the message and the save follow only when a crown is
    // really granted.
    if (!giveShareCrown(stage.game.keep)) return;
    // The scene's timer: the message comes even when the panel has been closed meanwhile.
    ui::Stage* s = &stage;
    stage.scene.timers().after(shareCrownDelay,
                               [s] { ui::displayMessage(*s, std::string(shareCrownMessage)); });
    if (stage.hooks.saveGame) stage.hooks.saveGame();
}

}  // namespace

void openBuyCrowns(ui::Stage& stage) {
    auto popup = std::make_unique<BuyCrownsPopup>(stage);
    eng::Group& g = stage.layers.buyCrowns->add<eng::Group>();
    popup->group = &g;
    ui::panel(g);
    ui::text(g, "Buy Crowns", ui::headerFont(25), ui::screenWidth / 2, ui::popY - ui::popHeight / 2 + 24);
    float y = firstRowY;
    for (const CrownPack& pack : crownPacks) {
        // The callback keeps a reference to the pack, so the packs have to outlive the panel.
        crownButton(g, std::string(pack.label), buttonX, y, buttonWidth, [&pack] { buyPack(pack); });
        ui::text(g, std::string(pack.row), ui::basicFont(12), rowTextX, y, rowText);
        y += rowStep;
    }
    const bool given = stage.game.keep.shareCrown == 1;
    ui::Stage* s = &stage;
    // The loop leaves y one step below the last pack: after four packs, 95 + 4 * 56 = 319.
    crownButton(
        g, "+1  ", buttonX, y, buttonWidth, [s] { shareForCrown(*s); }, false);
    ui::text(g, given ? "Share to Facebook" : "1 Free Crown!\nShare to Facebook", ui::basicFont(12), rowTextX,
             y, rowText);
    stage.popups.push(std::move(popup));
}

}  // namespace dm::extras
