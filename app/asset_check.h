// Checks at start that every file the game ships is in its assets folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dm {

/// The first file of the folder's manifest that is not there, or the manifest itself; none when whole.
std::optional<std::string> firstMissingAsset(const std::filesystem::path& assets);

}  // namespace dm
