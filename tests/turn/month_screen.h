// A real game on the driver for the end of the month's screens: a new game played up to the map,
// with the one-time tips taken as seen so that no note stands over the buttons, and helpers to step
// the Turn panel and to look at what the pages left on screen.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/crew/screens/figure.h"
#include "game/frame/mapscene.h"
#include "tools/driver/driver.h"

namespace dm::testing {

class MonthScreen {
  public:
    explicit MonthScreen(std::uint64_t seed = 3) : data_(folder()), driver_(options(data_, seed)) {
        EXPECT_TRUE(driver_.tap("Poetown\n1985"));
        driver_.wait(500);
        EXPECT_TRUE(driver_.tap("Regular"));
        driver_.wait(500);
        if (driver_.shows("Next")) driver_.tap("Next");
        driver_.wait(500);
        for (int i = 0; i < 6 && !driver_.popups().empty(); ++i) closeTop();
        EXPECT_TRUE(driver_.popups().empty());
        for (int t = 1; t <= tipCount; ++t) game().tips.mark(t);
        stage().layers.hints->clear();
    }
    ~MonthScreen() {
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    tools::Driver& driver() { return driver_; }
    frame::MapScene& scene() { return *dynamic_cast<frame::MapScene*>(driver_.engine().scenes().current()); }
    Game& game() { return scene().game(); }
    ui::Stage& stage() { return scene().stage(); }

    void closeTop() {
        driver_.tapAt(160, 415);
        driver_.wait(100);
    }
    void tap(const std::string& name) { ASSERT_TRUE(driver_.tap(name)) << "nothing shows " << name; }
    bool shows(const std::string& name) { return driver_.shows(name); }

    void openTurnPanel() {
        tap("turnButton.png");
        driver_.wait(100);
    }
    /// "Next" as soon as it can be tapped: a square's opening hides the panel for the map view.
    void next() {
        for (int i = 0; i < 30 && !stage().turnPanel.group->visible; ++i) driver_.wait(100);
        tap("Next");
    }

    nlohmann::json settings() {
        std::ifstream in(data_ / "settings.json");
        return nlohmann::json::parse(in);
    }

    /// Soldier figures still on the figure list.
    int figures() { return stage().figures ? stage().figures->count() : 0; }

  private:
    static std::filesystem::path folder() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        static int n = 0;
        auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("month-screens-" + std::to_string(::getpid()) + "-" + std::string(test->name()) + "-" +
                    std::to_string(++n));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }
    static tools::DriverOptions options(const std::filesystem::path& data, std::uint64_t seed) {
        tools::DriverOptions o;
        o.data = data;
        o.seed = seed;
        return o;
    }

    std::filesystem::path data_;
    tools::Driver driver_;
};

}  // namespace dm::testing
