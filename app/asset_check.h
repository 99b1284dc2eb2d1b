// Finds the game's pictures and sounds at start, and checks that every file it ships is there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dm {

/// The file that a development build keeps beside the game, naming the source tree's assets. An
/// installed game has none and reads only the folder it was installed with.
inline constexpr const char* assetPointerFile = "dravik-morrant.assets";

/// Where the pictures and sounds are for a game started from this folder: the folder that the
/// pointer file beside it names, else `installed` under the prefix (the folder's parent).
std::filesystem::path findAssets(const std::filesystem::path& programFolder,
                                 const std::filesystem::path& installed);

/// The files of the folder's manifest that are not there, or the manifest itself; none when whole.
std::vector<std::string> missingAssets(const std::filesystem::path& assets);

/// What the player is told when files are missing: which, and the folder looked in.
std::string missingAssetsReport(const std::vector<std::string>& missing, const std::filesystem::path& assets);

}  // namespace dm
