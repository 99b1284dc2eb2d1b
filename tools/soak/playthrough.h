// One soak game on the real driver: every action goes through drive's own command lines, so the
// log of them is a script that drive replays, and the game is checked after every one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame/mapscene.h"
#include "tools/driver/driver.h"

namespace dm::soak {

/// A broken invariant, a crash caught as an exception, or a game that cannot go on.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a run counts.
struct Tally {
    int taps = 0;
    int actions = 0;
};

class Playthrough {
  public:
    /// A fresh documents folder, the driver started on the menu with this seed; `settings` are
    /// there before the game starts, as a player's earlier games left them.
    Playthrough(std::filesystem::path data, std::uint64_t seed, std::string store, int width = 480,
                int height = 854, const std::string& settings = "");
    ~Playthrough();

    // Actions: each is logged in drive's syntax, run, and followed by the checks.
    bool tap(const std::string& name);
    void tapAt(float x, float y);
    void drag(float x1, float y1, float x2, float y2);
    void type(const std::string& text);
    void wait(int ms);
    /// Answers the last purchase; false when no purchase is waiting.
    bool store(const std::string& state);
    /// Ends the program and starts it again on the same folder, as a player who quits and returns.
    void restart();

    tools::Driver& driver() { return *driver_; }
    /// The game scene while a game is on, else null.
    frame::MapScene* scene();
    const std::filesystem::path& data() const { return data_; }
    std::uint64_t seed() const { return seed_; }
    const Tally& tally() const { return tally_; }

    /// The replay: one script for each start of the program, with the command that runs it.
    std::string replay(const std::filesystem::path& folder) const;
    /// Writes each command to this file as it runs, so that a crash leaves its script behind.
    void logTo(const std::filesystem::path& file);
    /// Plays the scripts again on a fresh folder and program, as drive would, and tells whether the
    /// screen ends as this playthrough's does. It ends the playthrough's own program first.
    bool replaysExactly();
    /// Runs once after every action, after the built-in checks (the save check, a player's note).
    std::function<void()> afterEach;

  private:
    bool run(const std::string& line);
    void check();

    std::filesystem::path data_;
    std::uint64_t seed_;
    std::string store_;
    int width_, height_;
    std::unique_ptr<tools::Driver> driver_;
    std::ofstream live_;
    std::vector<std::vector<std::string>> scripts_{1};
    Tally tally_;
};

}  // namespace dm::soak
