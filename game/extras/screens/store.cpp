#include "game/extras/screens/store.h"

#include "engine/engine.h"
#include "game/extras/rules/crowns.h"
#include "game/extras/screens/black_market_panel.h"
#include "game/extras/screens/customisation_panel.h"

namespace dm::extras {

void storeTransaction(ui::Stage& stage, const eng::Transaction& transaction) {
    eng::Services& services = eng::engine().services();
    const Credit credit =
        creditTransaction(stage.game, services.targetStore(), transaction.state, transaction.productId);
    if (credit.failed && stage.footer.cash) stage.footer.cash->text = " failed";
    if (!credit.consume.empty())
        if (eng::Store* store = services.store()) store->consume(credit.consume);
    if (!credit.save) return;
    if (stage.hooks.saveGame) stage.hooks.saveGame();
    stage.popups.dismiss();
    // The answer may come after its panel was closed: the balances on show are counted again.
    recountCrowns(stage);
    showMarketCrowns(stage);
}

void connectStore(ui::Stage& stage) {
    eng::Services& services = eng::engine().services();
    eng::Store* store = services.store();
    if (!store) return;
    // The store outlives the scene: an answer that comes after the scene has gone is dropped.
    std::weak_ptr<void> alive = stage.layers.map->lifetime();
    ui::Stage* s = &stage;
    store->init([s, alive](const eng::Transaction& t) {
        if (!alive.expired()) storeTransaction(*s, t);
    });
    if (services.targetStore() == "amazon") store->loadProducts(productList("amazon"));
}

}  // namespace dm::extras
