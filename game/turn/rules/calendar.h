// The calendar as the footer, the report pages and the news write it.
#pragma once

#include <string>

#include "game/model/game.h"

namespace dm {

/// "Jan 1985": the month and year of a turn in the game's city.
std::string dateText(const Game& game, int turn);

/// The month's place in its year, 1 for January to 12 for December.
int monthOfYear(int turn);

}  // namespace dm
