// The set-up that follows a new game's intro: the player's crew restyled by his style pack, the
// third city's clubs given their 1925 rosters, and the first two hint notes placed.
#pragma once

#include <string>
#include <string_view>

#include "game/model/game.h"

namespace dm {

/// Where a hint note goes beside a square, and the corner of the note its arrow sits at.
struct HintPlacement {
    double x = 0, y = 0;
    int direction = 1;  // 1 neither, 2 left of the square, 3 left and above, 4 above
};

/// A note beside the square, on the left from column 4 on and above from row 4 on. `nudge` moves a
/// note that stays on the right a little to the left. `side` is a square's side, `screenWidth` the
/// content width, both in content units.
HintPlacement hintPlacement(Square square, double side, double screenWidth, double nudge = 0);

/// What the set-up leaves for the screens.
struct NewGameSetUp {
    /// The map must be recoloured and every square's markers redrawn: the player's colour changed,
    /// or the third city's rosters moved everyone.
    bool recolored = false;
    /// The third city's rosters were applied: the rivals must plan their first month again.
    bool rostersApplied = false;
    Square captain;  // where the two notes point
    std::string placeNote;
    std::string colourNote;
    bool drawNotes = true;  // never in the third city, though their tips count as shown
};

/// Runs once a game, when the goal message is closed; marks itself done so a loaded game never
/// runs it again.
NewGameSetUp setUpNewGame(Game& game);

inline constexpr std::string_view placeDealersNote =
    "Select a gray region to place dealers and expand your turf.";

}  // namespace dm
