// A save folder's files as bytes: taken whole, and put back exactly, with nothing else left over.
#pragma once

#include <filesystem>
#include <string>

namespace dm::attack {

struct SaveBytes {
    std::string settings, store;
    bool empty() const { return settings.empty() || store.empty(); }
    bool operator==(const SaveBytes&) const = default;
};

/// The settings and the store of a folder ("" for an absent one).
SaveBytes readSave(const std::filesystem::path& folder);
/// Empties the folder and writes the two files.
void writeSave(const std::filesystem::path& folder, const SaveBytes& save);

std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace dm::attack
