// What the rival clubs and the lieutenants keep between calls: who each lieutenant quarrels with.
#pragma once

#include <memory>
#include <vector>

#include "game/model/soldier.h"

namespace dm {

/// A lieutenant's quarrel of the month, by the soldiers themselves: the crew is re-sorted and
/// renumbered often, so a roster position would soon name somebody else.
struct Quarrel {
    std::weak_ptr<Soldier> advisor;
    std::weak_ptr<Soldier> target;
};

struct RivalState {
    /// This month's quarrels; a lieutenant's saved `adviceTarget` says that his was drawn.
    std::vector<Quarrel> quarrels;
};

}  // namespace dm
