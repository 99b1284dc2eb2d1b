/*
 * Builds the controls out of child shapes, images and texts, and turns touches, keys and typed
 * text into changes of those children. Each constructor installs an onTouch handler that captures
 * the control itself. The state lives in the control and is copied to the children by setPressed,
 * scrollTo and refresh, so a change of state should go through them. They ask for a redraw only
 * when the control has an engine, which lets a control be set up before it has one.
 */
#include "engine/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace eng {

Button::Button(const ButtonLook& look, std::string label) : look_(look) {
    anchorX = anchorY = 0.5f;  // its parts are centred on its position
    if (!look.image.empty()) {
        image_ = &add<Image>(look.image, look.width, look.height);
    } else {
        shape_ = &add<Shape>(look.width, look.height, look.radius);
        shape_->fill = look.fill;
        shape_->stroke = look.stroke;
        shape_->strokeWidth = look.strokeWidth;
    }
    label_ = &add<Text>(std::move(label), look.font);
    label_->color = look.labelColor;
    label_->align = Align::Center;
    consumesTap = true;
    onTouch = [this](const Touch& t) {
        const Rect mine = contentBounds();
        switch (t.phase) {
            case TouchPhase::Began:
                setPressed(true);
                if (onPress) onPress();
                return true;
            case TouchPhase::Moved:
                // The pressed look follows the finger: sliding off lifts it and sliding back
                // restores it, without a second onPress.
                setPressed(mine.contains(t.pos));
                return true;
            case TouchPhase::Cancelled:
                setPressed(false);
                return true;
            case TouchPhase::Ended: {
                const bool inside = mine.contains(t.pos);
                // Comes before the action, because the button's members may no longer exist once
                // the action has run.
                setPressed(false);
                if (inside && onRelease) {
                    auto act = onRelease;  // the action may remove this button
                    act();
                }
                return true;
            }
        }
        return true;
    };
}

void Button::setLabel(std::string label) {
    label_->text = std::move(label);
}

void Button::setPressed(bool pressed) {
    pressed_ = pressed;
    if (shape_) {
        shape_->fill = pressed ? look_.fillOver : look_.fill;
        shape_->stroke = pressed ? look_.strokeOver : look_.stroke;
    }
    // Without an imageOver the picture stays as it is, and only the label colour shows the press.
    if (image_ && !look_.imageOver.empty()) image_->file = pressed ? look_.imageOver : look_.image;
    label_->color = pressed ? look_.labelOver : look_.labelColor;
    if (hasEngine()) engine().invalidate();
}

ScrollView::ScrollView(float width, float height) : width_(width), height_(height) {
    anchorX = anchorY = 0;
    clip = Rect{0, 0, width, height};
    background_ = &add<Shape>(width, height);
    background_->anchor(0, 0);
    background_->fill = eng::clear;
    content_ = &add<Group>();
    onTouch = [this](const Touch& t) { return handleTouch(t); };
}

// The inset counts as part of the scrolled height, and the minimum is compared with the sum:
// content 300 high with an inset of 20 and a minimum of 250 gives 320.
float ScrollView::contentHeight() {
    const Vec2 s = content_->size();
    return std::max(s.y + topInset, minimumContentHeight);
}

// Every scroll ends here, so scroll_ stays between 0 and the overhang. With content 500 high in a
// view of 200, asking for 350 gives 300; content shorter than the view has no overhang and stays
// at 0.
void ScrollView::scrollTo(float y) {
    const float most = std::max(0.f, contentHeight() - height_);
    scroll_ = std::clamp(y, 0.f, most);
    content_->y = topInset - scroll_;
    if (hasEngine()) engine().invalidate();
}

// Moves no further than needed. In a view of 200 at scroll 0 with no inset, an area at 250 with
// height 30 ends at 280, so the view scrolls to 80. An area already in view changes nothing.
void ScrollView::reveal(const Rect& area) {
    const float top = area.y + topInset, bottom = top + area.h;
    if (top < scroll_)
        scrollTo(top);
    else if (bottom > scroll_ + height_)
        scrollTo(bottom - height_);
}

