/*
 * Runs the game on a folder of its own and taps it from the menu to the map. The folder and its
 * settings must be there before the driver is built on it, and the folder is removed along with
 * the game.
 */
#include "tests/support/played_game.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace dm::testing {
namespace {

tools::DriverOptions driverOptions(const std::filesystem::path& data, const PlayedGameOptions& o) {
    // The stream closes at the end of this statement, so the settings are written out before the
    // driver starts.
    if (!o.settings.empty()) std::ofstream(data / "settings.json") << o.settings;
    tools::DriverOptions d;
    d.data = data;
    d.seed = o.seed;
    d.width = o.width;
    d.height = o.height;
    return d;
}

}  // namespace

std::filesystem::path testFolder(const std::string& kind) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Keeps apart two folders of the same kind within one test.
    static int n = 0;
    const std::string name = test ? test->name() : "none";
    auto dir = std::filesystem::path(::testing::TempDir()) /
               (kind + "-" + std::to_string(::getpid()) + "-" + name + "-" + std::to_string(++n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

PlayedGame::PlayedGame(const std::string& kind, const PlayedGameOptions& options)
    : data_(testFolder(kind)), driver_(driverOptions(data_, options)) {}

PlayedGame::~PlayedGame() {
    std::error_code ec;
    // With the error code, a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(data_, ec);
}

void PlayedGame::startNewGame(const std::string& cityButton) {
    EXPECT_TRUE(driver_.tap(cityButton));
    driver_.wait(500);
    EXPECT_TRUE(driver_.tap("Regular"));
    driver_.wait(500);
    if (driver_.shows("Next")) driver_.tap("Next");
    driver_.wait(500);
    // The limit of six lets a popup that will not close fail the check below instead of looping
    // for ever.
    for (int i = 0; i < 6 && !driver_.popups().empty(); ++i) closeTop();
    EXPECT_TRUE(driver_.popups().empty());
}

frame::MapScene& PlayedGame::scene() {
    // Valid only while the map is the current scene, as after startNewGame().
    return *dynamic_cast<frame::MapScene*>(driver_.engine().scenes().current());
}

void PlayedGame::closeTop() {
    driver_.tapAt(160, 415);
    driver_.wait(100);
}

void PlayedGame::tap(const std::string& name) {
    ASSERT_TRUE(driver_.tap(name)) << "nothing shows " << name;
}

}  // namespace dm::testing
