// The game started on a folder through its real screens: the menu, "Resume" when it is offered,
// and the game scene, which either opens the saved game or refuses it with an alert.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace dm::attack {

struct SceneStart {
    std::vector<std::string> alerts;  // the titles of the alerts shown
    bool resumed = false;             // the menu offered "Resume", and it was tapped
    bool inGame = false;              // the game scene is open in its placing phase
    int turn = 0;
    bool monthPlayed = false;          // a month was played to its close by taps
    std::string broken;                // what is wrong with the records, or with the month played by taps
    std::set<std::string> menuShowed;  // the texts of the menu before any tap
};

/// Starts the game on the folder; with `playMonth`, a game that opened then plays its month by
/// "End Turn" and "Next", and its records are checked after every tap.
SceneStart startScene(const std::filesystem::path& folder, std::uint64_t seed, bool playMonth);

}  // namespace dm::attack