bool ScrollView::handleTouch(const Touch& t) {
    const std::int64_t now = hasEngine() ? engine().now() : 0;
    switch (t.phase) {
        case TouchPhase::Began:
            // A finger put down during a fling stops the list at once, before the grab position is
            // taken.
            motion_.cancel(flingId_);
            grabScroll_ = scroll_;
            velocity_ = 0;
            last_ = t.pos;
            lastTime_ = now;
            return true;
        case TouchPhase::Moved: {
            // Worked out from where the drag began, not added up move by move, so clamping at an
            // end does not shift the content against the finger.
            scrollTo(grabScroll_ - (t.pos.y - t.start.y));
            // At least 1 ms, so two moves with the same time do not divide by zero.
            const float dt = static_cast<float>(std::max<std::int64_t>(now - lastTime_, 1));
            // A running average that evens out jittery moves. From rest, 10 units upward in 16 ms
            // gives 0.3 * 0.625, about 0.19 units per ms; the minus makes an upward drag scroll
            // forward.
            velocity_ = 0.7f * velocity_ + 0.3f * (-(t.pos.y - last_.y) / dt);
            last_ = t.pos;
            lastTime_ = now;
            return true;
        }
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            // A finger that rested for more than 100 ms before lifting means a stop, so the old
            // speed is dropped.
            if (now - lastTime_ > 100) velocity_ = 0;
            if (std::fabs(velocity_) > 0.05f) fling();
            return true;
    }
    return true;
}

void ScrollView::fling() {
    // Units per millisecond, slowing by a fixed share each frame.
    flingId_ = motion_.after(
        16,
        [this]() {
            // The speed is per millisecond and a step lasts 16, so 0.5 moves the list 8 units in
            // the first step.
            scrollTo(scroll_ + velocity_ * 16);
            velocity_ *= 0.94f;
            const float most = std::max(0.f, contentHeight() - height_);
            // scrollTo has clamped scroll_, so reaching either end is seen here and ends the
            // motion, as does a speed too small to notice.
            if (std::fabs(velocity_) < 0.02f || scroll_ <= 0 || scroll_ >= most) motion_.cancel(flingId_);
        },
        0);
}

void ScrollView::wheel(float dy) {
    scrollTo(scroll_ - dy * 30);
}

namespace {

// Steps back at least one byte, then over continuation bytes (10xxxxxx) to the start of the
// character. In "aé", 3 bytes long, offset 3 leads to 1.
std::size_t prevBoundary(const std::string& s, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) --at;
    return at;
}

std::size_t nextBoundary(const std::string& s, std::size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && (static_cast<unsigned char>(s[at]) & 0xC0) == 0x80) ++at;
    return at;
}

/// Keeps only whole, valid UTF-8 sequences and no control characters.
std::string cleanUtf8(const std::string& in) {
    std::string out;
    for (std::size_t i = 0; i < in.size();) {
        const auto c = static_cast<unsigned char>(in[i]);
        // The lead byte gives the length of the sequence; 0 marks a byte that cannot start one,
        // such as a stray continuation byte.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The length is checked against the end first, so the loop below never reads past the
        // string.
        bool ok = len > 0 && i + len <= in.size();
        for (std::size_t k = 1; ok && k < len; ++k)
            ok = (static_cast<unsigned char>(in[i + k]) & 0xC0) == 0x80;
        if (ok && !(len == 1 && (c < 0x20 || c == 0x7F))) out.append(in, i, len);
        // After a broken sequence only one byte is skipped, so a good character right behind it
        // survives: C3 41 loses the C3 and keeps the "A".
        i += ok ? len : 1;
    }
    return out;
}

}  // namespace

