/*
 * Turns the folder the game runs from into its asset folder, compares that with the manifest there
 * and words the result for the player. A missing folder or manifest is not thrown but listed like
 * a missing file, so a caller need only look whether the list is empty.
 */
#include "app/asset_check.h"

#include <fstream>

namespace dm {
namespace {

/// How many missing files the report names before it only counts the rest.
constexpr std::size_t namedAtMost = 8;

}  // namespace

std::filesystem::path findAssets(const std::filesystem::path& programFolder,
                                 const std::filesystem::path& installed) {
    std::ifstream pointer(programFolder / assetPointerFile);
    std::string folder;
    // The line is used as it stands, so a relative folder counts from the working directory, not
    // from the program's folder.
    if (pointer && std::getline(pointer, folder) && !folder.empty()) return folder;
    std::error_code ec;
    const auto path = programFolder.parent_path() / installed;
    // Weakly, because the folder need not exist; the check then names its manifest. From
    // /opt/game/bin, share/x gives /opt/game/share/x.
    const auto canonical = std::filesystem::weakly_canonical(path, ec);
    return ec ? path : canonical;
}

std::vector<std::string> missingAssets(const std::filesystem::path& assets) {
    std::ifstream manifest(assets / "manifest.txt");
    if (!manifest) return {"manifest.txt"};
    std::vector<std::string> missing;
    std::string name;
    std::error_code ec;
    // With ec given, a file that cannot be looked up counts as missing instead of throwing.
    while (std::getline(manifest, name))
        if (!name.empty() && !std::filesystem::is_regular_file(assets / name, ec)) missing.push_back(name);
    return missing;
}

std::string missingAssetsReport(const std::vector<std::string>& missing,
                                const std::filesystem::path& assets) {
    std::string names;
    for (std::size_t i = 0; i < missing.size() && i < namedAtMost; ++i) names += (i ? ", " : "") + missing[i];
    // Ten missing files give eight names and then "and 2 more".
    if (missing.size() > namedAtMost)
        names += " and " + std::to_string(missing.size() - namedAtMost) + " more";
    // In short lines: a message box does not wrap them.
    return "Dravik Morrant cannot start: " + std::to_string(missing.size()) + " of its pictures and sounds " +
           (missing.size() == 1 ? "is" : "are") + " missing\n(" + names + ").\nIt looked for them in\n" +
           assets.string() + ".";
}

}  // namespace dm
