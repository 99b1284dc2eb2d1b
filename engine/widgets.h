// Ready-made controls: labelled and image buttons, a vertical scroll view, a one-line text field.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/display.h"
#include "engine/scheduler.h"

namespace eng {

/// How a button looks: a rounded rectangle, or an image with a pressed image.
struct ButtonLook {
    float width = 100, height = 22, radius = 3;
    Color fill = white, fillOver = white;
    Color stroke = black, strokeOver = black;
    float strokeWidth = 2;
    std::string image, imageOver;  // when set, drawn in place of the rectangle
    Font font{"VolterGoldfish", 12};
    Color labelColor = black, labelOver = black;
};

/// A button centred on its position. It acts on release inside it.
class Button : public Group {
  public:
    Button(const ButtonLook& look, std::string label);
    std::function<void()> onRelease;
    std::function<void()> onPress;

    void setLabel(std::string label);
    const std::string& label() const { return label_->text; }
    Text& labelText() { return *label_; }
    const ButtonLook& look() const { return look_; }
    Vec2 size() override { return {look_.width, look_.height}; }
    bool pressed() const { return pressed_; }

  private:
    void setPressed(bool pressed);
    ButtonLook look_;
    Shape* shape_ = nullptr;
    Image* image_ = nullptr;
    Text* label_ = nullptr;
    bool pressed_ = false;
};

/// A vertical list that clips its content, follows a drag, flings and takes the mouse wheel.
/// Its top-left corner is at its position.
class ScrollView : public Group {
  public:
    ScrollView(float width, float height);
    Group& content() { return *content_; }
    Shape& background() { return *background_; }
    float width() const { return width_; }
    float height() const { return height_; }

    /// How far the content is scrolled up, 0 at the top.
    float scrollY() const { return scroll_; }
    void scrollTo(float y);
    /// Scrolls so that a content rectangle (in the content group's units) is in view.
    void reveal(const Rect& area);
    /// The height of what scrolls: the content's lowest edge, or more when set.
    float contentHeight();
    float minimumContentHeight = 0;
    /// Where the content sits at scroll 0 (a list may start further down).
    float topInset = 0;

    Vec2 size() override { return {width_, height_}; }
    bool handleTouch(const Touch& touch);
    void wheel(float dy);

  private:
    void fling();
    float width_, height_;
    Shape* background_;
    Group* content_;
    float scroll_ = 0;
    float grabScroll_ = 0;
    float velocity_ = 0;
    Vec2 last_{};
    std::int64_t lastTime_ = 0;
    Scheduler motion_;
    Scheduler::Id flingId_ = 0;
};

/// One line of editable UTF-8 text with a placeholder and a caret, centred on its position.
class TextField : public Group {
  public:
    TextField(float width, float height, Font font);
    std::string placeholder;
    std::function<void(const std::string&)> onChange;
    /// Longest text in bytes; typing beyond it is ignored.
    std::size_t maxBytes = 200;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    Vec2 size() override { return {width_, height_}; }

    void type(const std::string& utf8);
    void key(int key);  // Stage's Key
    void focused(bool on);
    bool hasFocus() const { return focus_; }

  private:
    void refresh();
    float width_, height_;
    Shape* box_;
    Text* shown_;
    Shape* caret_;
    std::string text_;
    std::size_t caretAt_ = 0;  // byte offset at a code point boundary
    bool focus_ = false;
    Scheduler blink_;
};

}  // namespace eng
