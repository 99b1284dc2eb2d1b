// The popup stack: every panel laid over the map pushes itself here, owns what it shows, and is
// closed from the top by a tap on the dimmed overlay or by code.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/display.h"
#include "engine/scheduler.h"

namespace dm::ui {

enum class PopupKind {
    Region,
    Soldier,
    Guns,
    Turn,
    Crew,
    ChooseSoldier,
    Message,
    Info,
    Intelligence,
    BlackMarket,
    BuyCrowns,
    Difficulty,
    Avatar,
};
std::string_view popupName(PopupKind kind);

class PopupStack;

/// One open popup. It owns its display group and its timers: closing it frees them all.
class Popup {
  public:
    explicit Popup(PopupKind kind) : kind_(kind) {}
    virtual ~Popup();
    PopupKind kind() const { return kind_; }

    /// Whether a tap on the overlay may close it now (some wait for their own buttons).
    virtual bool closable() const { return true; }
    /// Takes down what it shows. The default removes its group.
    virtual void tearDown();
    /// Runs once it is off the stack: reopen or refresh what lies beneath.
    virtual void afterClose() {}

    /// What it shows, in its layer; removed with it unless the popup keeps a lasting panel.
    eng::Group* group = nullptr;
    /// The lasting layer it is drawn in, when it has one of its own: shown while it is open and
    /// hidden after, with the hint notes kept there until they are tapped.
    eng::Group* layer = nullptr;
    eng::Scheduler timers;

  private:
    PopupKind kind_;
};

class PopupStack {
  public:
    /// The dimmed overlay: shown exactly while the stack is not empty.
    void setOverlay(eng::DisplayObject* overlay) { overlay_ = overlay; }
    /// Runs when a close leaves the stack empty (the tips); it is told whether tips are held back.
    std::function<void()> onEmpty;

    /// Pushes an open popup on top and shows the overlay.
    Popup& push(std::unique_ptr<Popup> popup);
    template <typename T, typename... Args>
    T& open(Args&&... args) {
        return static_cast<T&>(push(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Closes the top popup when it may be closed, then runs the empty-stack step. Returns true.
    bool dismiss();
    /// Closes everything from the top, as the footer's buttons do; popups that must not close stay.
    void dismissAll();
    /// Takes a popup off the stack without its close rules (a panel that closes itself).
    void drop(Popup& popup);

    int depth() const { return static_cast<int>(stack_.size()); }
    bool empty() const { return stack_.empty(); }
    /// The kind at a depth below the top: 0 the top, 1 the one beneath, ...
    std::optional<PopupKind> kindBelow(int below) const;
    bool topIs(PopupKind kind) const { return kindBelow(0) == kind; }
    Popup* top() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::vector<PopupKind> kinds() const;
    template <typename T>
    T* find(PopupKind kind) const {
        for (auto& p : stack_)
            if (p->kind() == kind) return static_cast<T*>(p.get());
        return nullptr;
    }

    /// While set, an emptied stack shows no tip (code is closing and reopening popups).
    bool tempDrop = false;

  private:
    void settle();
    std::vector<std::unique_ptr<Popup>> stack_;
    eng::DisplayObject* overlay_ = nullptr;
};

/// Holds tips back while code closes and reopens popups, and restores the previous state after.
class HeldTips {
  public:
    explicit HeldTips(PopupStack& popups) : popups_(popups), was_(popups.tempDrop) { popups.tempDrop = true; }
    ~HeldTips() { popups_.tempDrop = was_; }
    HeldTips(const HeldTips&) = delete;
    HeldTips& operator=(const HeldTips&) = delete;

  private:
    PopupStack& popups_;
    bool was_;
};

}  // namespace dm::ui
