// The soldier chooser: "Add Scout" lists the whole crew under four sort buttons, and a name or its
// "Add" button opens the soldier's card to give him a job in the open region.
#include <optional>

#include <fmt/format.h>

#include "game/crew/rules/crew_sorts.h"
#include "game/crew/screens/crew_screens.h"
#include "game/crew/screens/crew_tips.h"
#include "game/crew/screens/soldier_lists.h"
#include "game/crew/screens/soldier_rows.h"
#include "game/ui/look.h"
#include "game/ui/messages.h"

namespace dm::crew {
namespace {

using ui::PopupKind;

// The chooser, in screen units: a yellow band with the title and the sort buttons over the list.
constexpr float panelTop = ui::popY - ui::popHeight / 2, panelBottom = ui::popY + ui::popHeight / 2;
constexpr float titleLeft = 48, titleY = panelTop + 17, sortY = panelTop + 44;
constexpr float listLeft = ui::screenWidth / 2 - ui::popWidth / 2 + 2, listWidth = ui::popWidth - 4;
constexpr float listTop = panelTop + 58, listHeight = panelBottom - listTop - 2;
constexpr float sortWidth = 55, sortStep = 58;
// A row, in the list's units.
constexpr float firstRowY = 22, nameLeft = 40, addX = listWidth - 30;

struct SortButton {
    const char* label;
    int value;
};
constexpr SortButton sorts[] = {{"Top Hustle", 1}, {"Top Power", 2}, {"Top Snoop", 3}, {"Available", 5}};

std::string sortLine(const Game& game, const Soldier& s, int crewSort) {
    switch (crewSort) {
        case 1:
            return fmt::format("Hustle:  {}", s.hustle);
        case 2:
            return fmt::format("Aim:  {}", cleanPower(s));
        case 3:
            return fmt::format("Snoop:  {}", s.snoop);
        default:
            return fmt::format("H: {}   {}", s.hustle, regionName(game, s));
    }
}

}  // namespace

void CrewScreens::openChooser() {
    Game& game = stage.game;
    eng::Group& layer = *stage.layers.chooseSoldier;
    eng::Group& g = layer.add<eng::Group>();
    g.anchor(0, 0);
    g.toBack();  // below the notes kept in the layer
    auto& bg = ui::panel(g);
    bg.fill = {1, 1, 0.3f, 1};
    bg.strokeWidth = 0;  // the yellow panel has no outline
    auto& title = ui::text(g, "Add to: " + game.grid.at(activeRegion).name, ui::headerFont(24), titleLeft,
                           titleY, ui::black, 0, 0.5f);
    title.maxWidth = ui::popWidth - 20;
    eng::Button* available = nullptr;
    for (std::size_t i = 0; i < std::size(sorts); ++i) {
        const int value = sorts[i].value;
        auto& b = g.add<eng::Button>(ui::buttonLook(sortWidth, 20, 9), sorts[i].label);
        b.at(ui::screenWidth / 2 - 1.5f * sortStep + sortStep * static_cast<float>(i), sortY);
        b.onRelease = [this, value] { changeCrewSort(value, true); };
        if (value == 5) available = &b;
    }
    auto& list = g.add<eng::ScrollView>(listWidth, listHeight);
    list.at(listLeft, listTop);
    list.background().fill = {0.85f, 0.85f, 0.85f, 1};
    eng::Group& rows = list.content();

    // The first opening after the second month lists by hustle, whatever the order in force.
    Tips& flags = game.tips;
    const bool hustleFirst = !flags.seen(tips::sortAvailable) && game.turn > 2;
    orderCrew(game, hustleFirst ? 1 : game.crewSort);
    bool idleNote = false;
    if (!hustleFirst && (game.crewSort < 1 || game.crewSort > 4) && !flags.seen(tips::idleScouts) &&
        flags.seen(tips::sortAvailable)) {
        flags.mark(tips::idleScouts);
        idleNote = true;
    }

    Roster& crew = game.player().soldiers;
    // The "Add" the note points at: the first shown in view, else the first row's place.
    std::optional<float> firstAddY;
    for (int n = 1; n <= crew.count(); ++n) {
        Soldier& s = crew.at(n);
        const float y = firstRowY + listRowPitch * static_cast<float>(n - 1);
        Soldier* soldier = &s;
        auto open = [this, soldier] { openSoldier(playerClub, *soldier, false); };
        rowStrip(rows, listWidth - 4, y, open);
        drawSoldierRowIcons(rows, s, 4, y);
        auto& name = ui::text(rows, s.name, ui::basicFont(12), nameLeft, y - 7, ui::black, 0, 0.5f);
        name.maxWidth = addX - nameLeft - 28;
        const bool plain = game.crewSort < 1 || game.crewSort > 3;
        auto& line = ui::text(rows, sortLine(game, s, game.crewSort), ui::basicFont(10),
                              nameLeft - (plain ? 3 : 0), y + 8, {0.3f, 0.3f, 0.3f, 1}, 0, 0.5f);
        line.maxWidth = addX - nameLeft - 22;
        auto& add = rows.add<eng::Button>(ui::buttonLook(40, 20, 10), "Add");
        add.at(addX, y);
        add.onRelease = open;
        add.visible = s.recovery == 0 && s.prisontime == 0 && s.job != Job::Court;
        if (!firstAddY && add.visible && y < listHeight - 10) firstAddY = y;
        if (n == crew.count()) endOfList(rows, y);
    }

    auto popup = std::make_unique<ui::Popup>(PopupKind::ChooseSoldier);
    popup->group = &g;
    popup->layer = &layer;
    stage.popups.push(std::move(popup));

    if (idleNote)
        ui::hintAt(stage, "Idle scouts are easy to spot. They don't have job icons.",
                   {listLeft + 14, listTop + 14}, 1, &layer);
    if (!flags.seen(tips::tapAdd)) {
        flags.mark(tips::tapAdd);
        ui::hintAt(stage, "Tap \"Add\" to assign a scout.",
                   {listLeft + addX - 16, listTop + firstAddY.value_or(firstRowY) + 6}, 2, &layer);
    }
    if (!flags.seen(tips::sortAvailable) && game.turn > 2) {
        flags.mark(tips::sortAvailable);
        ui::hintAt(stage, "Sort by \"Available\" to bring idle scouts to the top.",
                   {available->x - 20, available->y + 10}, 2, &layer);
    }
}

}  // namespace dm::crew
