// Saves killed at each of their steps: from the old save on disk, a child process saves the new
// game and is killed at one file call; a start on the folder must then find the old save or the
// new one, whole, and load it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/attack/files.h"

namespace dm::attack {

struct StepTally {
    int kills = 0, old = 0, fresh = 0;
};

struct KillTally {
    std::map<std::string, StepTally> steps;  // by the killed call, in the order of the save
    std::vector<std::string> order;
    int kills = 0, old = 0, fresh = 0, saves = 0;
    int recoveriesKilled = 0;  // starts that were finishing the save, killed too, then started again
    std::vector<std::string> failures;
};

struct KillPlan {
    std::filesystem::path folder;  // where the game saves
    SaveBytes old;                 // on disk before each save
    std::function<void()> save;    // the game's own save, run in the child
    int kills = 0;
    std::uint64_t seed = 1;
    /// Called after each kill with the folder as the start finds it, to start the game on a copy.
    std::function<void(int kill, const std::string& found)> sample;
};

/// Runs the kills of one save, spread over its steps from `cursor` on; returns the new save.
SaveBytes killSave(const KillPlan& plan, int& cursor, KillTally& tally);

}  // namespace dm::attack
