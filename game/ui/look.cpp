/*
 * Creates the common display pieces with their shared styling, adds them to the given parent and
 * returns them by reference. Callers can then change what differs, as the rating prompt does when
 * it clears a panel's touch handlers.
 */
#include "game/ui/look.h"

namespace dm::ui {

eng::ButtonLook buttonLook(float width, float height, float fontSize) {
    eng::ButtonLook look;
    look.width = width;
    look.height = height;
    look.radius = 3;
    look.fill = buttonColor;
    look.fillOver = buttonOverColor;
    look.stroke = buttonBorder;
    look.strokeOver = borderOverColor;
    look.strokeWidth = 2;
    look.font = basicFont(fontSize);
    look.labelColor = buttonFont;
    look.labelOver = buttonFont;
    return look;
}

// Takes size, font and border width from the common look and replaces only the colours.
eng::ButtonLook resetLook() {
    eng::ButtonLook look = buttonLook(102, 22);
    look.fill = {0.95f, 0.66f, 0.59f, 1};
    look.fillOver = {0.9f, 0.43f, 0.33f, 1};
    look.stroke = {0.64f, 0.43f, 0.4f, 1};
    look.strokeOver = {0.41f, 0.25f, 0.21f, 1};
    look.labelColor = look.labelOver = negativeFont;
    return look;
}

eng::Button& button(eng::Group& parent, const std::string& label, float x, float y,
                    std::function<void()> action, float width, float height) {
    auto& b = parent.add<eng::Button>(buttonLook(width, height), label);
    b.at(x, y);
    b.onRelease = std::move(action);
    return b;
}

// Centred across the screen, with y as its middle. It takes both taps and presses, so a caller
// that wants them to pass through must clear both onTap and onTouch.
eng::Shape& panel(eng::Group& parent, float width, float height, float y) {
    auto& p = parent.add<eng::Shape>(width, height);
    p.at(screenWidth / 2, y);
    p.fill = lightBG;
    p.stroke = border;
    p.strokeWidth = 3;
    p.onTap = swallowTap;
    // A press on the panel is the panel's: a button of a popup beneath must not take it.
    p.onTouch = [](const eng::Touch&) { return true; };
    return p;
}

eng::Text& text(eng::Group& parent, const std::string& content, eng::Font font, float x, float y, Color color,
                float anchorX, float anchorY, float boxWidth) {
    auto& t = parent.add<eng::Text>(content, std::move(font));
    t.color = color;
    t.anchor(anchorX, anchorY).at(x, y);
    t.boxWidth = boxWidth;
    // Line alignment follows the horizontal anchor: 0 gives left, 0.5 centre and 1 right. The
    // limits themselves, 0.25 and 0.75, count as centre.
    t.align = anchorX < 0.25f ? eng::Align::Left : anchorX > 0.75f ? eng::Align::Right : eng::Align::Center;
    return t;
}

eng::Image& image(eng::Group& parent, const std::string& file, float w, float h, float x, float y) {
    auto& i = parent.add<eng::Image>(file, w, h);
    i.at(x, y);
    return i;
}

}  // namespace dm::ui
