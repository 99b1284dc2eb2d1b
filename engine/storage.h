// The documents folder's two stores: JSON table files and a key-value store of nested arrays.
// Every write replaces its file whole or not at all, and says whether it worked.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

using Json = nlohmann::json;

/// Writes a file through a temporary one and a rename, so a reader sees the old or the new.
bool writeWhole(const std::filesystem::path& file, const std::string& content);
/// Reads a file; nothing when it is absent or unreadable.
std::optional<std::string> readWhole(const std::filesystem::path& file);

class JsonFiles {
  public:
    explicit JsonFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
    bool save(const std::string& name, const Json& table);
    /// Nothing when the file is absent; `damaged` is set when it exists but is not a JSON object.
    std::optional<Json> load(const std::string& name, bool* damaged = nullptr);
    std::filesystem::path path(const std::string& name) const { return folder_ / name; }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

/// One JSON object in one file: each key a nested array, an empty slot null.
class KeyValueStore {
  public:
    explicit KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {}
    /// Writes several keys in one replacement of the file.
    bool save(const Json& keys);
    bool save(const std::string& key, const Json& value);
    std::optional<Json> load(const std::string& key);
    /// The whole store; nothing when absent; `damaged` when unreadable as an object.
    std::optional<Json> loadAll(bool* damaged = nullptr);
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
};

}  // namespace eng
