// The keepsakes that a start must still find after a saved file was damaged, and the settings that
// the menu shows from a folder. Both are worked out from the bytes and the game's own reading, never
// by copying a table the damage may have nested far deeper than any save.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dm::attack {

/// Of the keepsakes every save carries, those a start must find as the save held them once `file`
/// of the folder reads `mutated`: all of them after damage to the store, or to a pending save that
/// is not whole; after damage to the settings, each whose `"key": value` still stands on a line of
/// its own, as the game writes them, wherever the damage lies.
std::vector<std::string> expectedKeepsakes(const nlohmann::json& base, const std::string& file,
                                           const std::string& mutated);

/// "lost its crowns" when the settings now found lack one of the expected keepsakes, or "".
std::string lostKeepsakes(const nlohmann::json& base, const std::string& file, const std::string& mutated,
                          const nlohmann::json& now);

/// The settings that the menu reads from the folder, as the game reads them: after the start's
/// recovery, or what can still be read of them when they are damaged. The folder is recovered.
nlohmann::json menuSettings(const std::filesystem::path& folder);

}  // namespace dm::attack
