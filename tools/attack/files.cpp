/*
 * Moves save files between disk and memory in binary mode, so that no byte is translated on the
 * way; the folder functions rest on the two for single files.
 */
#include "tools/attack/files.h"

#include <fstream>
#include <sstream>

#include "game/frame/save_files.h"

namespace dm::attack {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

SaveBytes readSave(const std::filesystem::path& folder) {
    return {readFile(folder / save::SaveFiles::settingsName), readFile(folder / save::SaveFiles::storeName)};
}

void writeSave(const std::filesystem::path& folder, const SaveBytes& save) {
    // With the error code, a missing folder gives an empty walk, but nothing creates it, so
    // callers make it first.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        std::filesystem::remove_all(entry.path(), ec);
    writeFile(folder / save::SaveFiles::settingsName, save.settings);
    writeFile(folder / save::SaveFiles::storeName, save.store);
}

}  // namespace dm::attack
