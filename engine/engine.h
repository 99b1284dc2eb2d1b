// The one engine of a running game: the backend, the stage, the scenes and the clock.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/stage.h"

namespace eng {

class Engine {
  public:
    using Clock = std::function<std::int64_t()>;  // milliseconds

    Engine(Renderer& renderer, Audio& audio, Services& services, Clock clock, std::filesystem::path assets);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Renderer& renderer() { return renderer_; }
    Audio& audio() { return audio_; }
    Services& services() { return services_; }
    Stage& stage() { return stage_; }
    SceneManager& scenes() { return scenes_; }
    std::int64_t now() const { return clock_(); }
    /// The full path of an asset file.
    std::string asset(const std::string& file) const { return (assets_ / file).string(); }
    const std::filesystem::path& assets() const { return assets_; }

    /// Runs the timers and transitions that are due. True when the screen must be drawn again.
    bool tick();
    /// Milliseconds until something is due: 0 while animating, -1 when nothing waits.
    std::int64_t idleFor();
    /// Marks the screen for drawing after an event.
    void invalidate() { dirty_ = true; }
    bool takeDirty() {
        const bool d = dirty_;
        dirty_ = false;
        return d;
    }
    void draw();

  private:
    Renderer& renderer_;
    Audio& audio_;
    Services& services_;
    Clock clock_;
    std::filesystem::path assets_;
    Stage stage_;
    SceneManager scenes_;
    bool dirty_ = true;
};

/// The engine of this process. There is exactly one while the game runs.
Engine& engine();
bool hasEngine();

}  // namespace eng
