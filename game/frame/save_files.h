// The two files of a saved game in the documents folder. A save replaces both or neither: it is
// first written whole to a pending file, which the next start finishes if it was cut short.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

namespace dm::save {

class SaveFiles {
  public:
    using Json = nlohmann::json;
    static constexpr const char* settingsName = "settings.json";
    static constexpr const char* storeName = "store.json";
    static constexpr const char* pendingName = "save.pending";

    explicit SaveFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Finishes a save that was interrupted after its pending file was whole. When it cannot (a
    /// full disk), the pending save is what the loads read until a later start finishes it.
    void recover();
    /// The settings table; nothing when absent. `damaged` when the file exists but is unreadable.
    std::optional<Json> loadSettings(bool* damaged = nullptr);
    /// The key-value store; nothing when absent or unreadable.
    std::optional<Json> loadStore(bool* damaged = nullptr);

    /// Writes a whole game: both files, or neither when a write fails. False only when the old
    /// save still stands; once the store is replaced the save stands, finished at the next start.
    bool save(const Json& settings, const Json& store);
    /// Writes the settings table alone (the menu, the reset, game over), over an unfinished save's.
    bool saveSettings(const Json& settings);
    /// Keeps unreadable save files under another name; returns the name given to the settings.
    std::filesystem::path keepDamaged();
    /// Keeps unreadable settings aside once: copied under another name, and replaced by what can
    /// still be read of them, or removed when nothing can. Returns the settings now in place.
    std::optional<Json> setDamagedSettingsAside();

    const std::filesystem::path& folder() const { return folder_; }

  private:
    Json unfinished(bool* damaged, const char* key) const;

    std::filesystem::path folder_;
    std::optional<Json> unfinished_;  // a whole pending save that recovery could not write out
};

}  // namespace dm::save
