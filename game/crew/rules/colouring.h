// Who holds each square, recomputed from the dealers, with the colour-blind tags; and the player's
// markers of a square.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/crew/rules/stash.h"
#include "game/model/game.h"

namespace dm {

/// Recounts every square's dealers, presence and controller and writes the colour-blind tags,
/// leaving the stash icons alone. The colour-blind switch recolours with this.
void recolorSquares(Game& game);

/// The colouring at the close of a turn or a new game: recolours, then shows each rival stash
/// marked as found this month and hides the other rivals' icons. Returns the discoveries to announce.
std::vector<StashReveal> colorSquares(Game& game);

/// Switches the colour-blind tags and recolours at once; stash icons keep their state.
void toggleColorBlind(Game& game);

/// A club's tag: the first three characters of its name (whole characters, not bytes) and ".".
std::string colorBlindTag(std::string_view clubName);

/// The fill of a square: the holder's colour, black where several clubs deal, grey where nobody does.
Rgb squareFill(const Game& game, const Region& region);

/// How the player's dealers' hustle on a square compares with its cap.
enum class HustleMark {
    None,   // no hustle dealt here
    Full,   // exactly the cap: the square is used to the full
    Over,   // above the cap: hustle wasted
    Under,  // below the cap: room for more
};

/// The player's markers of a square, redrawn whenever his soldiers there change.
struct Markers {
    std::optional<Rank> star;  // the captain's red star, else a lieutenant's yellow one
    int count = 0;             // the player's soldiers here, any job; hidden when 0
    int hustle = 0;            // the player's dealers' hustle here
    int cap = 0;               // the square's hustle cap
    HustleMark mark = HustleMark::None;
};
Markers markersOf(const Game& game, Square square);

}  // namespace dm
