/*
 * Makes the gold look and the button that joins a number with a crown picture, measuring the
 * number so that the pair sits in the middle whatever its length.
 */
#include "game/extras/screens/crown_button.h"

#include "engine/engine.h"
#include "game/ui/look.h"

namespace dm::extras {
namespace {

constexpr eng::Color crownLabel{0.2f, 0.2f, 0, 1};
constexpr float crownSide = 14;
constexpr float crownGap = 2;

}  // namespace

eng::ButtonLook goldLook(float width, float height) {
    eng::ButtonLook look = ui::buttonLook(width, height);
    look.fill = {0.76f, 0.66f, 0, 1};
    look.fillOver = {0.71f, 0.43f, 0, 1};
    look.stroke = {0.4f, 0.32f, 0, 1};
    look.strokeOver = {0.51f, 0.36f, 0, 1};
    look.labelColor = look.labelOver = crownLabel;
    return look;
}

eng::Button& crownButton(eng::Group& parent, const std::string& label, float x, float y, float width,
                         std::function<void()> action, bool gold) {
    eng::ButtonLook look = gold ? goldLook(width) : ui::buttonLook(width);
    look.labelColor = look.labelOver = crownLabel;
    auto& b = parent.add<eng::Button>(look, label);
    b.at(x, y);
    b.onRelease = std::move(action);
    // The number and the crown are centred together; the label's two blanks are where the crown is.
    eng::Text& number = b.labelText();
    // Cuts the trailing blanks, so "3  " measures as "3". A label of blanks alone gives an empty
    // string, since npos + 1 wraps to 0.
    const std::string digits = label.substr(0, label.find_last_not_of(' ') + 1);
    const float digitsWidth = eng::engine().renderer().layout(number.font, digits, 0).width;
    const float both = digitsWidth + crownGap + crownSide;
    // Positions count from the button's centre. With digits 8 wide the pair takes 8 + 2 + 14 = 24,
    // so the number starts at -12 and the crown, centred at 5, ends at 12.
    number.anchor(0, 0.5f).at(-both / 2, 0);
    auto& crown = b.add<eng::Image>("crown.png", crownSide, crownSide);
    crown.at(-both / 2 + digitsWidth + crownGap + crownSide / 2, 0);
    return b;
}

}  // namespace dm::extras
