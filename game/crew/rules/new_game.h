// The start of a new game: the home corners, the four clubs' starting crews, cash and stock.
#pragma once

#include <string_view>

#include "game/model/game.h"

namespace dm {

/// Draws the club that takes the top-left corner; the others follow round the corners in the order
/// the map is walked: bottom-left, top-right, bottom-right. Each club's corner is new turf to
/// nobody but itself. The grid is walked this way at every opening of a game, loaded ones too.
PerClub<Square> assignHomeCorners(Game& game);

/// A new game: the home corners, turn 1 with its street gun offer, and for every club its five
/// starting soldiers, cash, stock and stash. The player's captain and one scout deal on his corner;
/// every rival deals with all five on its own.
void startNewGame(Game& game);

/// The starting age in months of soldier n (1 to 5) of a club. Scouts roll their age.
int startingAge(Game& game, int club, int n);

/// The player's first captain in the third city: his look and his name until the player renames him.
inline constexpr std::string_view chicagoBossName = "Dominic Lazzara";
void giveChicagoBossLook(Soldier& captain);

/// The soldiers every club starts with.
inline constexpr int startingGangSize = 5;

}  // namespace dm
