// A real game on the driver for the end of the month's screens: a new game played up to the map,
// with the one-time tips taken as seen so that no note stands over the buttons, and helpers to step
// the Turn panel and to look at what the pages left on screen.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/crew/screens/figure.h"
#include "tests/support/played_game.h"

namespace dm::testing {

class MonthScreen : public PlayedGame {
  public:
    explicit MonthScreen(std::uint64_t seed = 3) : PlayedGame("month-screens", {seed, 480, 854, ""}) {
        startNewGame("Poetown\n1985");
        for (int t = 1; t <= tipCount; ++t) game().tips.mark(t);
        stage().layers.hints->clear();
    }

    bool shows(const std::string& name) { return driver().shows(name); }

    void openTurnPanel() {
        tap("turnButton.png");
        driver().wait(100);
    }
    /// "Next" as soon as it can be tapped: a square's opening hides the panel for the map view.
    void next() {
        for (int i = 0; i < 30 && !stage().turnPanel.group->visible; ++i) driver().wait(100);
        tap("Next");
    }

    nlohmann::json settings() {
        std::ifstream in(data() / "settings.json");
        return nlohmann::json::parse(in);
    }

    /// Soldier figures still on the figure list.
    int figures() { return stage().figures ? stage().figures->count() : 0; }
};

}  // namespace dm::testing
