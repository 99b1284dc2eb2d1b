// The one factory of new soldiers, and the promotion of the player's scouts.
#pragma once

#include <memory>
#include <string_view>

#include "game/model/game.h"

namespace dm {

/// A new soldier for a club, with stats by rank and a look and a name by the city, the club and the
/// player's style pack at this moment. He stands in no roster and no square: the caller adds him.
std::shared_ptr<Soldier> createSoldier(Game& game, int age, Rank rank, Job job, Square square, int club);

/// Whether a name carries the red-haired nickname, as a nickname or as the start of a surname.
bool hasRojo(std::string_view name);

/// What a promotion leaves for the screens to do.
struct Promotion {
    Square redraw;               // the square whose markers change, (0, 0) when he is off the map
    bool lieutenantTip = false;  // the first promotion of the game explains what lieutenants do
};

/// Makes a scout a lieutenant who starts giving advice next month. It costs nothing now; his pay
/// comes with the next cash report.
Promotion promote(Game& game, Soldier& soldier);

/// The message of the first promotion.
inline constexpr std::string_view lieutenantTipText =
    "Lieutenants are paid an additional $1000 each turn but Lieutenants have two benefits:\n\n1: They "
    "supervise dealing in a region.\n2: They can provide valuable information about your enemies.\n\nCheck "
    "your Intelligence report from the 'Turn' menu.";

}  // namespace dm
