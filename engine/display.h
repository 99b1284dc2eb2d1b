// The display tree: groups of rectangles, lines, images and texts, placed in content units,
// drawn back to front and hit front to back.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/geometry.h"

namespace eng {

class Group;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger or the mouse, in content units.
struct Touch {
    TouchPhase phase;
    Vec2 pos;
    Vec2 start;
};

/// A tap handler returns true when it has dealt with the tap; otherwise the tap falls through.
using TapHandler = std::function<bool()>;
/// A touch handler that returns true on Began receives the rest of that touch.
using TouchHandler = std::function<bool(const Touch&)>;

/// One shown thing, as the development driver reports it.
struct Item {
    std::string kind;  // "text" or "image"
    std::string name;  // the text, or the image's file name
    Rect bounds;       // content units
    const class DisplayObject* object = nullptr;
};

class DisplayObject {
  public:
    DisplayObject();
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // The anchor point, a fraction of the object's size, lies at (x, y) in the parent.
    float x = 0, y = 0;
    float anchorX = 0.5f, anchorY = 0.5f;
    float scaleX = 1, scaleY = 1;
    float alpha = 1;
    bool visible = true;

    TapHandler onTap;
    TouchHandler onTouch;
    /// A touch this object claims is not also a tap for what lies beneath (buttons).
    bool consumesTap = false;

    DisplayObject& at(float px, float py) {
        x = px;
        y = py;
        return *this;
    }
    DisplayObject& anchor(float ax, float ay) {
        anchorX = ax;
        anchorY = ay;
        return *this;
    }

    /// Width and height before scaling, in content units.
    virtual Vec2 size() = 0;
    Rect localBounds();
    Transform localTransform() { return {scaleX, scaleY, x, y}; }
    /// From this object's own units to content units.
    Transform toContent();
    Rect contentBounds();
    /// Visible itself and through all its parents.
    bool shown() const;

    Group* parent() const { return parent_; }
    /// Leaves the tree; the object is freed once the event being handled has been delivered.
    void removeSelf();
    void toFront();
    void toBack();

    /// Expires when the object is freed, for timers and transitions that refer to it.
    std::weak_ptr<void> lifetime() const { return life_; }

    virtual void draw(Renderer& r, const Transform& toDevice, float parentAlpha) = 0;
    virtual bool hit(Vec2 local) { return localBounds().contains(local); }
    virtual void describe(std::vector<Item>& out, const Transform& toContent);
    virtual Group* asGroup() { return nullptr; }

  private:
    friend class Group;
    Group* parent_ = nullptr;
    std::shared_ptr<int> life_;
};

/// Frees removed objects after an event; the engine calls it between events.
void freeRemoved();
/// Keeps something alive until the event being handled has been delivered.
void releaseLater(std::shared_ptr<void> keep);

class Group : public DisplayObject {
  public:
    Group();
    ~Group() override;

    /// Makes a child at the top of this group.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        insert(std::move(child));
        return ref;
    }
    DisplayObject& insert(std::unique_ptr<DisplayObject> child);
    /// Moves a child of any group to the top of this one.
    DisplayObject& adopt(DisplayObject& child);
    /// Takes a child out without freeing it.
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    /// Removes and frees every child.
    void clear();

    int count() const { return static_cast<int>(children_.size()); }
    DisplayObject& child(int i) { return *children_.at(static_cast<std::size_t>(i)); }
    int indexOf(const DisplayObject& child) const;

    /// Draws and hits only within this rectangle of the group's own units.
    std::optional<Rect> clip;

    Vec2 size() override;
    void draw(Renderer& r, const Transform& toDevice, float parentAlpha) override;
    bool hit(Vec2) override { return false; }
    void describe(std::vector<Item>& out, const Transform& toContent) override;
    Group* asGroup() override { return this; }

    /// Every object under a content point that shows and is not clipped away, topmost first; each
    /// group comes right after the last of its own objects that was hit.
    void hitList(Vec2 content, const Transform& toContent, std::vector<DisplayObject*>& out);

  private:
    friend class DisplayObject;
    std::vector<std::unique_ptr<DisplayObject>> children_;
};

/// A rectangle, optionally with rounded corners and an outline.
class Shape : public DisplayObject {
  public:
    Shape(float w, float h, float radius = 0) : width(w), height(h), cornerRadius(radius) {}
    float width, height, cornerRadius;
    Color fill = white;
    Color stroke = clear;
    float strokeWidth = 0;

    Vec2 size() override { return {width, height}; }
    void draw(Renderer& r, const Transform& toDevice, float parentAlpha) override;
};

/// A polyline of a given width.
class Line : public DisplayObject {
  public:
    explicit Line(std::vector<Vec2> pts) : points(std::move(pts)) { anchorX = anchorY = 0; }
    std::vector<Vec2> points;
    Color color = black;
    float width = 1;

    Vec2 size() override;
    void draw(Renderer& r, const Transform& toDevice, float parentAlpha) override;
    bool hit(Vec2) override { return false; }
};

/// An image file drawn at a size; a tint multiplies its colours; a negative scale mirrors it.
class Image : public DisplayObject {
  public:
    Image(std::string f, float w, float h) : file(std::move(f)), width(w), height(h) {}
    std::string file;
    float width, height;
    Color tint = white;

    Vec2 size() override { return {width, height}; }
    void draw(Renderer& r, const Transform& toDevice, float parentAlpha) override;
    void describe(std::vector<Item>& out, const Transform& toContent) override;
};

/// UTF-8 text. With a box width it wraps; a one-line text with a maximum width shrinks to fit.
class Text : public DisplayObject {
  public:
    Text(std::string t, Font f) : text(std::move(t)), font(std::move(f)) {}
    std::string text;
    Font font;
    Color color = black;
    Align align = Align::Left;
    float boxWidth = 0;   // 0: one line per line break, no wrapping
    float boxHeight = 0;  // 0: as tall as the text
    float maxWidth = 0;   // one-line texts only: shrink to this width

    Vec2 size() override;
    void draw(Renderer& r, const Transform& toDevice, float parentAlpha) override;
    void describe(std::vector<Item>& out, const Transform& toContent) override;

    /// The lines and the size the text takes at its font's size (after any shrink).
    const TextLayout& layout();
    float drawnSize();

  private:
    std::string laidText_;
    Font laidFont_;
    float laidBox_ = -1, laidMax_ = -1;
    float shrunk_ = 0;
    TextLayout layout_;
};

/// An invisible, hit-testable rectangle: a place that takes taps.
class HitArea : public DisplayObject {
  public:
    HitArea(float w, float h) : width(w), height(h) {}
    float width, height;
    Vec2 size() override { return {width, height}; }
    void draw(Renderer&, const Transform&, float) override {}
};

}  // namespace eng
