// Starting again on a documents folder, as the game does: the unfinished save is finished, the
// settings are read, and a saved game is restored or refused with its files kept aside. The
// restored game must then hold together and play a whole month.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/model/game.h"

namespace dm::attack {

/// The two files of one save, as read back.
struct SaveState {
    nlohmann::json settings;
    nlohmann::json store;
    bool operator==(const SaveState&) const = default;
};

/// The files of the save in a folder after the start's recovery; nothing when either is absent.
std::optional<SaveState> foundSave(const std::filesystem::path& folder);

enum class Outcome { NewGame, Loaded, Refused, Broken };

struct Resumed {
    Outcome outcome = Outcome::Broken;
    std::string why;  // the refusal's reason, or what is broken
};

/// How far a start goes: only opening the game and checking it, leaving the folder as the start
/// found it; or, as a player goes on, writing back what the start writes, saving the loaded game
/// and playing a month by the rules with the rivals' own moves and the player's crew sent out.
enum class Reach { Open, PlayOn };

/// Opens the folder as the menu and the game scene do, and goes on as far as asked.
Resumed resume(const std::filesystem::path& folder, std::uint64_t seed, Reach reach = Reach::PlayOn);

/// What is wrong between the records of a game, or "".
std::string brokenRecords(const Game& game);

/// The keepsakes that every save of the attack carries, so that each check sees them kept: the
/// crowns, the third city's unlock and the high score.
inline constexpr const char* carriedKeepsakes[] = {"crowns", "chicago", "highScore"};
/// What a save's settings lack of those keepsakes (none or no crowns, a locked city, no score), or "".
std::string missingKeepsakes(const nlohmann::json& settings);
/// The settings as a start on the folder finds them; an empty table when there are none.
nlohmann::json settingsNow(const std::filesystem::path& folder);

const char* outcomeName(Outcome outcome);

}  // namespace dm::attack
