// The second game-over page: each club's fate, and the crown that a win earns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/model/game.h"

namespace dm {

/// The standings' heading: a win unless the player's club was eliminated, whatever ended the game.
std::string_view standingsHeading(const Game& game);

/// A rival's line under its name: still in play, or the month it was put out.
std::string clubStatus(const Game& game, int club);

/// What the win crown did: the notes that explain it, in order.
struct WinCrown {
    bool given = false;
    std::vector<std::string> notes;
};

/// The first win earns a crown, and so does every win on the two hardest levels; a lost game earns
/// nothing. Changes the keepsakes in memory only: the reset behind "Done" writes them.
WinCrown awardWinCrown(Game& game);

}  // namespace dm
