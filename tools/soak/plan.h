// What one soak game is: its city, difficulty and style pack, and how it ended.
#pragma once

#include <cstdint>
#include <string>

#include "game/model/types.h"

namespace dm::soak {

struct GamePlan {
    City city = City::Baltimore;
    int difficulty = 1;  // 1 "Regular" to 4 "Grimholt"
    int packSteps = 0;   // taps on ">" in the customisation
    int maxMonths = 120;
    bool trace = false;  // a line a month on stderr
};

struct GameResult {
    bool over = false;  // reached "Done"
    bool won = false;
    int months = 0;
};

/// The menu's button for a city once it is unlocked.
std::string cityButton(City city);
std::string difficultyName(int difficulty);
/// The button that buys the shown style pack, and the pack of crowns the players buy.
inline constexpr const char* buyPackButton = "3";
inline constexpr const char* crownPack = "40";

}  // namespace dm::soak
