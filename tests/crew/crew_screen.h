// A real game on the driver for the crew screens' tests: a new game in a city, played up to the map
// with the tutorial tips already seen, and small helpers to reach and read the screens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/played_game.h"

namespace dm::testing {

using Kinds = std::vector<std::string>;

class CrewScreen : public PlayedGame {
  public:
    /// A new game through the menu, with the third city unlocked as a purchase leaves it. A screen
    /// of another size in pixels shows the map beside the content area.
    explicit CrewScreen(const std::string& cityButton = "Poetown\n1985", bool seenTips = true,
                        int width = 480, int height = 854)
        : PlayedGame("crew-screens", {7, width, height, R"({"chicago": 1, "crowns": 0})"}) {
        startNewGame(cityButton);
        if (seenTips)
            for (int t = 1; t <= tipCount; ++t) game().tips.mark(t);
        stage().layers.hints->clear();
        stage().layers.map->visible = true;
        clearNotes(*stage().layers.map);
    }

    Roster& crew() { return game().player().soldiers; }
    Kinds popups() { return driver().popups(); }

    /// The region popup of a square, through the map.
    void openRegion(Square s) {
        stage().hooks.activateRegion(s);
        driver().wait(50);
    }
    /// A grey square nobody stands on; in the third city, where every square is taken, one
    /// without the player's soldiers.
    Square emptySquare() {
        for (const Region& r : game().grid.regions()) {
            bool empty = r.controller == 0;
            for (int g = 1; g <= clubCount; ++g) empty = empty && r.of(g).empty();
            if (empty) return r.square;
        }
        for (const Region& r : game().grid.regions())
            if (r.of(playerClub).empty()) return r.square;
        ADD_FAILURE() << "no square without the player";
        return {1, 1};
    }
    /// Gives the player's soldier a name no other text on the screen bears.
    Soldier& named(int n, const std::string& name) {
        Soldier& s = crew().at(n);
        s.name = name;
        return s;
    }

    /// Every rectangle drawn in a group and the groups within it, in drawing order.
    static std::vector<const eng::Shape*> shapesIn(eng::Group& g) {
        std::vector<const eng::Shape*> found;
        for (int i = 0; i < g.count(); ++i) {
            eng::DisplayObject& o = g.child(i);
            if (const auto* shape = dynamic_cast<const eng::Shape*>(&o)) found.push_back(shape);
            if (eng::Group* inner = o.asGroup()) {
                const auto more = shapesIn(*inner);
                found.insert(found.end(), more.begin(), more.end());
            }
        }
        return found;
    }

  private:
    /// The set-up's notes beside the captain's square.
    static void clearNotes(eng::Group& map) {
        for (int i = map.count() - 1; i >= 0; --i)
            if (map.child(i).asGroup() && map.child(i).asGroup()->count() == 4) map.child(i).removeSelf();
    }
};

}  // namespace dm::testing
