// The crew list: every soldier of the player's club in the order he picks, each name opening the
// soldier's card; after game over the crew button shows the credits instead.
#include <fmt/format.h>

#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/soldier_lists.h"
#include "game/crew/screens/soldier_rows.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::crew {
namespace {

using ui::PopupKind;

// The list, in screen units.
constexpr float panelTop = ui::popY - ui::popHeight / 2, panelBottom = ui::popY + ui::popHeight / 2;
// Offsets count down from the panel's top. The list starts 58 below it and stops 4 above the
// bottom, so its height is the panel's less 62.
constexpr float titleY = panelTop + 18, sortY = panelTop + 44;
constexpr float listLeft = ui::screenWidth / 2 - ui::popWidth / 2 + 4, listWidth = ui::popWidth - 8;
constexpr float listTop = panelTop + 58, listHeight = panelBottom - listTop - 4;
// A step of 58 with buttons 55 wide leaves a gap of 3 between neighbours.
constexpr float sortWidth = 55, sortStep = 58;
// A row, in the list's units.
constexpr float firstRowY = 22, nameLeft = 40, rightEdge = listWidth - 8;

struct SortButton {
    const char* label;
    int value;
};
// The values are what game.crewSort stores and what rightText switches on, so the three must
// change together.
constexpr SortButton sorts[] = {{"Top Hustle", 1}, {"Top Aim", 2}, {"Top Snoop", 3}, {"Gun Type", 4}};

// Shows the figure the list is sorted by. Gun type, value 4, has no case of its own and falls to
// the default, as would any other value.
std::string rightText(const Soldier& s, int crewSort) {
    switch (crewSort) {
        case 1:
            return fmt::format("Hustle:  {}", s.hustle);
        case 2:
            return fmt::format("Aim:  {}", cleanPower(s));
        case 3:
            return fmt::format("Snoop:  {}", s.snoop);
        default:
            return std::string(weaponName(s.weapon));
    }
}

/// The list closes only during play; at other times it waits.
class CrewPopup : public ui::Popup {
  public:
    CrewPopup(const Game& game) : Popup(PopupKind::Crew), game_(game) {}
    // Asks the live game state at each call, so a list opened in play stops being closable once
    // the state changes.
    bool closable() const override { return game_.state == GameState::Play; }

  private:
    // A reference, not a copy: the game must outlive the popup.
    const Game& game_;
};

constexpr const char* credits = "Gritty\nLoyal\nCunning\nRelentless\nStreetwise\nFearless\nHungry\nUnbroken";

// Builds the whole list from the current roster and sort, then registers it as a popup. It closes
// nothing itself, so callers must first take down an earlier list.
void buildList(CrewScreens& screens) {
    ui::Stage& stage = screens.stage;
    Game& game = stage.game;
    eng::Group& g = stage.layers.crew->add<eng::Group>();
    g.anchor(0, 0);
    ui::panel(g);
    auto& list = g.add<eng::ScrollView>(listWidth, listHeight);
    list.at(listLeft, listTop);
    ui::text(g, "Crew", ui::headerFont(25), ui::screenWidth / 2, titleY);
    for (std::size_t i = 0; i < std::size(sorts); ++i) {
        const int value = sorts[i].value;
        auto& b = g.add<eng::Button>(ui::buttonLook(sortWidth, 20, 9), sorts[i].label);
        // Centres the four buttons on the screen: their offsets from the middle are -87, -29, 29
        // and 87.
        b.at(ui::screenWidth / 2 - 1.5f * sortStep + sortStep * static_cast<float>(i), sortY);
        CrewScreens* c = &screens;
        // False marks the tap as coming from this list, so changeCrewSort rebuilds it instead of
        // the chooser. The handler holds a plain pointer, so the crew screens must outlive the
        // button.
        b.onRelease = [c, value] { c->changeCrewSort(value, false); };
    }
    // Must run before the rows are made, since row n shows whoever stands at position n of the
    // roster.
    orderCrew(game, game.crewSort);
    eng::Group& rows = list.content();
    Roster& crew = game.player().soldiers;
    for (int n = 1; n <= crew.count(); ++n) {
        Soldier& s = crew.at(n);
        // Soldiers count from 1, so the first row sits at 22 and the third two pitches below it.
        const float y = firstRowY + listRowPitch * static_cast<float>(n - 1);
        CrewScreens* c = &screens;
        // The tap handler keeps the soldier's address rather than his row number, so he must still
        // exist when the row is tapped.
        Soldier* soldier = &s;
        rowStrip(rows, listWidth - 4, y, [c, soldier] { c->openSoldier(playerClub, *soldier, true); });
        drawSoldierRowIcons(rows, s, 4, y);
        auto& name = ui::text(rows, s.name, ui::basicFont(12), nameLeft, y - 7, ui::black, 0, 0.5f);
        name.maxWidth = 130;
        auto& where = ui::text(rows, regionName(game, s), ui::basicFont(10), nameLeft, y + 8,
                               {0.4f, 0.4f, 0.4f, 1}, 0, 0.5f);
        where.maxWidth = 110;
        ui::text(rows, rightText(s, game.crewSort), ui::basicFont(10), rightEdge, y, ui::black, 1, 0.5f);
        // Hangs on the last row, so an empty crew gets no end mark.
        if (n == crew.count()) endOfList(rows, y);
    }
    auto popup = std::make_unique<CrewPopup>(game);
    // Ties the drawn group to the popup before the stack takes ownership of it.
    popup->group = &g;
    stage.popups.push(std::move(popup));
}

}  // namespace

// Quit shows the credits and play opens the list; in any other state the button does nothing.
void CrewScreens::crewButton() {
    Game& game = stage.game;
    if (game.state == GameState::Quit) {
        ui::displayMessage(stage,
                           fmt::format("{}\n\ndifficulty: {}\n\nversion: 1.1.2", credits, game.difficulty));
        return;
    }
    if (game.state == GameState::Play) openCrewList();
}

// The placing mode ends first, so the list never opens with a stash move still pending.
void CrewScreens::openCrewList() {
    endStashMove();
    closeAll();
    // A tip message that the last close brought up is read first: under the list it would lie
    // unseen. The list opens at the next tap.
    if (!stage.popups.empty()) return;
    buildList(*this);
}

// Unlike openCrewList, this leaves popups below the list open and doesn't touch the placing mode.
void CrewScreens::rebuildCrewList() {
    closeThrough(PopupKind::Crew);
    buildList(*this);
}

void CrewScreens::changeCrewSort(int sort, bool chooser) {
    // Stored before the rebuild, because buildList reads it for the order and for the right-hand
    // text.
    stage.game.crewSort = sort;
    if (chooser) {
        closeThrough(PopupKind::ChooseSoldier);
        openChooser();
    } else {
        rebuildCrewList();
    }
}

}  // namespace dm::crew
