// What must hold after every action of a soak: the records agree with each other, the popup stack
// agrees with the screen, and something on screen can be tapped. Each returns what is wrong, or "".
#pragma once

#include <string>

#include "engine/engine.h"
#include "game/frame/mapscene.h"

namespace dm::soak {

/// Rosters number their soldiers by position; a square's sets hold exactly the soldiers of that
/// club who stand on it; plans name squares on the map.
std::string checkRecords(const Game& game);

/// The top popup's panel is shown, the overlay shows exactly while the stack is not empty.
std::string checkPopups(frame::MapScene& scene);

/// Some shown item on the screen answers a touch at its centre: no dead end.
std::string checkWayOn(eng::Engine& engine);

}  // namespace dm::soak
