// Dravik Morrant: starts the engine and opens the main menu.
#include <filesystem>
#include <stdexcept>

#include "app/asset_check.h"
#include "app/build_settings.h"
#include "engine/engine.h"
#include "engine/sdl/window.h"
#include "game/frame/mapscene.h"
#include "menu/menuscene.h"

namespace {

/// The folder the game was started from.
std::filesystem::path programFolder(const char* argv0) {
    // The link leads to the real program file, so a start through a symbolic link still finds the
    // folder that file lies in.
    std::error_code ec;
    const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
    // Without /proc the start path serves, made absolute from the working directory.
    return ec ? std::filesystem::absolute(argv0, ec).parent_path() : exe.parent_path();
}

}  // namespace

int main(int, char** argv) {
    const auto assets = dm::findAssets(programFolder(argv[0]), DRAVIK_INSTALLED_ASSETS);
    // Checked before the engine starts, so missing files end in a message that names them and exit
    // code 1.
    if (const auto missing = dm::missingAssets(assets); !missing.empty()) {
        eng::sdl::tellStartFault(dm::missingAssetsReport(missing, assets));
        return 1;
    }
    try {
        return eng::sdl::runGame(assets, [](eng::Engine& engine) {
            // Both names are defined before go() asks for one; a scene is made only when its
            // lambda is called.
            engine.scenes().define("menuscene", [] { return std::make_unique<dm::menu::MenuScene>(); });
            engine.scenes().define("mapscene", [] { return std::make_unique<dm::frame::MapScene>(); });
            engine.scenes().go("menuscene", 400);
        });
    } catch (const std::exception& e) {
        eng::sdl::tellStartFault(e.what());
        return 1;
    }
}
