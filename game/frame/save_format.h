// The saved game's two files: the settings table and the key-value store's eight keys, written
// from a game and read back into one. Reading checks everything before it changes anything.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/model/game.h"

namespace dm::save {

using Json = nlohmann::json;

/// The settings keys that outlive any one game, which a new game carries over: the high score,
/// crowns, rewards, packs, the third city's unlock and the sound.
inline constexpr std::array<const char*, 15> keepsakeKeys{
    "highScore", "crowns", "winCrown", "reviewed", "shareCrown", "style1",   "style2", "style3",
    "style4",    "style5", "style6",   "style7",   "chicago",    "allsound", "sound"};

/// The settings keys that a save sets, over the table as loaded (which keeps city and highScore).
void writeSettings(const Game& game, Json& settings);
/// Only the keys that outlive any one game: crowns, packs, rewards, sound and, unless told not
/// to, the third city's unlock.
void writeKeepsakes(const Game& game, Json& settings, bool withUnlock = true);
/// The eight keys of the store, in the order they are written.
Json writeStore(const Game& game);

/// Whether a settings table says that a game is saved: its "data" is true.
bool gameInProgress(const Json& settings);

/// The crowns a settings table holds: none when it holds no readable count, or fewer than none.
int crownsOf(const Json& settings);
/// The keepsakes (crowns, packs, unlocks, rewards, sound) from a settings table. Reads every key it
/// can; a key absent or of the wrong type keeps its default.
void readKeepsakes(const Json& settings, Game& game);

/// What can still be read of a settings file that is damaged: every keepsake and the high score
/// whose key and value are whole, wherever the damage lies (a file cut short inside "crowns": 12
/// does not give 1 crown). Nothing of the game in progress is taken.
Json readableKeepsakes(const std::string& text);

/// The high score a settings table holds: nothing when it holds none, or one that no play makes.
std::optional<double> highScoreOf(const Json& settings);

/// Why a saved game could not be read, for the alert; empty when it was read.
struct LoadError {
    std::string what;
};

/// Restores a saved game into a game that has its city and grid, the city that the settings name:
/// every key is checked first, and on any fault the game is left as it was and the fault returned.
std::optional<LoadError> restore(const Json& settings, const Json& store, Game& game);

}  // namespace dm::save
