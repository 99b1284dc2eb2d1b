#include "app/asset_check.h"

#include <fstream>

namespace dm {

std::optional<std::string> firstMissingAsset(const std::filesystem::path& assets) {
    std::ifstream manifest(assets / "manifest.txt");
    if (!manifest) return std::string("manifest.txt");
    std::string name;
    std::error_code ec;
    while (std::getline(manifest, name))
        if (!name.empty() && !std::filesystem::is_regular_file(assets / name, ec)) return name;
    return std::nullopt;
}

}  // namespace dm
