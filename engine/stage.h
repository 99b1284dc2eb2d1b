// The root of the display tree: letterboxes the content area into the window and delivers
// touches, taps, the mouse wheel and typing to the objects under them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display.h"

namespace eng {

class ScrollView;
class TextField;

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

class Stage {
  public:
    static constexpr float contentWidth = 320, contentHeight = 500;

    Stage();
    /// The scenes live here.
    Group& scenes() { return *scenes_; }
    /// Alerts and the share popup live here, above every scene.
    Group& dialogs() { return *dialogs_; }
    Group& root() { return root_; }

    /// The window's size in pixels: the content area is scaled uniformly to fit, centred.
    void setWindow(int pixelWidth, int pixelHeight);
    float scale() const { return scale_; }
    Vec2 offset() const { return offset_; }
    Vec2 windowPixels() const { return window_; }
    Vec2 toContent(Vec2 pixel) const {
        return {(pixel.x - offset_.x) / scale_, (pixel.y - offset_.y) / scale_};
    }
    /// The content rectangle that the window shows, bars included.
    Rect visibleContent() const;
    /// Calls `follow` each time the window changes its size, for as long as `owner` lives, so that
    /// what is laid out by the window's shape keeps up with a live resize.
    void onWindowChange(const DisplayObject& owner, std::function<void()> follow);

    void touch(TouchPhase phase, Vec2 content);
    void wheel(Vec2 content, float dy);
    void type(const std::string& utf8);
    void key(Key key);
    void focus(TextField* field);
    TextField* focused() const { return focus_; }
    bool touching() const { return owner_ != nullptr; }

    void draw(Renderer& renderer, Color background);
    /// Everything shown, back to front, for the driver.
    std::vector<Item> look();

  private:
    void deliverTap(Vec2 content);
    ScrollView* scrollAncestor(DisplayObject* o);
    bool alive(const std::weak_ptr<void>& life) const { return !life.expired(); }
    bool attached(const DisplayObject* o) const;

    Group root_;
    Group* scenes_;
    Group* dialogs_;
    float scale_ = 1;
    Vec2 offset_{};
    Vec2 window_{contentWidth, contentHeight};
    struct Follower {
        std::weak_ptr<void> owner;
        std::function<void()> follow;
    };
    std::vector<Follower> followers_;

    DisplayObject* owner_ = nullptr;
    std::weak_ptr<void> ownerLife_;
    Vec2 start_{};
    bool dragged_ = false;
    TextField* focus_ = nullptr;
    std::weak_ptr<void> focusLife_;
};

}  // namespace eng
