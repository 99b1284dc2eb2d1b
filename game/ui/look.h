// The standard pieces every panel is made of: the popup panel, the common button, texts.
#pragma once

#include <string>

#include "engine/display.h"
#include "engine/widgets.h"
#include "game/ui/palette.h"

namespace dm::ui {

/// The common button look: a rounded rectangle in the button colours with its label in the body font.
eng::ButtonLook buttonLook(float width = 92, float height = 22, float fontSize = 12);
/// The red look of the "Reset Game" buttons.
eng::ButtonLook resetLook();

/// A button of the common look at a centre, acting on release.
eng::Button& button(eng::Group& parent, const std::string& label, float x, float y,
                    std::function<void()> action, float width = 92, float height = 22);

/// The standard popup panel: centred, three quarters of the screen wide, filled and outlined.
eng::Shape& panel(eng::Group& parent, float width = popWidth, float height = popHeight, float y = popY);

/// A text at a position with an anchor; wrapped when a box width is given.
eng::Text& text(eng::Group& parent, const std::string& content, eng::Font font, float x, float y,
                Color color = black, float anchorX = 0.5f, float anchorY = 0.5f, float boxWidth = 0);

/// An image of a given size centred at a position.
eng::Image& image(eng::Group& parent, const std::string& file, float w, float h, float x, float y);

/// A handler that takes a tap and does nothing, so it reaches nothing beneath.
inline bool swallowTap() {
    return true;
}

}  // namespace dm::ui
