#include "game/crew/screens/hint_at.h"

namespace dm::crew {
namespace {

// The arrow's tip from the note's anchor (its left edge, at its middle): the arrow stands 43 units
// above or below the note and 3 left of it or 164 right, and its tip is 14 units off its centre.
constexpr float tipLeft = 17, tipRight = 178, tipUp = 57;

}  // namespace

eng::Vec2 notePlaceFor(eng::Vec2 t, ui::HintDirection direction) {
    switch (direction) {
        case 1:
            return {t.x + tipLeft, t.y + tipUp};
        case 2:
            return {t.x - tipRight, t.y + tipUp};
        case 3:
            return {t.x - tipRight, t.y - tipUp};
        default:
            return {t.x + tipLeft, t.y - tipUp};
    }
}

void hintAt(ui::Stage& stage, const std::string& text, eng::Vec2 target, ui::HintDirection direction,
            eng::Group* parent) {
    const eng::Vec2 p = notePlaceFor(target, direction);
    ui::displayDirectedMessage(stage, text, p.x, p.y, direction, parent);
}

}  // namespace dm::crew
