// What every list of soldiers shares: the whereabouts text, the job and rank icons at the left of a
// row, and a name that takes taps over its row's whole height.
#pragma once

#include <functional>
#include <string>

#include "engine/display.h"
#include "game/model/game.h"

namespace dm::crew {

/// Where a soldier is: his region's name, or his prison time, recovery, suspension or idleness.
std::string regionName(const Game& game, const Soldier& soldier);

/// The image of a job; "idle.png" is the blank marker of a job with no icon.
std::string jobIconFile(Job job);

/// The rank star of a row: red for the captain, yellow for a lieutenant, blank for a scout.
std::string rankIconFile(Rank rank);

/// The rank star and job icon of a row whose left edge is at `left` and whose height is `y`.
void drawSoldierRowIcons(eng::Group& group, const Soldier& soldier, float left, float y);

/// A place over a row that opens the soldier on a tap; taps anywhere within it count, drags go to
/// the list.
eng::HitArea& rowTap(eng::Group& group, float left, float top, float width, float height,
                     std::function<void()> action);

}  // namespace dm::crew
