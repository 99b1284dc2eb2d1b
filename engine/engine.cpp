/*
 * Keeps the one engine that engine() hands out: the constructor registers it, and the destructor
 * withdraws it after emptying the stage. tick() advances the live schedulers and reports dirty_,
 * which stays set until takeDirty() clears it. idleFor() gives the wait until a tick next has work
 * to do.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>

namespace eng {
namespace {
Engine* theEngine = nullptr;
}

Engine& engine() {
    if (!theEngine) throw std::logic_error("no engine is running");
    return *theEngine;
}

bool hasEngine() {
    return theEngine != nullptr;
}

Engine::Engine(Renderer& renderer, Audio& audio, Services& services, Clock clock,
               std::filesystem::path assets)
    : renderer_(renderer),
      audio_(audio),
      services_(services),
      clock_(std::move(clock)),
      assets_(std::move(assets)),
      scenes_(stage_.scenes()) {
    if (theEngine) throw std::logic_error("a second engine");
    theEngine = this;
}

Engine::~Engine() {
    // theEngine is still set here, so code that runs as the objects go can call engine().
    stage_.root().clear();
    freeRemoved();
    theEngine = nullptr;
}

bool Engine::tick() {
    const std::int64_t now = clock_();
    bool changed = false;
    // A timer may end a scene and with it schedulers: take a snapshot and check each is still alive.
    const std::vector<Scheduler*> snapshot = allSchedulers();
    for (Scheduler* s : snapshot) {
        const auto& live = allSchedulers();
        if (std::find(live.begin(), live.end(), s) == live.end()) continue;
        // advance() stands on the left so that an earlier true cannot short-circuit it away.
        changed = s->advance(now) || changed;
        freeRemoved();
    }
    if (changed) dirty_ = true;
    return dirty_;
}

std::int64_t Engine::idleFor() {
    const std::int64_t now = clock_();
    std::int64_t best = -1;
    for (Scheduler* s : allSchedulers()) {
        if (s->animating()) return 0;
        const std::int64_t due = s->nextDue(now);
        // The nearest wait wins: 40 and 15 give 15, and a -1 is passed over.
        if (due >= 0 && (best < 0 || due < best)) best = due;
    }
    return best;
}

void Engine::draw() {
    stage_.draw(renderer_, black);
}

}  // namespace eng
