// The real game on the driver for the screen tests: a documents folder of the test's own, a new
// game started through the menu and played up to the map, and the running scene to reach into.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/frame/mapscene.h"
#include "tools/driver/driver.h"

namespace dm::testing {

/// An empty folder named for this kind of test, the running test and this process, so that two
/// runs of the tests at once keep apart.
std::filesystem::path testFolder(const std::string& kind);

struct PlayedGameOptions {
    std::uint64_t seed = 3;
    int width = 480, height = 854;  // in pixels
    std::string settings;           // settings.json as earlier games left it; none when empty
};

class PlayedGame {
  public:
    /// The game on the menu, on a fresh folder.
    explicit PlayedGame(const std::string& kind, const PlayedGameOptions& options = {});
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    /// Through the menu: the city's button ("Poetown\n1985", "Sandquerque\n2010" or
    /// "Chicago\n1925"), "Regular", the customisation's "Next", then the intro and the goal closed.
    void startNewGame(const std::string& cityButton);

    tools::Driver& driver() { return driver_; }
    frame::MapScene& scene();
    Game& game() { return scene().game(); }
    ui::Stage& stage() { return scene().stage(); }
    const std::filesystem::path& data() const { return data_; }

    /// A tap on the dimmed overlay below every panel, which closes the top popup.
    void closeTop();
    /// Taps the name; the test fails when nothing shows it.
    void tap(const std::string& name);

  private:
    std::filesystem::path data_;
    tools::Driver driver_;
};

}  // namespace dm::testing
