/*
 * Shows the panel on which the player picks a style pack and shapes the boss, writing each choice
 * straight into the game. A button's change is applied to the game and the whole panel is then
 * dropped and built anew, so the widgets need no keeping in step. The exceptions are the name
 * field, which is hidden and shown in place, and the crown balance under a locked pack. "Next"
 * sets the game to play and shows the intro.
 */
#include "game/extras/screens/customisation_panel.h"

#include "engine/engine.h"
#include "game/extras/rules/customisation.h"
#include "game/extras/rules/intro_texts.h"
#include "game/extras/screens/buy_crowns_panel.h"
#include "game/extras/screens/crown_button.h"
#include "game/extras/screens/figures.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::extras {
namespace {

using ui::PopupKind;

constexpr float panelY = 214;
constexpr float panelHeight = 372;
constexpr eng::Color lockedBar{0.76f, 0.66f, 0, 1};
constexpr eng::Color ownedBar{0.7f, 0.7f, 0.7f, 1};
constexpr eng::Color backdrop{0.55f, 0.55f, 0.55f, 1};
constexpr float figureBoxY = 182;  // centre of the boss's backdrop
constexpr float bottomRowY = 372;

class CustomisationPopup : public ui::Popup {
  public:
    explicit CustomisationPopup(ui::Stage& stage) : Popup(PopupKind::Avatar), stage_(stage) {}
    bool closable() const override { return false; }  // only "Next" ends it
    void tearDown() override {
        // Focus is given up while the field still exists, or the engine could be left holding a
        // pointer to it. The first tests let the panel be torn down before it has a field or
        // without an engine.
        if (name && eng::hasEngine() && eng::engine().stage().focused() == name)
            eng::engine().stage().focus(nullptr);
        removeFigures(stage_);
        Popup::tearDown();
    }
    eng::TextField* name = nullptr;
    eng::Text* balance = nullptr;  // "You have" so many crowns, under a locked pack

  private:
    ui::Stage& stage_;
};

// Searches the stack and not just its top, because the crown packs' panel may be lying over this
// one.
CustomisationPopup* openPanel(ui::Stage& stage) {
    return stage.popups.find<CustomisationPopup>(PopupKind::Avatar);
}

/// The panel reaches below the crown packs' panel: what shows of it there must not act meanwhile.
bool onTop(const ui::Stage& stage) {
    return stage.popups.topIs(PopupKind::Avatar);
}

/// Closes the panel: for good with "Next", or to build it again after a change.
void closeAvatar(ui::Stage& stage, bool done) {
    if (CustomisationPopup* p = openPanel(stage)) stage.popups.drop(*p);
    if (!done) return;
    stage.game.state = GameState::Play;
    ui::displayMessage(stage, introText(stage.game));
}

/// Runs a change of the boss or the pack, then shows the panel again.
std::function<void()> change(ui::Stage& stage, void (*apply)(Game&)) {
    ui::Stage* s = &stage;
    return [s, apply] {
        if (!onTop(*s)) return;
        apply(s->game);
        closeAvatar(*s, false);
        openCustomisation(*s);
    };
}

void buyPack(ui::Stage& stage) {
    if (!onTop(stage)) return;
    // On success the rebuilt panel finds the pack owned and offers "Next". Otherwise the panel
    // stays, and the name field is hidden before the crown packs cover it.
    if (buyShownPack(stage.game)) {
        closeAvatar(stage, false);
        openCustomisation(stage);
        return;
    }
    hideNameField(stage);
    openBuyCrowns(stage);
}

void packBar(ui::Stage& stage, eng::Group& g, float y) {
    const Game& game = stage.game;
    auto& bar = g.add<eng::Shape>(176, 26, 3);
    bar.at(160, y);
    bar.fill = game.styles.owned(game.styles.current) ? ownedBar : lockedBar;
    auto& name = ui::text(g, game.styles.name(game.styles.current), ui::basicFont(13), 160, y);
    name.maxWidth = 160;
    ui::button(g, "<", 56, y, change(stage, [](Game& gm) { stepPack(gm, -1); }), 28, 24);
    ui::button(g, ">", 264, y, change(stage, [](Game& gm) { stepPack(gm, +1); }), 28, 24);
}

void bossFigure(ui::Stage& stage, eng::Group& g) {
    ui::text(g, "Boss:", ui::basicFont(14), 58, figureBoxY - 50, ui::black, 0, 0.5f);
    auto& box = g.add<eng::Shape>(100, 118, 4);
    box.at(160, figureBoxY + 4);
    box.fill = backdrop;
    const Soldier& s = boss(stage.game);
    // Facing left, mirrored about the body's top-left corner: the body just right of the backdrop's
    // middle, the gun reaching left across it.
    drawFigure(stage, g, 160 + 30, figureBoxY - 20, 1, 1, playerClub, s.look, s.weapon, s.armor);
}

void nameField(ui::Stage& stage, eng::Group& g, CustomisationPopup& popup, float y) {
    auto& field = g.add<eng::TextField>(180, 24, ui::basicFont(13));
    field.at(160, y);
    // The present name shows as the placeholder of an empty field, so a boss the player does not
    // rename keeps it. After a rebuild a typed name appears here as well.
    field.placeholder = boss(stage.game).name;
    field.maxBytes = bossNameBytes;
    // Emptied before onChange is attached, so this cannot write an empty name to the boss.
    field.setText("");
    ui::Stage* s = &stage;
    field.onChange = [s](const std::string& typed) { boss(s->game).name = typed; };
    popup.name = &field;
}

std::string balanceText(const Game& game) {
    return "You have\n" + std::to_string(game.keep.crowns) + " crowns";
}

void lockedRow(ui::Stage& stage, eng::Group& g, CustomisationPopup& popup) {
    const Game& game = stage.game;
    ui::text(g, "Unlock " + game.styles.name(game.styles.current) + " style pack:", ui::basicFont(12), 160,
             bottomRowY - 28, ui::black, 0.5f, 0.5f, 210);
    ui::Stage* s = &stage;
    // The 3 is just a label. buyShownPack decides what is charged, so the two have to agree.
    crownButton(g, "3  ", 118, bottomRowY, 56, [s] { buyPack(*s); });
    popup.balance = &ui::text(g, balanceText(game), ui::basicFont(11), 214, bottomRowY, ui::black);
}

}  // namespace

