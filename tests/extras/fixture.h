// The real game in the driver, for the crown screens, the market, the customisation and game over:
// a fresh documents folder with the settings a test starts from, and reach into the running game.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "game/frame/mapscene.h"
#include "tools/driver/driver.h"

namespace dm::testing {

class ExtrasScreens : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        data_ = std::filesystem::temp_directory_path() / ("dravik-extras-" + std::to_string(rd()));
        std::filesystem::create_directories(data_);
    }
    void TearDown() override {
        driver_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    /// Starts the game on the menu, with these settings kept from earlier games.
    void start(const nlohmann::json& settings = nlohmann::json::object(), const std::string& store = "none") {
        driver_.reset();  // one engine at a time
        if (!settings.empty()) std::ofstream(data_ / "settings.json") << settings.dump();
        tools::DriverOptions o;
        o.data = data_;
        o.seed = 3;
        o.store = store;
        driver_ = std::make_unique<tools::Driver>(o);
    }
    /// A new game in the first city up to the customisation.
    void toCustomisation(const std::string& city = "Poetown\n1985") {
        ASSERT_TRUE(d().tap(city));
        d().wait(500);
        ASSERT_TRUE(d().tap("Regular"));
        d().wait(200);
    }
    /// On to play: "Next", then the intro and the goal message closed.
    void toPlay() {
        ASSERT_TRUE(d().tap("Next"));
        tapOverlay();
        tapOverlay();
        ASSERT_TRUE(d().popups().empty());
    }
    void tapOverlay() { d().tapAt(8, 420); }
    /// Whether the dimmed overlay under the popups is up.
    bool overlayShown() { return stage().layers.overlay->child(0).shown(); }

    tools::Driver& d() { return *driver_; }
    frame::MapScene& scene() { return *dynamic_cast<frame::MapScene*>(d().engine().scenes().current()); }
    Game& game() { return scene().game(); }
    ui::Stage& stage() { return scene().stage(); }
    nlohmann::json savedSettings() {
        std::ifstream in(data_ / "settings.json");
        return nlohmann::json::parse(in);
    }
    std::vector<std::string> kinds() { return d().popups(); }
    /// Taps the n-th item with this text on the top popup, counted from the top of the screen.
    bool tapOnTop(const std::string& text, int n = 0) {
        const ui::Popup* top = stage().popups.top();
        std::vector<eng::Item> found;
        for (const eng::Item& i : d().look()) {
            const auto last = i.name.find_last_not_of(' ');
            if (i.name.substr(0, last == std::string::npos ? 0 : last + 1) != text) continue;
            for (const eng::DisplayObject* o = i.object; o; o = o->parent())
                if (top && o == top->group) found.push_back(i);
        }
        std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.bounds.y < b.bounds.y; });
        if (n >= static_cast<int>(found.size())) return false;
        const eng::Rect& r = found[static_cast<std::size_t>(n)].bounds;
        d().tapAt(r.x + r.w / 2, r.y + r.h / 2);
        return true;
    }

    /// For each figure shown, in drawing order, how far its gun reaches right of its body's middle:
    /// below 0 for a figure that faces left.
    std::vector<float> gunsAhead() {
        std::vector<float> bodies, guns;
        for (const eng::Item& i : d().look()) {
            const float middle = i.bounds.x + i.bounds.w / 2;
            if (i.name.starts_with("soldier_body_")) bodies.push_back(middle);
            if (i.name.starts_with("soldier_weapon_")) guns.push_back(middle);
        }
        std::vector<float> ahead;
        for (std::size_t i = 0; i < bodies.size() && i < guns.size(); ++i)
            ahead.push_back(guns[i] - bodies[i]);
        return ahead;
    }

    std::filesystem::path data_;

  private:
    std::unique_ptr<tools::Driver> driver_;
};

}  // namespace dm::testing
