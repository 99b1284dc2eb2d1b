// The names of the third city's four clubs and of their known men: the same in every game.
#pragma once

#include <array>
#include <string_view>

namespace dm::roster_names {

/// Club names of rosters 1 to 4.
extern const std::array<std::string_view, 5> clubs;

/// A soldier's fixed name by roster (1 to 4) and position, empty where the roster names nobody.
std::string_view soldier(int roster, int position);

}  // namespace dm::roster_names
