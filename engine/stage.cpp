/*
 * Fits a 320 by 500 content area into the window and routes input to the display tree in content
 * units. A touch is owned by the first hit object that claims its Began; later phases go to that
 * owner until the touch ends or a list takes it over. A release that neither strayed nor was
 * consumed becomes a tap, offered afresh to whatever lies under it. Typing and keys go to the
 * focused field instead. Raw pointers to the owner and the focus are paired with weak lifetimes,
 * checked before use because handlers may remove objects.
 */
#include "engine/stage.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/widgets.h"

namespace eng {
namespace {

/// How far a press may wander, in content units, and still count as a tap.
constexpr float tapSlop = 8;
/// How far a touch on a row of a list moves vertically before the list takes it over.
constexpr float listTakeover = 5;

}  // namespace

Stage::Stage() {
    root_.anchorX = root_.anchorY = 0;
    scenes_ = &root_.add<Group>();
    dialogs_ = &root_.add<Group>();
}

void Stage::setWindow(int pixelWidth, int pixelHeight) {
    window_ = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    // The tighter axis sets the scale and the other gets equal bars: a 640 by 1200 window gives
    // min(2, 2.4) = 2 and an offset of (0, 100).
    scale_ = std::min(window_.x / contentWidth, window_.y / contentHeight);
    offset_ = {(window_.x - contentWidth * scale_) / 2, (window_.y - contentHeight * scale_) / 2};
    std::erase_if(followers_, [](const Follower& f) { return f.owner.expired(); });
    // A follower may add another: walk a copy.
    const std::vector<Follower> now = followers_;
    for (const Follower& f : now)
        if (!f.owner.expired()) f.follow();
    if (hasEngine()) engine().invalidate();
}

void Stage::onWindowChange(const DisplayObject& owner, std::function<void()> follow) {
    followers_.push_back({owner.lifetime(), std::move(follow)});
}

Rect Stage::visibleContent() const {
    // With scale 2 and offset (0, 100), a 640 by 1200 window yields the rectangle (0, -50, 320,
    // 600), so the origin can be negative.
    const Vec2 a = toContent({0, 0}), b = toContent(window_);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

ScrollView* Stage::scrollAncestor(DisplayObject* o) {
    for (Group* p = o ? o->parent() : nullptr; p; p = p->parent())
        if (auto* s = dynamic_cast<ScrollView*>(p)) return s;
    return nullptr;
}

void Stage::touch(TouchPhase phase, Vec2 content) {
    if (hasEngine()) engine().invalidate();
    if (phase == TouchPhase::Began) {
        owner_ = nullptr;
        dragged_ = false;
        start_ = content;
        std::vector<DisplayObject*> hits;
        root_.hitList(content, {}, hits);
        const Touch t{phase, content, content};
        // Topmost first, each group after what it holds, until one claims the touch.
        for (DisplayObject* o : hits) {
            if (!attached(o)) continue;
            if (o->onTouch && o->onTouch(t)) {
                owner_ = o;
                ownerLife_ = o->lifetime();
                break;
            }
        }
        // Focus survives only when the claiming object is the focused field or sits inside it; a
        // touch that nobody claims drops it.
        if (focus_ && (!owner_ || owner_ != static_cast<DisplayObject*>(focus_))) {
            bool inside = false;
            for (DisplayObject* o = owner_; o; o = o->parent())
                if (o == focus_) inside = true;
            if (!inside) focus(nullptr);
        }
        return;
    }

    if (owner_ && !alive(ownerLife_)) owner_ = nullptr;
    const Vec2 moved = content - start_;
    // Sticky until the next Began: wandering out and back does not make the touch a tap again.
    if (std::hypot(moved.x, moved.y) > tapSlop) dragged_ = true;

    if (phase == TouchPhase::Moved) {
        if (!owner_) return;
        // A list takes over a touch that began on one of its rows once it moves vertically.
        if (!dynamic_cast<ScrollView*>(owner_) && std::fabs(moved.y) > listTakeover) {
            if (ScrollView* list = scrollAncestor(owner_)) {
                owner_->onTouch({TouchPhase::Cancelled, content, start_});
                owner_ = list;
                ownerLife_ = list->lifetime();
                // Set by hand because the takeover starts at 5 units, below the tap slop of 8: a
                // vertical move of 6 would otherwise still end as a tap.
                dragged_ = true;
                // The list gets a Began at the original point, then the current move just below,
                // so the distance already covered is not lost.
                list->handleTouch({TouchPhase::Began, start_, start_});
            }
        }
        if (owner_ && owner_->onTouch) owner_->onTouch({TouchPhase::Moved, content, start_});
        return;
    }

    DisplayObject* owner = owner_;
    owner_ = nullptr;
    bool claimed = false;
    if (owner && owner->onTouch) {
        owner->onTouch({phase, content, start_});
        claimed = owner->consumesTap;
    }
    if (phase == TouchPhase::Ended && !dragged_ && !claimed) deliverTap(content);
}

void Stage::deliverTap(Vec2 content) {
    std::vector<DisplayObject*> hits;
    root_.hitList(content, {}, hits);
    std::vector<std::weak_ptr<void>> lives;
    for (DisplayObject* h : hits) lives.push_back(h->lifetime());
    // A handler that returns false lets the tap fall through to the next object beneath.
    for (std::size_t i = 0; i < hits.size(); ++i) {
        // A handler before this one may have removed it.
        if (lives[i].expired() || !attached(hits[i])) continue;
        DisplayObject* o = hits[i];
        if (o->onTap && o->shown() && o->onTap()) return;
    }
}

bool Stage::attached(const DisplayObject* o) const {
    while (o && o != &root_) o = o->parent();
    return o == &root_;
}

void Stage::wheel(Vec2 content, float dy) {
    std::vector<DisplayObject*> hits;
    root_.hitList(content, {}, hits);
    for (DisplayObject* h : hits) {
        ScrollView* list = dynamic_cast<ScrollView*>(h);
        if (!list) list = scrollAncestor(h);
        if (list) {
            list->wheel(dy);
            if (hasEngine()) engine().invalidate();
            return;
        }
    }
}

void Stage::focus(TextField* field) {
    // The old field is told before the new one, so focusing the same field again sends it false,
    // then true.
    if (focus_ && alive(focusLife_)) focus_->focused(false);
    focus_ = field;
    focusLife_ = field ? field->lifetime() : std::weak_ptr<void>{};
    if (field) field->focused(true);
}

void Stage::type(const std::string& utf8) {
    if (focus_ && alive(focusLife_) && focus_->shown()) focus_->type(utf8);
}

void Stage::key(Key k) {
    if (focus_ && alive(focusLife_) && focus_->shown()) focus_->key(static_cast<int>(k));
}

void Stage::draw(Renderer& renderer, Color background) {
    renderer.setPixelScale(scale_);
    renderer.beginFrame(background);
    root_.draw(renderer, Transform{scale_, scale_, offset_.x, offset_.y}, 1);
    renderer.endFrame();
}

std::vector<Item> Stage::look() {
    std::vector<Item> items;
    root_.describe(items, {});
    return items;
}

}  // namespace eng
