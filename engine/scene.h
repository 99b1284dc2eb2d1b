// Scenes: the menu and the game. The manager creates, shows, hides and removes them with fades.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/scheduler.h"

namespace eng {

class Scene {
  public:
    virtual ~Scene() = default;
    virtual void create(Group& view) { (void)view; }
    virtual void willShow() {}
    virtual void didShow() {}
    virtual void willHide() {}
    virtual void didHide() {}
    virtual void destroy() {}

    Group& view() { return *view_; }
    /// The scene's own timers and transitions, ended with the scene.
    Scheduler& timers() { return *timers_; }

  private:
    friend class SceneManager;
    Group* view_ = nullptr;
    std::unique_ptr<Scheduler> timers_ = std::make_unique<Scheduler>();
};

class SceneManager {
  public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    explicit SceneManager(Group& layer) : layer_(layer) {}
    void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    /// Shows a scene, creating it when it does not exist, with a fade of `fadeMs` in all.
    void go(const std::string& name, int fadeMs);
    /// Destroys a scene that is not on screen, or that is leaving it; the next go() creates it afresh.
    void remove(const std::string& name);
    Scene* current() const { return current_; }
    const std::string& currentName() const { return currentName_; }
    bool changing() const { return fading_ != nullptr; }

  private:
    struct Live {
        std::unique_ptr<Scene> scene;
        Group* view = nullptr;
    };
    void switchTo(const std::string& name);
    Group& layer_;
    std::map<std::string, Factory> factories_;
    std::map<std::string, Live> live_;
    Scene* current_ = nullptr;
    std::string currentName_;
    std::string pendingRemove_;
    DisplayObject* fading_ = nullptr;
    Scheduler fades_;
};

}  // namespace eng
