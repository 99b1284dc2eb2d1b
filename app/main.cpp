// Dravik Morrant: starts the engine and opens the main menu.
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/asset_check.h"
#include "engine/engine.h"
#include "engine/sdl/window.h"
#include "game/frame/mapscene.h"
#include "menu/menuscene.h"

namespace {

/// The assets beside an installed game, else those of the source tree it was built from.
std::filesystem::path findAssets(const char* argv0) {
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    const auto base = ec ? std::filesystem::path(argv0).parent_path() : exe.parent_path();
    for (const auto& candidate :
         {base / ".." / DRAVIK_INSTALLED_ASSETS, base / "assets", std::filesystem::path(DRAVIK_ASSET_DIR)})
        if (std::filesystem::exists(candidate / "manifest.txt", ec))
            return std::filesystem::weakly_canonical(candidate, ec);
    return DRAVIK_ASSET_DIR;
}

}  // namespace

int main(int, char** argv) {
    const auto assets = findAssets(argv[0]);
    if (const auto missing = dm::firstMissingAsset(assets)) {
        std::fprintf(stderr, "Dravik Morrant is missing %s from its pictures and sounds (in %s).\n",
                     missing->c_str(), assets.c_str());
        return 1;
    }
    try {
        return eng::sdl::runGame(assets, [](eng::Engine& engine) {
            engine.scenes().define("menuscene", [] { return std::make_unique<dm::menu::MenuScene>(); });
            engine.scenes().define("mapscene", [] { return std::make_unique<dm::frame::MapScene>(); });
            engine.scenes().go("menuscene", 400);
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
