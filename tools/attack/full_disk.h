// Saves onto a full disk: the disk fills at each point of a save, the player must be told when
// the save failed, and a start on the folder, full or freed, must find the old save or the new one.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/attack/files.h"

namespace dm::attack {

struct DiskTally {
    int trials = 0, told = 0, old = 0, fresh = 0;
    int mounts = 0;  // trials on a small disk of its own (root only)
    std::vector<std::string> failures;
};

struct DiskPlan {
    std::filesystem::path folder;
    SaveBytes old;
    std::function<void()> save;  // the game's save, in this process
    std::function<bool()> told;  // whether the player was told since the last call that it failed
    std::uint64_t seed = 1;
};

/// Each file of the save written where no byte fits (the writer's stand-in for a full disk), then,
/// where this user may mount, a small disk of every size from the old save's to room for all.
void fillDisk(const DiskPlan& plan, DiskTally& tally);

}  // namespace dm::attack
