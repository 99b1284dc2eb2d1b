// The two files of a saved game in the documents folder. A save replaces both or neither: it is
// first written whole to a pending file, which the next start finishes if it was cut short.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace dm::save {

/// What loading one of the files found.
enum class FileState {
    Absent,      // no such file
    Whole,       // read and whole
    Unreadable,  // there, but it cannot be read: it is left as it is, and nothing is written over it
    Damaged,     // read, but no table; or a folder, a pipe, a device, or far too large
};

/// Whether this copy of the game may keep its games in a folder.
enum class FolderUse {
    Ours,   // the folder is there, and no other copy of the game is using it
    None,   // no folder (no home, or it cannot be made): games are kept for this run only
    Taken,  // another copy of the game is running on it: it is left alone, as if there were none
};

/// Claims the folder for this copy of the game, once for the whole run: the claim is a lock that
/// the system lets go of when the game ends, however it ends.
FolderUse claimFolder(const std::filesystem::path& folder);

/// A file of the save that is there but cannot be read, and why.
struct Unreadable {
    std::string file;  // its name in the folder
    int error = 0;     // the system's error number
};

/// For the alert: "The saved game cannot be read: store.json is there, but it could not be read
/// (permission denied)."
std::string unreadableText(const Unreadable& u);

/// How keeping damaged settings aside went.
enum class Aside {
    Done,         // a copy is kept, and what could be read of them is now in their place
    NotReplaced,  // a copy is kept, but the damaged file could not be replaced
    NotKept,      // no copy could be made: the file is left as it is
};

class SaveFiles {
  public:
    using Json = nlohmann::json;
    static constexpr const char* settingsName = "settings.json";
    static constexpr const char* storeName = "store.json";
    static constexpr const char* pendingName = "save.pending";
    /// Held locked by the copy of the game that runs on the folder.
    static constexpr const char* lockName = "running.lock";

    /// The files in the folder, when this copy of the game may use it; else kept in memory, for
    /// this run alone.
    explicit SaveFiles(std::filesystem::path folder);

    /// Finishes a save that was interrupted after its pending file was whole. When it cannot (a
    /// full disk), the pending save is what the loads read until a later start finishes it.
    void recover();
    /// The settings table; nothing when absent, unreadable or damaged, as `state` tells.
    std::optional<Json> loadSettings(FileState* state = nullptr);
    /// The key-value store; nothing when absent, unreadable or damaged, as `state` tells.
    std::optional<Json> loadStore(FileState* state = nullptr);
    /// The first file found unreadable by this object's recovery and loads.
    const std::optional<Unreadable>& unreadable() const { return unreadable_; }

    /// Writes a whole game: both files, or neither when a write fails. False only when the old
    /// save still stands; once the store is replaced the save stands, finished at the next start.
    /// Nothing is written while a file of the save cannot be read.
    bool save(const Json& settings, const Json& store);
    /// Writes the settings table alone (the menu, the reset, game over), over an unfinished save's.
    bool saveSettings(const Json& settings);
    /// Keeps damaged save files under names of their own; a copy already kept is not made again.
    /// False when one of them could not be kept.
    bool keepDamaged();
    /// Keeps damaged settings aside once: copied under another name, and replaced by what can
    /// still be read of them, or removed when nothing can. Gives what was done, and the settings
    /// as they can be read now.
    std::pair<Aside, std::optional<Json>> setDamagedSettingsAside();

    const std::filesystem::path& folder() const { return folder_; }
    /// Whether the games go to the folder rather than to memory.
    bool onDisk() const { return onDisk_; }

  private:
    Json unfinished(FileState* state, const char* key) const;
    std::optional<Json> load(const char* name, FileState* state);
    /// Whether a file of the save is there but cannot be read, so must not be written over.
    bool blocked();

    std::filesystem::path folder_;
    bool onDisk_ = true;
    std::optional<Json> unfinished_;  // a whole pending save that recovery could not write out
    std::optional<Unreadable> unreadable_;
};

}  // namespace dm::save