void openCustomisation(ui::Stage& stage) {
    auto popup = std::make_unique<CustomisationPopup>(stage);
    CustomisationPopup& self = *popup;
    eng::Group& g = stage.layers.avatar->add<eng::Group>();
    popup->group = &g;
    stage.popups.push(std::move(popup));
    ui::panel(g, ui::popWidth + 20, panelHeight, panelY);
    // The panel's top is 214 - 186 = 28, which puts the title at 48 and the pack bar at 96; its
    // bottom edge is 400, below the last row at 372.
    const float top = panelY - panelHeight / 2;
    ui::text(g, "Customize Your Gang", ui::headerFont(22), 160, top + 20);
    ui::text(g, "Dravik Club Style Pack:", ui::basicFont(13), 160, top + 44);
    packBar(stage, g, top + 68);
    bossFigure(stage, g);
    const float row = figureBoxY + 80;
    ui::button(g, "Clothes", 96, row, change(stage, nextClothes), 60);
    ui::button(g, "Hair", 160, row, change(stage, nextHair), 60);
    ui::button(g, "Skin", 224, row, change(stage, nextSkin), 60);
    nameField(stage, g, self, row + 30);
    ui::button(g, "Random Name", 160, row + 58, change(stage, newBossName), 110);
    // "Next" is built for an owned pack alone, so play cannot begin from here with a locked one
    // showing.
    if (stage.game.styles.owned(stage.game.styles.current)) {
        ui::Stage* s = &stage;
        ui::button(g, "Next", 160, bottomRowY, [s] { closeAvatar(*s, true); });
    } else {
        lockedRow(stage, g, self);
    }
}

void hideNameField(ui::Stage& stage) {
    CustomisationPopup* p = openPanel(stage);
    if (!p || !p->name) return;
    p->name->visible = false;
    // A hidden field that kept the focus could go on taking what is typed.
    if (eng::engine().stage().focused() == p->name) eng::engine().stage().focus(nullptr);
}

void returnFromCrownPacks(ui::Stage& stage) {
    // Closing the crown packs over some other screen finds no panel here, and nothing happens. The
    // balance is likewise absent when the shown pack is owned.
    if (CustomisationPopup* p = openPanel(stage); p && p->name) p->name->visible = true;
    recountCrowns(stage);
}

void recountCrowns(ui::Stage& stage) {
    if (CustomisationPopup* p = openPanel(stage); p && p->balance) p->balance->text = balanceText(stage.game);
}

}  // namespace dm::extras
