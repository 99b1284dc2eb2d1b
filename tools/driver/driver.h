// The real game with no display, on a virtual clock, drawn through the real backend in software.
// The drive tool reads its commands; the screen tests call it directly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace dm::tools {

struct DriverOptions {
    std::filesystem::path data;  // the documents folder
    std::optional<std::uint64_t> seed;
    int width = 480, height = 854;  // the pretend screen, in pixels
    std::string store = "none";     // "apple", "google", "amazon" or "none"
    std::filesystem::path assets = DRAVIK_ASSET_DIR;
    bool startMenu = true;  // open the menu as the game does
};

class Driver {
  public:
    explicit Driver(DriverOptions options);
    ~Driver();

    /// One command line; the answer as one JSON object.
    nlohmann::json command(const std::string& line);

    // The same, for tests.
    std::vector<eng::Item> look();
    std::vector<std::string> popups();
    /// Taps the topmost item that shows this text or image; false when none does.
    bool tap(const std::string& name);
    void tapAt(float x, float y);
    void drag(float x1, float y1, float x2, float y2);
    void type(const std::string& text);
    void wait(int ms);
    bool shot(const std::filesystem::path& file);
    /// Answers the last purchase request: purchased, failed, cancelled or restored.
    bool answerStore(const std::string& state);
    /// What the game asked of the platform since the last call.
    nlohmann::json requests();
    /// Whether any shown item has this text or image.
    bool shows(const std::string& name);
    /// Sounds loaded and not yet freed.
    int heldSounds() const;

    eng::Engine& engine();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dm::tools
