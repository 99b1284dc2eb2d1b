/*
 * Keeps the tree of shown objects and walks it to draw, list and hit-test them. Groups own their
 * children, whose order is the drawing order; draw() passes a transform and an alpha down the
 * tree, while hitList() goes through the children backwards, topmost first. An object that leaves
 * through removeSelf() lives on in a shared list until freeRemoved() runs, so a handler may remove
 * the very object it belongs to. Text lays itself out again only when its inputs change, and needs
 * the engine's renderer for that.
 */
#include "engine/display.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/tessellate.h"

namespace eng {
namespace {

/// Objects that left the tree during an event, freed once it has been delivered.
std::vector<std::unique_ptr<DisplayObject>>& removed() {
    static std::vector<std::unique_ptr<DisplayObject>> list;
    return list;
}

std::vector<std::shared_ptr<void>>& kept() {
    static std::vector<std::shared_ptr<void>> list;
    return list;
}

Color withAlpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

// A negative scale swaps the corners: with a at x 100 and b at x 80 the result starts at 80 and is
// 20 wide.
Rect deviceRect(const Transform& t, const Rect& local) {
    const Vec2 a = t.apply({local.x, local.y});
    const Vec2 b = t.apply({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace

void releaseLater(std::shared_ptr<void> keep) {
    kept().push_back(std::move(keep));
}

void freeRemoved() {
    // Freeing may remove more (a group's children), so drain until empty.
    while (!removed().empty() || !kept().empty()) {
        // Destructors may add to these lists, so each is moved to a local before anything in it is
        // freed. Objects go before the kept things.
        auto batch = std::move(removed());
        removed().clear();
        auto later = std::move(kept());
        kept().clear();
        batch.clear();
        later.clear();
    }
}

// Only the ownership matters, not the number: weak pointers to it expire with the object.
DisplayObject::DisplayObject() : life_(std::make_shared<int>(0)) {}
DisplayObject::~DisplayObject() = default;

Rect DisplayObject::localBounds() {
    const Vec2 s = size();
    return {-anchorX * s.x, -anchorY * s.y, s.x, s.y};
}

Transform DisplayObject::toContent() {
    Transform t = localTransform();
    for (Group* p = parent_; p; p = p->parent_) t = t.then(p->localTransform());
    return t;
}

Rect DisplayObject::contentBounds() {
    return deviceRect(toContent(), localBounds());
}

bool DisplayObject::shown() const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible) return false;
    return true;
}

void DisplayObject::removeSelf() {
    if (!parent_) return;
    // The list takes ownership, so the object stays valid for the rest of the handler. A second
    // call finds no parent and does nothing.
    removed().push_back(parent_->release(*this));
}

void DisplayObject::toFront() {
    if (!parent_) return;
    Group* p = parent_;
    p->insert(p->release(*this));
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* p = parent_;
    auto self = p->release(*this);
    // insert() would append, so the parent is set by hand and the object put first, where it is
    // drawn beneath its siblings.
    self->parent_ = p;
    p->children_.insert(p->children_.begin(), std::move(self));
}

void DisplayObject::describe(std::vector<Item>&, const Transform&) {}

Group::Group() {
    // A group's size changes with its children; with this anchor its bounds keep starting at its
    // own origin.
    anchorX = anchorY = 0;
}
Group::~Group() {
    // The children are freed after this body and must not reach a group that is half gone.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject& Group::insert(std::unique_ptr<DisplayObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

DisplayObject& Group::adopt(DisplayObject& child) {
    if (child.parent_ == this) {
        child.toFront();
        return child;
    }
    // Without a holding group there is no owning pointer to move. x and y stay as they are, so the
    // object shifts on screen if the two groups are placed differently.
    if (!child.parent_) throw std::logic_error("adopting an object that no group holds");
    return insert(child.parent_->release(child));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    // Null means that the child is not in this group; insert() must not be given it.
    if (it == children_.end()) return nullptr;
    auto out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

// The children go to the removed list, not straight to their destructors, so a child's handler may
// clear its own group.
void Group::clear() {
    while (!children_.empty()) children_.back()->removeSelf();
}

int Group::indexOf(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

// Measures from the group's origin to the right and bottom edges of its children, hidden ones
// included. What lies left of or above the origin adds nothing: a child from x -20 to 30 gives a
// width of 30.
Vec2 Group::size() {
    if (children_.empty()) return {0, 0};
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (auto& c : children_) {
        const Rect rc = deviceRect(c->localTransform(), c->localBounds());
        l = std::min(l, rc.x);
        t = std::min(t, rc.y);
        r = std::max(r, rc.x + rc.w);
        b = std::max(b, rc.y + rc.h);
    }
    return {std::max(0.f, r), std::max(0.f, b)};
}

namespace {

/// The clip of the group being drawn, in device pixels, for its descendants to skip what lies outside.
std::optional<Rect>& activeClip() {
    static std::optional<Rect> clip;
    return clip;
}

/// Everything an object covers in its own units, children of a group included wherever they lie.
Rect extentOf(DisplayObject& o) {
    // Unlike size(), this counts negative coordinates, so that Group::draw does not skip a child
    // placed there. A group's own clip is not applied, which can only make the result too large.
    Group* g = o.asGroup();
    if (!g) return o.localBounds();
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (int i = 0; i < g->count(); ++i) {
        DisplayObject& c = g->child(i);
        const Rect rc = deviceRect(c.localTransform(), extentOf(c));
        l = std::min(l, rc.x);
        t = std::min(t, rc.y);
        r = std::max(r, rc.x + rc.w);
        b = std::max(b, rc.y + rc.h);
    }
    if (l > r) return {0, 0, 0, 0};
    return {l, t, r - l, b - t};
}

bool overlaps(const Rect& a, const Rect& b) {
    // Touching edges count, so an object without width or height on the border is still drawn.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

void Group::draw(Renderer& r, const Transform& toDevice, float parentAlpha) {
    const float a = parentAlpha * alpha;
    // Alpha multiplies down the tree, 0.5 within 0.5 giving 0.25; next to nothing skips the whole
    // branch.
    if (!visible || a <= 0.001f) return;
    const Transform mine = localTransform().then(toDevice);
    const std::optional<Rect> outer = activeClip();
    if (clip) {
        const Rect mineClip = deviceRect(mine, *clip);
        // A nested clip can only narrow the outer one.
        activeClip() = outer ? outer->intersect(mineClip) : mineClip;
        r.clip(activeClip());
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        DisplayObject& c = *children_[i];
        if (!c.visible) continue;
        // A long list's rows scrolled out of view are not sent to the renderer at all.
        if (activeClip() && !overlaps(*activeClip(), deviceRect(c.localTransform().then(mine), extentOf(c))))
            continue;
        c.draw(r, mine, a);
    }
    if (clip) {
        // Put back for the siblings drawn next; an empty value lifts the limit.
        activeClip() = outer;
        r.clip(outer);
    }
}

void Group::describe(std::vector<Item>& out, const Transform& toContent) {
    const Transform mine = localTransform().then(toContent);
    for (auto& c : children_)
        if (c->visible) c->describe(out, mine);
}

void Group::hitList(Vec2 content, const Transform& toContent, std::vector<DisplayObject*>& out) {
    if (!visible) return;
    const Transform mine = localTransform().then(toContent);
    if (clip && !deviceRect(mine, *clip).contains(content)) return;
    // The count tells later whether anything inside was hit. With A beneath B and both hit, the
    // list gets B, A and then this group.
    const std::size_t before = out.size();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& c = **it;
        if (!c.visible) continue;
        if (Group* g = c.asGroup()) {
            g->hitList(content, mine, out);
            continue;
        }
        const Transform t = c.localTransform().then(mine);
        // The point is taken back into the object's own units for the test. Alpha plays no part,
        // so an object too faint to be drawn can still be hit.
        if (c.hit(t.invert(content))) out.push_back(&c);
    }
    // A group hears a touch after everything in it that was hit, as it lies beneath them.
    if (out.size() > before) out.push_back(this);
}

void Shape::draw(Renderer& r, const Transform& toDevice, float parentAlpha) {
    const float a = parentAlpha * alpha;
    if (a <= 0.001f) return;
    const Transform t = localTransform().then(toDevice);
    const Rect local = localBounds();
    // Corners and outline follow the horizontal scale: a stroke of 2 at 3 pixels per unit is 6
    // wide.
    const float pixels = std::fabs(t.sx);
    std::vector<Vertex> v;
    if (strokeWidth > 0 && stroke.a > 0) {
        // The outline is centred on the edge, as the game's panels expect.
        const Rect dev = deviceRect(t, local);
        const auto outline = roundedOutline(dev, cornerRadius * pixels);
        fillConvex(outline, withAlpha(fill, a), v);
        strokeRing(outline, strokeWidth * pixels, withAlpha(stroke, a), v);
    } else {
        fillConvex(roundedOutline(deviceRect(t, local), cornerRadius * pixels), withAlpha(fill, a), v);
    }
    if (!v.empty()) r.triangles(v);
}

Vec2 Line::size() {
    float w = 0, h = 0;
    for (Vec2 p : points) {
        w = std::max(w, p.x);
        h = std::max(h, p.y);
    }
    return {w, h};
}

void Line::draw(Renderer& r, const Transform& toDevice, float parentAlpha) {
    const float a = parentAlpha * alpha;
    if (a <= 0.001f || points.size() < 2) return;
    const Transform t = localTransform().then(toDevice);
    std::vector<Vec2> dev;
    for (Vec2 p : points) dev.push_back(t.apply(p));
    std::vector<Vertex> v;
    strokePolyline(dev, width * std::fabs(t.sx), withAlpha(color, a), v);
    r.triangles(v);
}

void Image::draw(Renderer& r, const Transform& toDevice, float parentAlpha) {
    const float a = parentAlpha * alpha;
    if (a <= 0.001f) return;
    const Transform t = localTransform().then(toDevice);
    const Rect local = localBounds();
    const Vec2 p = t.apply({local.x, local.y});
    const Vec2 q = t.apply({local.x + local.w, local.y + local.h});
    // Unlike in deviceRect, the signs are kept: corners at x 100 and 80 give a width of -20, which
    // makes the renderer mirror the image.
    r.image(file, {p.x, p.y, q.x - p.x, q.y - p.y}, withAlpha(tint, a));
}

void Image::describe(std::vector<Item>& out, const Transform& toContent) {
    const Transform t = localTransform().then(toContent);
    out.push_back({"image", file, deviceRect(t, localBounds()), this});
}

const TextLayout& Text::layout() {
    // The remembered widths start at -1, not at the default 0 of the real ones, so the first call
    // lays out even an empty text.
    if (laidText_ != text || !(laidFont_ == font) || laidBox_ != boxWidth || laidMax_ != maxWidth) {
        laidText_ = text;
        laidFont_ = font;
        laidBox_ = boxWidth;
        laidMax_ = maxWidth;
        Renderer& r = engine().renderer();
        layout_ = r.layout(font, text, boxWidth);
        shrunk_ = font.size;
        // Shrinks a single unwrapped line: size 16 at 200 wide with a maximum of 150 becomes 12.
        // It is laid out again because width and line height change with the size.
        if (boxWidth <= 0 && maxWidth > 0 && layout_.width > maxWidth && layout_.lines.size() == 1) {
            shrunk_ = font.size * maxWidth / layout_.width;
            layout_ = r.layout({font.name, shrunk_}, text, 0);
        }
    }
    return layout_;
}

float Text::drawnSize() {
    layout();
    return shrunk_;
}

Vec2 Text::size() {
    const TextLayout& l = layout();
    return {boxWidth > 0 ? boxWidth : l.width, boxHeight > 0 ? boxHeight : l.height()};
}

void Text::draw(Renderer& r, const Transform& toDevice, float parentAlpha) {
    const float a = parentAlpha * alpha;
    if (a <= 0.001f || text.empty()) return;
    const TextLayout& l = layout();
    const Transform t = localTransform().then(toDevice);
    const Rect local = localBounds();
    const float box = local.w;
    const Font drawn{font.name, shrunk_};
    float y = local.y;
    for (const std::string& line : l.lines) {
        // A line of a blank and a full stop only pads the text out; it is not drawn.
        if (!line.empty() && line != " .") {
            float x = local.x;
            if (align != Align::Left) {
                // The layout holds only the widest line's width, so each line is measured alone.
                // In a box of 100, a line of 60 starts at 20 when centred and at 40 when set
                // right.
                const float w = r.layout(drawn, line, 0).width;
                x += align == Align::Center ? (box - w) / 2 : box - w;
            }
            const Vec2 dev = t.apply({x, y});
            r.textLine(drawn, line, dev, std::fabs(t.sy), withAlpha(color, a));
        }
        // Lines that are not drawn still take their height, so those below keep their place.
        y += l.lineHeight;
    }
}

void Text::describe(std::vector<Item>& out, const Transform& toContent) {
    const Transform t = localTransform().then(toContent);
    out.push_back({"text", text, deviceRect(t, localBounds()), this});
}

}  // namespace eng
