// The "Choose Gear" popup: a weapon from the club's stock, body armour on or off, or the black
// market to buy more. Its choices lead back to the card, or to the crew list it came from.
#include <fmt/format.h>

#include "game/crew/rules/guns.h"
#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/crew_tips.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::crew {
namespace {

using ui::PopupKind;

// The popup, in screen units.
constexpr float panelWidth = 210, panelHeight = 290, panelY = ui::popY + 10;
constexpr float listTop = panelY - panelHeight / 2 + 8, listHeight = 232;
constexpr float listLeft = ui::screenWidth / 2 - panelWidth / 2 + 6, listWidth = panelWidth - 12;
constexpr float buyMoreY = panelY + panelHeight / 2 - 22;
// A row, in the list's units.
constexpr float titleY = 18, firstRowY = 52, rowPitch = 30, faceLeft = 8, faceWidth = 120, faceHeight = 22;
constexpr float countRight = listWidth - 12;

constexpr eng::Color face{0.8f, 0.8f, 0.9f, 1};
// Taking armour off stands apart from the rows that give something, on a wider plain grey face.
constexpr eng::Color plainFace{0.8f, 0.8f, 0.8f, 1};
constexpr eng::Color greyed{0.7f, 0.7f, 0.7f, 1};

/// The open gear popup. Closed over a card that came from the crew list, it takes the card and
/// the list down too and builds the list again. A purchase that refreshes it takes it off the
/// stack without this close.
class GunsPopup : public ui::Popup {
  public:
    explicit GunsPopup(CrewScreens& screens) : Popup(PopupKind::Guns), screens_(screens) {}
    void afterClose() override {
        ui::PopupStack& popups = screens_.stage.popups;
        if (popups.topIs(PopupKind::Soldier) && popups.kindBelow(1) == PopupKind::Crew)
            screens_.rebuildCrewList();
    }

  private:
    CrewScreens& screens_;
};

}  // namespace

void CrewScreens::chooseGun(int club, Soldier& soldier, bool clear) {
    Game& game = stage.game;
    const Club& stock = game.player();
    eng::Group& layer = *stage.layers.chooseGun;
    eng::Group& g = layer.add<eng::Group>();
    g.anchor(0, 0);
    g.toBack();  // below the note kept in the layer
    auto& bg = ui::panel(g, panelWidth, panelHeight, panelY);
    bg.fill = ui::lightBG;
    auto& list = g.add<eng::ScrollView>(listWidth, listHeight);
    list.at(listLeft, listTop);
    eng::Group& rows = list.content();
    ui::text(rows, "Choose Gear", ui::headerFont(22), listWidth / 2, titleY);

    auto popup = std::make_unique<GunsPopup>(*this);
    popup->group = &g;
    popup->layer = &layer;
    float y = firstRowY;
    CrewScreens* c = this;
    Soldier* s = &soldier;
    auto row = [&](const std::string& label, const std::string& count, bool tappable,
                   std::function<void()> act, float width = faceWidth, eng::Color faceColour = face) {
        if (tappable) {
            auto& f = rows.add<eng::Shape>(width, faceHeight, 4);
            f.anchor(0, 0.5f).at(faceLeft, y);
            f.fill = faceColour;
            f.onTap = [act = std::move(act)] {
                act();
                return true;
            };
        }
        const eng::Color colour = tappable ? ui::black : greyed;
        ui::text(rows, label, ui::basicFont(13), faceLeft + 6, y, colour, 0, 0.5f);
        if (!count.empty()) ui::text(rows, count, ui::basicFont(13), countRight, y, colour, 1, 0.5f);
        y += rowPitch;
    };
    auto armour = [c, s, club, clear](int wear) {
        return [c, s, club, clear, wear] {
            setArmor(c->stage.game, club, *s, wear);
            ui::PopupStack& popups = c->stage.popups;
            popups.dismiss();
            if (!popups.topIs(PopupKind::Crew)) popups.dismiss();
            c->openSoldier(playerClub, *s, clear);
        };
    };
    if (soldier.armor == 0 && stock.armor > 0)
        row("Body Armor", fmt::format("x{}", stock.armor), true, armour(1));
    else if (soldier.armor == 1)
        row("Remove Body Armor", "", true, armour(0), faceWidth + 50, plainFace);
    auto weapon = [c, s, club, clear](Weapon grade) {
        return [c, s, club, clear, grade] {
            equipWeapon(c->stage.game, club, *s, grade);
            ui::PopupStack& popups = c->stage.popups;
            if (popups.kindBelow(2) == PopupKind::Crew) {
                // Closing the gear popup takes the card down and builds the list again.
                popups.dismiss();
                return;
            }
            popups.dismiss();
            popups.dismiss();
            c->openSoldier(playerClub, *s, clear);
        };
    };
    row("Knife             ", "\u221e", true, weapon(Weapon::Knife));
    row("Small Arms       ", fmt::format("x{}", stock.small), stock.small > 0, weapon(Weapon::SmallArms));
    row("Large Arms      ", fmt::format("x{}", stock.large), stock.large > 0, weapon(Weapon::LargeArms));
    const bool dealer = soldier.job == Job::Deal;
    row("Heavy Arms     ", fmt::format("x{}", stock.heavy), stock.heavy > 0 && !dealer,
        weapon(Weapon::HeavyArms));
    if (dealer)
        ui::text(rows, "*dealers can't carry heavy arms", ui::basicFont(10), faceLeft, y - 10, greyed, 0,
                 0.5f);

    ui::button(g, "Buy More", ui::screenWidth / 2, buyMoreY, [c, s, clear] {
        if (c->stage.hooks.openBlackMarket) c->stage.hooks.openBlackMarket(playerClub, s, clear);
    });
    stage.popups.push(std::move(popup));

    if (!game.tips.seen(tips::freeGun)) {
        game.tips.mark(tips::freeGun);
        // Its left edge and middle; the arrow above its left end points up at the guns.
        ui::displayDirectedMessage(stage, "Tap a free gun to assign it to this scout.", 130, 230, 1, &layer);
    }
}

}  // namespace dm::crew