TextField::TextField(float width, float height, Font font) : width_(width), height_(height) {
    anchorX = anchorY = 0.5f;
    box_ = &add<Shape>(width, height, 3);
    box_->fill = white;
    box_->stroke = Color{0.5f, 0.5f, 0.5f, 1};
    box_->strokeWidth = 1;
    shown_ = &add<Text>("", font);
    shown_->anchor(0, 0.5f);
    // The origin is the middle of the box, so this puts the text 4 units inside the left edge.
    shown_->x = -width / 2 + 4;
    shown_->maxWidth = width - 8;
    caret_ = &add<Shape>(1.2f, height * 0.7f);
    caret_->fill = black;
    caret_->visible = false;
    consumesTap = true;
    onTouch = [this](const Touch& t) {
        if (t.phase == TouchPhase::Ended && contentBounds().contains(t.pos) && hasEngine())
            engine().stage().focus(this);
        return true;
    };
    refresh();
}

// Replaces the text and puts the caret at its end. Neither maxBytes nor onChange applies here;
// both belong to user input.
void TextField::setText(std::string text) {
    text_ = cleanUtf8(text);
    caretAt_ = text_.size();
    refresh();
}

void TextField::type(const std::string& utf8) {
    std::string add = cleanUtf8(utf8);
    // A paste or an input method's commit longer than the room left keeps what fits, in whole
    // characters, as typing it key by key would.
    const std::size_t room = maxBytes > text_.size() ? maxBytes - text_.size() : 0;
    // prevBoundary always steps back, so it starts one past the room to allow a cut exactly at the
    // room. With room 3, "abcd" keeps "abc", but "abé" keeps "ab" because the é would be split.
    if (add.size() > room) add.resize(prevBoundary(add, room + 1));
    if (add.empty()) return;
    text_.insert(caretAt_, add);
    caretAt_ += add.size();
    refresh();
    if (onChange) onChange(text_);
}

void TextField::key(int k) {
    // Kept for comparison, so that moving the caret or deleting at an end does not call onChange.
    const std::string before = text_;
    switch (static_cast<Key>(k)) {
        case Key::Backspace:
            if (caretAt_ > 0) {
                const std::size_t from = prevBoundary(text_, caretAt_);
                text_.erase(from, caretAt_ - from);
                caretAt_ = from;
            }
            break;
        case Key::Delete:
            if (caretAt_ < text_.size()) text_.erase(caretAt_, nextBoundary(text_, caretAt_) - caretAt_);
            break;
        case Key::Left:
            caretAt_ = prevBoundary(text_, caretAt_);
            break;
        case Key::Right:
            caretAt_ = nextBoundary(text_, caretAt_);
            break;
        case Key::Home:
            caretAt_ = 0;
            break;
        case Key::End:
            caretAt_ = text_.size();
            break;
        case Key::Enter:
            if (hasEngine()) engine().stage().focus(nullptr);
            break;
    }
    refresh();
    if (text_ != before && onChange) onChange(text_);
}

void TextField::focused(bool on) {
    focus_ = on;
    // Clears the earlier blink first, so that gaining focus again does not leave two running on
    // one caret.
    blink_.cancelAll();
    if (on) blink_.blink(*caret_, 1000);
    refresh();
}

// Brings the children in line with the text, caret offset and focus. The placeholder is read here
// too, so a new one appears at the next refresh.
void TextField::refresh() {
    const bool empty = text_.empty();
    shown_->text = empty ? placeholder : text_;
    shown_->color = empty ? Color{0.55f, 0.55f, 0.55f, 1} : black;
    caret_->visible = focus_;
    if (hasEngine()) {
        const float size = shown_->drawnSize();
        const float w =
            empty ? 0
                  : engine().renderer().layout({shown_->font.name, size}, text_.substr(0, caretAt_), 0).width;
        // The caret stands after the width of the text before it, capped at the text area. In a
        // field 100 wide the text starts at -46, so the caret goes no further than 47.
        caret_->x = shown_->x + std::min(w, width_ - 8) + 1;
        engine().invalidate();
    }
}

}  // namespace eng
