// Timers and transitions on the engine's clock. Each scene and each popup that animates owns
// one; destroying it cancels everything it started.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/display.h"

namespace eng {

enum class Easing { Linear, InQuad, OutQuad, InOutQuad };

class Scheduler {
  public:
    using Id = std::uint64_t;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Calls fn after ms, `times` times in all (0: until cancelled).
    Id after(int ms, std::function<void()> fn, int times = 1);
    /// Fades an object's alpha to a value; `done` runs once it gets there.
    Id fade(DisplayObject& object, float toAlpha, int ms, Easing easing = Easing::Linear,
            std::function<void()> done = {}, int delayMs = 0);
    /// Moves an object to a position.
    Id move(DisplayObject& object, Vec2 to, int ms, Easing easing = Easing::Linear,
            std::function<void()> done = {});
    /// Blinks an object without end: its alpha goes down to 0 and back once a period.
    Id blink(DisplayObject& object, int periodMs);

    void cancel(Id id);
    void cancelAll();
    bool pending(Id id) const;

    /// Runs what is due at `now` (ms on the engine's clock). Returns true when something visible changed.
    bool advance(std::int64_t now);
    /// Milliseconds until the next timer is due, or -1 when none waits.
    std::int64_t nextDue(std::int64_t now) const;
    /// Whether a transition moves something that is shown, so that frames must be drawn.
    bool animating() const;

  private:
    struct Task;
    Id add(Task task);
    std::vector<std::unique_ptr<Task>> tasks_;
    Id nextId_ = 1;
};

/// Every scheduler alive, for the engine's tick.
const std::vector<Scheduler*>& allSchedulers();

}  // namespace eng
