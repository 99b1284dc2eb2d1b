/*
 * Runs timers, fades, moves and blinks as tasks on the engine's clock. The public starters fill in
 * a Task and pass it to add(); advance() then walks the tasks, sets alpha or position from the
 * time elapsed and makes the calls that are due. Finished and cancelled tasks are only marked
 * done, and leave the list at the end of advance(). Each scheduler also enters itself in a
 * process-wide list, where the engine finds it.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace eng {
namespace {

// Built on first use, at the latest inside the first Scheduler constructor, so it also outlives
// schedulers with static lifetime.
std::vector<Scheduler*>& everyScheduler() {
    static std::vector<Scheduler*> list;
    return list;
}

// Maps progress 0..1 to eased progress, leaving 0 and 1 in place so that transitions end on their
// target. InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75.
float ease(Easing e, float t) {
    switch (e) {
        case Easing::Linear:
            return t;
        case Easing::InQuad:
            return t * t;
        case Easing::OutQuad:
            return t * (2 - t);
        case Easing::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    }
    return t;
}

std::int64_t clockNow() {
    return hasEngine() ? engine().now() : 0;
}

}  // namespace

// Which fields count depends on kind: a timer uses times, a fade from and to, a move fromPos and
// toPos. object is a bare pointer, to be used only while life has not expired.
struct Scheduler::Task {
    enum class Kind { Timer, Fade, Move, Blink } kind = Kind::Timer;
    Id id = 0;
    std::int64_t start = 0;   // ms
    std::int64_t period = 0;  // ms: the timer's delay, the transition's length
    int times = 1;            // timers: calls left (0 without end)
    std::function<void()> fn;
    DisplayObject* object = nullptr;
    std::weak_ptr<void> life;
    float from = 0, to = 0;
    Vec2 fromPos{}, toPos{};
    Easing easing = Easing::Linear;
    bool begun = false;
    bool done = false;
};

Scheduler::Scheduler() {
    everyScheduler().push_back(this);
}

Scheduler::~Scheduler() {
    auto& all = everyScheduler();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

Scheduler::Id Scheduler::add(Task task) {
    task.id = nextId_++;
    // Held by pointer, so a running Task stays put when its callback adds others and the vector
    // grows.
    tasks_.push_back(std::make_unique<Task>(std::move(task)));
    if (hasEngine()) engine().invalidate();
    return tasks_.back()->id;
}

Scheduler::Id Scheduler::after(int ms, std::function<void()> fn, int times) {
    Task t;
    t.kind = Task::Kind::Timer;
    t.start = clockNow();
    t.period = std::max(ms, 0);
    t.times = times;
    t.fn = std::move(fn);
    return add(std::move(t));
}

Scheduler::Id Scheduler::fade(DisplayObject& object, float toAlpha, int ms, Easing easing,
                              std::function<void()> done, int delayMs) {
    Task t;
    t.kind = Task::Kind::Fade;
    t.start = clockNow() + std::max(delayMs, 0);
    t.period = std::max(ms, 1);
    t.object = &object;
    t.life = object.lifetime();
    // from is not set here: advance() reads the alpha when the fade really starts, after any
    // delay.
    t.to = toAlpha;
    t.easing = easing;
    t.fn = std::move(done);
    return add(std::move(t));
}

Scheduler::Id Scheduler::move(DisplayObject& object, Vec2 to, int ms, Easing easing,
                              std::function<void()> done) {
    Task t;
    t.kind = Task::Kind::Move;
    t.start = clockNow();
    t.period = std::max(ms, 1);
    t.object = &object;
    t.life = object.lifetime();
    t.fromPos = {object.x, object.y};
    t.toPos = to;
    t.easing = easing;
    t.fn = std::move(done);
    // The start position is already taken, so advance() has nothing to read on the first step.
    t.begun = true;
    return add(std::move(t));
}

Scheduler::Id Scheduler::blink(DisplayObject& object, int periodMs) {
    Task t;
    t.kind = Task::Kind::Blink;
    t.start = clockNow();
    t.period = std::max(periodMs, 1);
    t.object = &object;
    t.life = object.lifetime();
    t.times = 0;
    return add(std::move(t));
}

// Only marks the task, since a callback may call this in the middle of advance(). The object keeps
// the alpha or position it has reached, and the task's callback does not run.
void Scheduler::cancel(Id id) {
    for (auto& t : tasks_)
        if (t->id == id) t->done = true;
}

void Scheduler::cancelAll() {
    for (auto& t : tasks_) t->done = true;
}

bool Scheduler::pending(Id id) const {
    return std::any_of(tasks_.begin(), tasks_.end(), [&](const auto& t) { return t->id == id && !t->done; });
}

bool Scheduler::advance(std::int64_t now) {
    bool changed = false;
    // Tasks may add or cancel tasks while they run: walk by position over a growing list.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task* t = tasks_[i].get();
        if (t->done) continue;
        // The object is gone: the task ends without its callback, before object is touched.
        if (t->kind != Task::Kind::Timer && t->life.expired()) {
            t->done = true;
            continue;
        }
        switch (t->kind) {
            case Task::Kind::Timer: {
                if (now < t->start + t->period) break;
                // Counting from the due time keeps the beat: with period 100 from 0, a call made
                // at 130 is next due at 200. When it is made at 350, the missed calls are dropped
                // and the next is due at 450.
                t->start += t->period;
                if (t->times > 0 && --t->times == 0) t->done = true;
                if (t->start + t->period <= now && !t->done) t->start = now;  // never run to catch up
                auto fn = t->fn;  // the call may cancel and so end this task
                fn();
                changed = true;
                break;
            }
            case Task::Kind::Fade:
            case Task::Kind::Move: {
                if (now < t->start) break;
                if (!t->begun) {
                    t->begun = true;
                    t->from = t->object->alpha;
                }
                // A late frame is capped at 1: 250 ms into a 200 ms fade counts as its end, not as
                // a point beyond it.
                const float f =
                    std::min(1.f, static_cast<float>(now - t->start) / static_cast<float>(t->period));
                const float e = ease(t->easing, f);
                if (t->kind == Task::Kind::Fade)
                    t->object->alpha = t->from + (t->to - t->from) * e;
                else {
                    t->object->x = t->fromPos.x + (t->toPos.x - t->fromPos.x) * e;
                    t->object->y = t->fromPos.y + (t->toPos.y - t->fromPos.y) * e;
                }
                changed = changed || t->object->shown() || t->kind == Task::Kind::Fade;
                if (f >= 1) {
                    t->done = true;
                    if (t->fn) {
                        auto fn = t->fn;
                        fn();
                    }
                }
                break;
            }
            case Task::Kind::Blink: {
                const float phase =
                    static_cast<float>((now - t->start) % t->period) / static_cast<float>(t->period);
                // A cosine wave from 1 down to 0 and back: with a period of 1000, alpha is 1 at 0
                // ms, 0.5 at 250 and 0 at 500.
                const float a = 0.5f + 0.5f * std::cos(phase * 2 * std::numbers::pi_v<float>);
                if (t->object->shown()) {
                    t->object->alpha = a;
                    changed = true;
                }
                break;
            }
        }
    }
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return t->done; }),
                 tasks_.end());
    return changed;
}

std::int64_t Scheduler::nextDue(std::int64_t now) const {
    std::int64_t best = -1;
    for (const auto& t : tasks_) {
        if (t->done) continue;
        // 0 asks for a tick at once, as for a transition under way or a blink that is shown; a
        // hidden blink gives -1 and keeps nobody awake.
        std::int64_t due = 0;
        if (t->kind == Task::Kind::Timer)
            due = std::max<std::int64_t>(0, t->start + t->period - now);
        else if (t->kind == Task::Kind::Blink)
            due = t->object && !t->life.expired() && t->object->shown() ? 0 : -1;
        else
            due = std::max<std::int64_t>(0, t->start - now);
        if (due >= 0 && (best < 0 || due < best)) best = due;
    }
    return best;
}

bool Scheduler::animating() const {
    return std::any_of(tasks_.begin(), tasks_.end(), [](const auto& t) {
        return !t->done && t->kind != Task::Kind::Timer && !t->life.expired() && t->object->shown();
    });
}

const std::vector<Scheduler*>& allSchedulers() {
    return everyScheduler();
}

}  // namespace eng
