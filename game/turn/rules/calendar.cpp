/*
 * Derives a turn's date text and month from its number.
 */
#include "game/turn/rules/calendar.h"

#include <fmt/format.h>

namespace dm {

std::string dateText(const Game& game, int turn) {
    return fmt::format("{} {}", monthName(turn), yearOf(game.city, turn));
}

int monthOfYear(int turn) {
    // Adding 12 lifts negative remainders: turn 0 gives 11 + 1 = 12.
    return ((turn - 1) % 12 + 12) % 12 + 1;
}

}  // namespace dm
