// Files of the documents folder, read and written whole: every write replaces its file whole or
// not at all, and says whether it worked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// Writes a file through a temporary one and a rename, so a reader sees the old or the new.
bool writeWhole(const std::filesystem::path& file, const std::string& content);
/// Reads a file; nothing when it is absent or unreadable.
std::optional<std::string> readWhole(const std::filesystem::path& file);

}  // namespace eng
