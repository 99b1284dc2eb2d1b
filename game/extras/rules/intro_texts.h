// The story each city opens with, shown once the club is customised.
#pragma once

#include <string>

#include "game/model/game.h"

namespace dm {

/// The intro of the game's city, naming the captain and the club's colour where the city's story
/// asks the player a question.
std::string introText(Game& game);

}  // namespace dm
