// A real game on the driver for the crew screens' tests: a new game in a city, played up to the map
// with the tutorial tips already seen, and small helpers to reach and read the screens.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/frame/mapscene.h"
#include "tools/driver/driver.h"

namespace dm::testing {

using Kinds = std::vector<std::string>;

inline std::filesystem::path crewScreenFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    static int n = 0;
    auto dir =
        std::filesystem::path(::testing::TempDir()) / ("crew-screens-" + std::to_string(::getpid()) + "-" +
                                                       std::string(test->name()) + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The third city unlocked, as a purchase leaves it.
    std::ofstream(dir / "settings.json") << R"({"chicago": 1, "crowns": 0})";
    return dir;
}

class CrewScreen {
  public:
    /// A new game through the menu: "Poetown\n1985", "Sandquerque\n2010" or "Chicago\n1925".
    /// A screen of another size in pixels shows the map beside the content area.
    explicit CrewScreen(const std::string& cityButton = "Poetown\n1985", bool seenTips = true,
                        int width = 480, int height = 854)
        : data_(crewScreenFolder()), driver_(options(data_, width, height)) {
        EXPECT_TRUE(driver_.tap(cityButton));
        driver_.wait(500);
        EXPECT_TRUE(driver_.tap("Regular"));
        driver_.wait(500);
        if (driver_.shows("Next")) driver_.tap("Next");
        driver_.wait(500);
        for (int i = 0; i < 6 && !driver_.popups().empty(); ++i) closeTop();
        EXPECT_TRUE(driver_.popups().empty());
        if (seenTips)
            for (int t = 1; t <= tipCount; ++t) game().tips.mark(t);
        stage().layers.hints->clear();
        stage().layers.map->visible = true;
        clearNotes(*stage().layers.map);
    }
    ~CrewScreen() {
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    tools::Driver& driver() { return driver_; }
    frame::MapScene& scene() { return *dynamic_cast<frame::MapScene*>(driver_.engine().scenes().current()); }
    Game& game() { return scene().game(); }
    ui::Stage& stage() { return scene().stage(); }
    Roster& crew() { return game().player().soldiers; }
    Kinds popups() { return driver_.popups(); }

    /// A tap on the dimmed overlay below every panel.
    void closeTop() {
        driver_.tapAt(160, 415);
        driver_.wait(100);
    }
    void tap(const std::string& name) { ASSERT_TRUE(driver_.tap(name)) << "nothing shows " << name; }

    /// The region popup of a square, through the map.
    void openRegion(Square s) {
        stage().hooks.activateRegion(s);
        driver_.wait(50);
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

  private:
    static tools::DriverOptions options(const std::filesystem::path& data, int width, int height) {
        tools::DriverOptions o;
        o.data = data;
        o.seed = 7;
        o.width = width;
        o.height = height;
        return o;
    }
    /// The set-up's notes beside the captain's square.
    static void clearNotes(eng::Group& map) {
        for (int i = map.count() - 1; i >= 0; --i)
            if (map.child(i).asGroup() && map.child(i).asGroup()->count() == 4) map.child(i).removeSelf();
    }
    std::filesystem::path data_;
    tools::Driver driver_;
};

}  // namespace dm::testing
