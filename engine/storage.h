// Files of the documents folder, read and written whole: every write replaces its file whole or
// not at all, and says whether it worked.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

/// Writes a file through a temporary one and a rename, so a reader sees the old or the new. A
/// relative path is refused: nothing is ever written into the folder the game was started from.
bool writeWhole(const std::filesystem::path& file, const std::string& content);

/// What reading a file found.
enum class Found {
    Read,        // the text is whole
    Absent,      // no file by that name
    Unreadable,  // a file is there, but it could not be opened or read (access, a read error)
    NotAFile,    // a folder, a pipe, a device or a link to one: nothing a save could be
    TooLarge,    // far larger than anything the game writes
};
struct ReadResult {
    Found found = Found::Absent;
    std::string text;  // when read
    int error = 0;     // the system's error number when unreadable
};

/// Far above any real save (tens of kilobytes), and below what would starve the machine.
inline constexpr std::size_t largestRead = std::size_t{256} << 20;

/// Reads a regular file whole, without ever waiting on a pipe or reading a device.
ReadResult readFile(const std::filesystem::path& file, std::size_t limit = largestRead);
/// The text of a file that could be read; nothing otherwise.
std::optional<std::string> readWhole(const std::filesystem::path& file);

}  // namespace eng
