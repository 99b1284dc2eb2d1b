// Files of the documents folder, read and written whole: every write replaces its file whole or
// not at all, and says whether it worked. Nothing is read or written through a link, and nothing
// waits on a pipe or touches a device that stands where a file should be.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace eng {

/// How a write went: the system's error number, 0 when the file is whole on the disk.
struct Written {
    int error = 0;
    explicit operator bool() const { return error == 0; }
};

/// Makes a new file under a name that nothing has yet and writes it whole; EEXIST when something
/// stands at the name. A file cut short by an error is removed again.
Written createWhole(const std::filesystem::path& file, const std::string& content);

/// Writes a file through a temporary one and a rename, so a reader sees the old or the new. The
/// temporary file is made anew: whatever stands at its name (a stale one, a link, a pipe) is
/// removed first, a link and not what it leads to. A relative path is refused: nothing is ever
/// written into the folder the game was started from.
Written writeWhole(const std::filesystem::path& file, const std::string& content);

/// For checks that need a disk with no room: while set, the bytes of each file that `createWhole`
/// or `writeWhole` writes are first offered to it, and it gives the error their write fails with
/// (0 lets them through). The file is made before, as on a real disk that fills.
void setWriteFault(std::function<int(const std::filesystem::path& file)> fault);

/// What reading a file found.
enum class Found {
    Read,        // the text is whole
    Absent,      // no file by that name
    Unreadable,  // a file is there, but it could not be opened or read (access, a read error)
    NotAFile,    // a folder, a pipe, a device or a link: nothing a save could be
    TooLarge,    // far larger than anything the game writes
};
struct ReadResult {
    Found found = Found::Absent;
    std::string text;  // when read
    int error = 0;     // the system's error number when unreadable
};

/// Far above any real save (tens of kilobytes), and below what would starve the machine.
inline constexpr std::size_t largestRead = std::size_t{256} << 20;

/// Reads a regular file whole. A link is not followed, however harmless what it leads to.
ReadResult readFile(const std::filesystem::path& file, std::size_t limit = largestRead);
/// The text of a file that could be read; nothing otherwise.
std::optional<std::string> readWhole(const std::filesystem::path& file);

}  // namespace eng
