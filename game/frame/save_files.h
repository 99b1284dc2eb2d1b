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

    /// Finishes a save that was interrupted after its pending file was whole.
    void recover();
    /// The settings table; nothing when absent. `damaged` when the file exists but is unreadable.
    std::optional<Json> loadSettings(bool* damaged = nullptr);
    /// The key-value store; nothing when absent or unreadable.
    std::optional<Json> loadStore(bool* damaged = nullptr);

    /// Writes a whole game: both files, or neither when a write fails.
    bool save(const Json& settings, const Json& store);
    /// Writes the settings table alone (the menu, the reset, game over).
    bool saveSettings(const Json& settings);
    /// Keeps unreadable save files under another name; returns the name given to the settings.
    std::filesystem::path keepDamaged();

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace dm::save
