// A new game's club customisation: stepping through the style packs, buying a locked one, and
// shaping the boss's clothes, hair, skin and name within what the pack allows.
#pragma once

#include <string>
#include <string_view>

#include "game/model/game.h"

namespace dm {

/// A locked pack's price in crowns.
inline constexpr int packPrice = 3;

/// The boss being shaped: the player's captain.
Soldier& boss(Game& game);

/// The pack after (step +1) or before (step -1) this one, in the city's order.
Style stepStyle(City city, Style style, int step);

/// The ">" (+1) and "<" (-1) buttons: the next pack, the boss's look reset and then given the pack's
/// look, a new name, and the club's colour.
void stepPack(Game& game, int step);

/// The club's colour and its word, by the current pack.
void applyPackColour(Game& game);

/// "Clothes", "Hair" and "Skin": one look field of the boss to its next allowed value.
void nextClothes(Game& game);
void nextHair(Game& game);
void nextSkin(Game& game);

/// "Random Name": a new name fitting the pack and the city.
void newBossName(Game& game);

/// Buys the pack on show with crowns; false, changing nothing, when the balance is short.
bool buyShownPack(Game& game);

/// The third city's North Side boss, until the player renames him.
inline constexpr std::string_view northSideBossName = "Declan Fallon";

/// The boss's name is cut at this many bytes, so that it fits every panel that shows it.
inline constexpr std::size_t bossNameBytes = 40;

}  // namespace dm
