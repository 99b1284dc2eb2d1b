// The two files of a saved game in the documents folder. A save replaces both or neither: it is
// first written whole to a pending file, which the next start finishes if it was cut short.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/frame/folder_claim.h"

namespace dm::save {

/// What loading one of the files found.
enum class FileState {
    Absent,      // no such file
    Whole,       // read and whole
    Unreadable,  // there, but it cannot be read: it is left as it is, and nothing is written over it
    Damaged,     // read, but no table; or a link, a folder, a pipe, a device, or far too large
};

/// A file of the save that is there but cannot be read, and why.
struct Unreadable {
    std::string file;  // its name in the folder
    int error = 0;     // the system's error number
};

/// Forgets the games that this run kept in memory, as the game does when it ends: for the tools
/// that start the game more than once in one process.
void forgetRun();

/// A system error in words that can stand inside a sentence: "permission denied".
std::string reasonText(int error);

/// For the alert: "The saved game cannot be read: store.json is there, but it could not be read
/// (permission denied)."
std::string unreadableText(const Unreadable& u);

/// How an alert ends where the folder takes no save: the player plays on all the same.
inline constexpr const char* playedUnsaved = "a new game can be played, but it cannot be saved.";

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
    static constexpr const char* lockName = save::lockName;

    /// The files in the folder, when this copy of the game may use it and this run has not chosen
    /// to play without saving; else kept in memory, for this run alone.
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
    /// Nothing is written while a file of the save cannot be read, nor while this copy does not
    /// hold the folder's lock. Each save looks afresh, so one that failed does not stop the next.
    bool save(const Json& settings, const Json& store);
    /// Writes the settings table alone (the menu, the reset, game over). Over a save that the disk
    /// does not hold whole yet (cut short, or refused), it writes that save with these settings.
    bool saveSettings(const Json& settings);
    /// Why the last save or settings save failed: the system's error number, 0 when none is known.
    int failure() const { return failure_; }
    /// The same for an alert: " (no space left on device)", or nothing when it is not known.
    std::string whyFailed() const;
    /// For the rest of the run the folder is left as it is, and the games are kept in memory,
    /// starting from these settings: the player plays on where nothing can be saved.
    void playWithoutSaving(std::optional<Json> settings);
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
    /// Whether the folder may take a save now: this copy holds its lock (taking it afresh if the
    /// lock file was replaced), and no file of the save is there unreadable.
    bool writable();
    Json unfinished(FileState* state, const char* key) const;
    std::optional<Json> load(const char* name, FileState* state);
    /// Whether a file of the save is there but cannot be read, so must not be written over.
    bool blocked();

    std::filesystem::path folder_;
    bool onDisk_ = true;
    std::optional<Json> unfinished_;  // a whole pending save that recovery could not write out
    std::optional<Json> unsaved_;     // a save that the disk refused, newer than what it holds
    std::optional<Unreadable> unreadable_;
    int failure_ = 0;
};

}  // namespace dm::save
