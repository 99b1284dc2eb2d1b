/*
 * Changes scenes behind a black cover: go() creates the scene if needed, fades the cover in over
 * the old one, swaps the views while it is opaque and fades it out again. fading_ points to the
 * cover during the change and makes go() ignore further calls. The fades run on the manager's own
 * scheduler, not on a scene's timers(). Removing the scene on screen waits in pendingRemove_ for
 * the next change.
 */
#include "engine/scene.h"

#include "engine/engine.h"

namespace eng {

void SceneManager::go(const std::string& name, int fadeMs) {
    if (fading_) return;  // one change at a time
    if (!factories_.count(name)) throw std::logic_error("no scene named " + name);
    if (!live_.count(name)) {
        Live l;
        l.scene = factories_[name]();
        l.view = &layer_.add<Group>();
        // Stays hidden until the cover is opaque, though create() already fills it.
        l.view->visible = false;
        l.scene->view_ = l.view;
        live_[name] = std::move(l);
        live_[name].scene->create(*live_[name].view);
    }
    Scene* next = live_[name].scene.get();
    Scene* previous = current_;
    const std::string previousName = currentName_;
    if (previous) previous->willHide();
    next->willShow();

    auto& cover = layer_.add<Shape>(Stage::contentWidth * 8, Stage::contentHeight * 4);
    cover.fill = black;
    // With no scene to hide, the cover starts opaque and only the second half is played.
    cover.alpha = previous ? 0.f : 1.f;
    cover.consumesTap = true;
    cover.onTouch = [](const Touch&) { return true; };  // nothing is touched while scenes change
    fading_ = &cover;
    // 500 gives 250 ms to darken and 250 to reveal; 0 still gives 1 ms each.
    const int half = std::max(fadeMs / 2, 1);
    auto reveal = [this, name, previous, previousName, half]() {
        if (previous) {
            live_[previousName].view->visible = false;
            previous->didHide();
            if (pendingRemove_ == previousName) {
                pendingRemove_.clear();
                // fading_ is still set, so this call does not defer again but destroys the scene.
                remove(previousName);
            }
        }
        live_[name].view->visible = true;
        current_ = live_[name].scene.get();
        currentName_ = name;
        fading_->toFront();
        fades_.fade(*fading_, 0.f, half, Easing::Linear, [this, name]() {
            fading_->removeSelf();
            fading_ = nullptr;
            live_[name].scene->didShow();
        });
    };
    if (previous)
        fades_.fade(cover, 1.f, half, Easing::Linear, reveal);
    else
        fades_.after(0, reveal);
}

void SceneManager::remove(const std::string& name) {
    auto it = live_.find(name);
    if (it == live_.end()) return;
    if (it->second.scene.get() == current_ && fading_ == nullptr) {
        // On screen: it goes when the next change has hidden it.
        pendingRemove_ = name;
        return;
    }
    if (it->second.scene.get() == current_) {
        current_ = nullptr;
        currentName_.clear();
    }
    it->second.scene->destroy();
    it->second.view->removeSelf();
    live_.erase(it);
}

}  // namespace eng
