// Which copy of the game may save in the documents folder: the one that holds its lock file locked.
// The system lets go of the lock when the game ends, however it ends.
#pragma once

#include <filesystem>

namespace dm::save {

/// Whether this copy of the game may keep its games in a folder.
enum class FolderUse {
    Ours,      // the folder is there, and this copy holds its lock
    ReadOnly,  // the folder is there but takes no file, not even a lock: it is read, and a save is
               // tried only once the lock can be had
    None,      // no folder (no home, or it cannot be made): games are kept for this run only
    Taken,     // another copy of the game is running on it: it is left alone, as if there were none
    Unsure,    // its lock file cannot be opened, so no copy can be sure to be alone: left alone too
};

struct Claim {
    FolderUse use = FolderUse::None;
    int error = 0;  // with ReadOnly and Unsure: the system's error number, why there is no lock
};

/// The lock file's name in the folder.
inline constexpr const char* lockName = "running.lock";

/// Claims the folder for this copy of the game, once for the whole run. A lock file that is no
/// file (a link, a pipe, a device) is replaced, one copy at a time; a lock file that cannot be
/// opened is not, for a copy that could open it may hold it.
Claim claimFolder(const std::filesystem::path& folder);

/// Whether this copy still holds the folder's lock: the lock file at its name is the one it locked.
/// One removed or replaced since is claimed afresh, and the folder is ours again if that succeeds.
bool stillOurs(const std::filesystem::path& folder);

}  // namespace dm::save
